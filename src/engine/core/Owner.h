#pragma once

// Lifetimes. Every tween, delayed call, listener and load is registered with an Owner and dies with it,
// and a link that may outlive its target is a Ref.

#include <cstdlib>
#include <memory>

namespace quintara {

/// Tells whether an owner is still alive. One made without an owner never is.
class Lifetime {
public:
    Lifetime() = default;
    bool isAlive() const { return alive_ && *alive_; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Something that callbacks can belong to. Every display object is one, alive until it is disposed;
/// anything else derives from it or holds one, alive until it is destroyed.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLife(); }

    bool isAlive() const { return *alive_; }
    Lifetime lifetime() const { return Lifetime(alive_); }

protected:
    void endLife() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A checked link: used like a pointer, and null from the moment its target is disposed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
    Ref(std::nullptr_t) {}

    T* get() const { return lifetime_.isAlive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime_.isAlive()) std::abort();  // A clear stop, where a raw pointer would corrupt memory.
        return *target_;
    }

    /// Disposes the target, if there still is one.
    void dispose() const {
        if (T* target = get()) target->dispose();
    }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

/// A callback's registration, which lasts until it is cancelled, has run its course or loses its owner.
struct Registration {
    Lifetime owner;
    bool ended = false;

    bool isActive() const { return !ended && owner.isAlive(); }
};

/// A way to end a listener, tween, delayed call or load early. Dropping the handle changes nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}

    bool isActive() const {
        const auto registration = registration_.lock();
        return registration && registration->isActive();
    }

    void cancel() const {
        if (const auto registration = registration_.lock()) registration->ended = true;
    }

private:
    std::weak_ptr<Registration> registration_;
};

}  // namespace quintara
