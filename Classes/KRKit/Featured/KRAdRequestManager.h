#pragma once

#include <functional>
#include <string>

#include "KRKit/Featured/KRAdUnit.h"

namespace engine {
struct HttpResponse;
}

namespace korvane {

class KRAdRequestManagerDelegate {
public:
    virtual ~KRAdRequestManagerDelegate() = default;

    virtual void didLoadFeatureListFailed(const char* reason) = 0;
    virtual void didLoadFeatureList(engine::Vector<KRAdUnit> units) = 0;
    virtual void didLoadWallListFailed(const char* reason) = 0;
    virtual void didLoadWallList(engine::Vector<KRAdUnit> units) = 0;
};

/// A download that carries the object for which it was made.
class KRAdKitRequest : public engine::Object {
public:
    using Callback = std::function<void(const KRAdKitRequest& request, const engine::HttpResponse& response)>;

    static void send(std::string url, engine::Object* userObject, Callback callback);
    explicit KRAdKitRequest(engine::Object* userObject) : userObject_(userObject) {}

    engine::Object* getUserObject() const { return userObject_; }

protected:
    ~KRAdKitRequest() override;

private:
    engine::RefPtr<engine::Object> userObject_;
};

/// Fetches the featured list, and hands on the games that suit this player, the most fitting first.
class KRAdRequestManager : public engine::Object {
public:
    static KRAdRequestManager* create() { return engine::make<KRAdRequestManager>(); }
    KRAdRequestManager();

    /// Not retained.
    void setDelegate(KRAdRequestManagerDelegate* delegate) { delegate_ = delegate; }
    /// Scheme and host, in place of the build's setting. With none, nothing is fetched.
    void setServer(std::string server) { server_ = std::move(server); }

    /// Does nothing while a request is under way.
    void loadFeatureList();
    engine::String* getFeatureListUrl() const;

    /// This platform has no wall list.
    void loadWallList() {}
    engine::String* getWallListUrl() const { return engine::String::create(""); }

private:
    void didReceive(const engine::HttpResponse& response);

    std::string server_;
    KRAdRequestManagerDelegate* delegate_ = nullptr;
    bool inFlight_ = false;
};

} // namespace korvane
