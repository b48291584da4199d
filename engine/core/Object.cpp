#include "engine/core/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects = 0;

/// One pool for each thread; what a thread leaves in it goes when the thread ends.
struct Pool {
    std::vector<const Object*> objects;

    void drain() {
        // Destructors may autorelease more.
        for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->release();
        objects.clear();
    }
    ~Pool() { drain(); }
};

thread_local Pool pool;

} // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() const {
    if (--referenceCount_ > 0) return;
    // A destructor may hold its own object for the length of a call; that must not delete it again.
    referenceCount_ = 1 << 30;
    delete this;
}

void Object::autorelease() const {
    pool.objects.push_back(this);
}

void Object::drainPool() {
    pool.drain();
}

std::size_t Object::liveCount() {
    return liveObjects;
}

} // namespace engine
