#pragma once
// Weak references that know when their target is gone.
//
// Every world object and component registers in one process-wide slot table and
// gets a handle: a slot index and the slot's generation. Removing the target bumps
// the generation, so every Ref<T> that still holds the old handle reads as empty.
// Raw pointers never outlive the call they were found in; anything kept across
// frames or across a co_await is a Ref<T>.
#include <cstdint>
#include <vector>

namespace engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live slot
    bool operator==(const Handle&) const = default;
};

class Object;

class HandleTable {
public:
    static Handle add(Object* target);
    static void remove(Handle h);
    static Object* get(Handle h);

private:
    struct Slot {
        Object* target = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeSlots();
};

// Base of everything a Ref can name.
class Object {
public:
    Object() : handle_(HandleTable::add(this)) {}
    virtual ~Object() { HandleTable::remove(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}

    // The target, or nullptr once it has been removed (or was never set).
    T* get() const { return static_cast<T*>(HandleTable::get(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_ = {}; }

private:
    Handle handle_;
};

}  // namespace engine
