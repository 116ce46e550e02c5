#pragma once
// Object is the base of everything that others may observe without owning:
// it carries a unique id and a life token that Weak<T> watches.
//
// Lifetime rule: an Object is owned by exactly one party (a parent node's
// std::unique_ptr, a stack frame, a member). Everyone else holds Weak<T> and
// checks it before every use; a Weak never keeps its object alive.

#include <cstdint>
#include <memory>

namespace engine {

using ObjectId = std::uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return _id; }

    // The token that expires when this object is destroyed.
    std::weak_ptr<const void> life() const { return _life; }

private:
    ObjectId _id;
    std::shared_ptr<const void> _life;
};

// A non-owning reference that knows when its object has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { reset(object); }
    Weak(T& object) { reset(&object); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other)
        : _ptr(other.get()), _life(other.get() ? other.life_token() : std::weak_ptr<const void>{}) {}

    void reset(T* object = nullptr) {
        _ptr = object;
        _life = object ? static_cast<const Object*>(object)->life() : std::weak_ptr<const void>{};
    }

    // The object, or nullptr once it has been destroyed.
    T* get() const { return _ptr && !_life.expired() ? _ptr : nullptr; }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    bool operator==(const Weak& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    const std::weak_ptr<const void>& life_token() const { return _life; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace engine
