#pragma once

#include "engine/net/HttpClient.h"

/// An HTTP transport that lets the daily bonus work offline: it answers the time addresses that a default build has
/// from the engine's clock, and sends every other request to the network.
void fetchWithLocalTime(const engine::HttpRequest& request, std::function<void(engine::HttpResponse)> finish);
