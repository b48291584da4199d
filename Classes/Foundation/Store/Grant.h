#pragma once

class IAPProduct;

/// Gives the player what a configured product holds, and reports the payment to analytics. It does not save.
void grantProduct(const IAPProduct& product);
