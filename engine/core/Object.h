#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is shared by counting its owners. An object dies as soon as the last one lets go.
/// Game code keeps objects in a RefPtr and makes them with make() or create(); it never counts by hand.
/// Counts are not atomic: an object belongs to one thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() const { ++referenceCount_; }
    void release() const;
    /// Hands one reference to the pool, which lets go of it at the end of the frame.
    void autorelease() const;
    int getReferenceCount() const { return referenceCount_; }

    /// Lets go of everything autoreleased so far. The director calls it at the end of each frame.
    static void drainPool();
    /// How many objects exist now.
    static std::size_t liveCount();

protected:
    Object();
    virtual ~Object();

private:
    mutable int referenceCount_ = 1;
};

/// An owner of an Object. It converts to and from a plain pointer, which is what functions take and return.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    RefPtr(std::nullptr_t) {}
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    /// The old object is released last, when this pointer already holds the new one.
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = RefPtr(); }

private:
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // The same object, so that a RefPtr member needs only a forward declaration of T.
    const Object* counted_ = nullptr;
};

/// A new object that lives to the end of the frame unless somebody keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// A new object with the result as its only owner; the pool is not involved.
template <class T, class... Args>
RefPtr<T> makeOwned(Args&&... args) {
    RefPtr<T> object = new T(std::forward<Args>(args)...);
    object->release();
    return object;
}

/// Keeps an owned object alive to the end of the frame, so that a function can return it as a plain pointer.
template <class T>
T* autoreleased(const RefPtr<T>& object) {
    if (object) {
        object->retain();
        object->autorelease();
    }
    return object;
}

/// The body of a static create(): makes a T and runs `init` (a member pointer, or a lambda taking T&) on it.
/// Null when that returns false.
///     return engine::create<Dialog>(&Dialog::initWithLevel, level);
template <class T, class Init, class... Args>
T* create(Init&& init, Args&&... args) {
    T* object = new T;
    if (!std::invoke(std::forward<Init>(init), *object, std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
