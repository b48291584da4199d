// The featured-games list as a server might send it, through the kit's request and into the records it keeps.

#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Featured/KRAdRequestManager.h"
#include "KRKit/Json/KRJSON.h"
#include "engine/files/FileSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;
using namespace korvane;

namespace {

// The transport is installed once and reads this at each request, so every input only has to
// replace the contents.
std::string body;

class Listener : public KRAdRequestManagerDelegate {
public:
    // Keeps the units beyond the callback, since they are checked after the step. The failure
    // callbacks do nothing: a refused list leaves no units, and so nothing to check.
    void didLoadFeatureList(Vector<KRAdUnit> loaded) override { units = std::move(loaded); }
    void didLoadFeatureListFailed(const char*) override {}
    void didLoadWallListFailed(const char*) override {}
    void didLoadWallList(Vector<KRAdUnit>) override {}

    Vector<KRAdUnit> units;
};

/// The kit keeps the games that the player went to install, and saves them with its archive.
void checkKept(const KRAdUnit& unit) {
    const RefPtr<KRAdUnit> copy = KRAdUnit::create(&unit);
    auto* kept = Dictionary::create();
    kept->set("unit", KRCoder::getObjectDictionary(copy));
    if (!KRJSON().stringWithObject(KRCoder::getEncodeDictionary(kept))) fuzz::fail("a listed game cannot be saved");

    const std::string icons = FileSystem::shared().getWritablePath() + "KRAdKit/";
    const std::string icon = unit.getIconFile()->str();
    // The path must start with the icon folder and have no further slash: "KRAdKit/a.png" passes,
    // "KRAdKit/../a.png" does not.
    if (icon.compare(0, icons.size(), icons) != 0 || icon.find('/', icons.size()) != std::string::npos) {
        fuzz::fail("an icon is stored outside its folder");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    FileSystem::shared().setWritablePath(fuzz::scratchFolder());
    // Answers at once with status 200 and the fuzz input, so no request reaches the network.
    HttpClient::shared().setTransport([](const HttpRequest&, const std::function<void(HttpResponse)>& finish) {
        finish({200, body, {}});
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    body.assign(reinterpret_cast<const char*>(data), size);
    // Declared before the manager, which is given its address, so that it is destroyed after it.
    Listener listener;
    const RefPtr<KRAdRequestManager> requests = KRAdRequestManager::create();
    requests->setDelegate(&listener);
    requests->setServer("http://featured.invalid");
    requests->loadFeatureList();
    // Lets work that waits for the next step finish before the units are looked at.
    Director::shared().step();

    for (const KRAdUnit* unit : listener.units) checkKept(*unit);
    fuzz::endFrame();
    return 0;
}
