#pragma once

namespace engine {
class Node;
}

/// Sends the shadow of a cloud across a page of the map, and another every now and then for as long as the page stays.
void initCloudSprite(engine::Node* page);
