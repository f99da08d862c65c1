#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform {

// Identity of an engine thing (scene object or component): a slot and the slot's generation.
// A slot is reused only with a new generation, so an identity is never handed out twice.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
    constexpr uint64_t serial() const { return (uint64_t(generation) << 32) | index; }
    constexpr bool isNull() const { return index == 0; }
};

// Process-wide table of live identities.
class Liveness {
public:
    static HandleId acquire();
    static void release(HandleId id);
    static bool alive(HandleId id);
    // How many identities have been given up so far: a holder of handles that saw the same
    // count before knows that none of its things has been destroyed since.
    static uint64_t releases();
    // How many identities are live now: every scene object and component of the process.
    static size_t liveCount();
};

// Base of everything a handle can refer to; gives up its identity when destroyed.
class Tracked {
public:
    Tracked() : id_(Liveness::acquire()) {}
    virtual ~Tracked() { Liveness::release(id_); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    HandleId handleId() const { return id_; }
    // Unique for the whole process: never reused by a later object.
    uint64_t serial() const { return id_.serial(); }

private:
    HandleId id_;
};

struct MissingReferenceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The engine thing behind a pointer: the thing itself, or the one that implements an interface.
template <class T>
const Tracked* trackedOf(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return p;
    } else {
        static_assert(std::is_polymorphic_v<T>, "only engine things, and interfaces they implement, have handles");
        const Tracked* t = dynamic_cast<const Tracked*>(p);
        if (!t)
            throw std::logic_error(std::string("a ") + typeid(T).name() + " that is not an engine thing has no handle");
        return t;
    }
}

// A reference to an engine thing, or to an interface that an engine thing implements, that
// reads as empty once the thing is destroyed, although the reference itself was never cleared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), id_(p ? trackedOf(p)->handleId() : HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && Liveness::alive(id_) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p)
            throw MissingReferenceError(ptr_ ? "the referenced object has been destroyed" : "the reference is not set");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    // Set at some point, whether or not the thing still lives.
    bool wasSet() const { return ptr_ != nullptr; }
    HandleId id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    HandleId id_{};
};

} // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    size_t operator()(const platform::Ref<T>& r) const noexcept { return std::hash<uint64_t>{}(r.id().serial()); }
};
