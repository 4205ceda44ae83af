#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace quoffles {

/// Something whose end others can notice: the target of a Handle and the owner of a connection.
/// Derive from it, or keep one as a member to own connections. Main thread only.
class Object {
public:
    /// Reads true for as long as its object lives, and outlives it.
    using Pulse = std::shared_ptr<const bool>;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    bool IsDestroyed() const { return m_Destroyed; }

    Pulse GetPulse() const {
        if (!m_Pulse) m_Pulse = std::make_shared<bool>(!m_Destroyed);
        return m_Pulse;
    }

protected:
    /// Ends the object's life ahead of its memory: handles empty and connections die.
    void MarkDestroyed() {
        m_Destroyed = true;
        if (m_Pulse) *m_Pulse = false;
    }

private:
    mutable std::shared_ptr<bool> m_Pulse;
    bool m_Destroyed = false;
};

class EmptyHandleError : public std::logic_error {
public:
    /// `where` is the dereferencing function's signature, which names the handle's type.
    explicit EmptyHandleError(const char* where);
};

/// A reference that does not own. It reads as empty once its target is destroyed, and
/// dereferencing an empty one throws EmptyHandleError.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : m_Target(target), m_Pulse(target ? target->GetPulse() : nullptr) {}

    /// For a `target` that is no Object itself (an interface, a member) but lives as long as `owner`.
    Handle(T& target, const Object& owner) : m_Target(&target), m_Pulse(owner.GetPulse()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : m_Target(other.Get()), m_Pulse(other.m_Pulse) {}

    /// The target, or null. Keep the pointer no longer than the current frame.
    T* Get() const { return m_Pulse && *m_Pulse ? m_Target : nullptr; }

    T& operator*() const {
        if (T* target = Get()) return *target;
        throw EmptyHandleError(__PRETTY_FUNCTION__);
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* target) const { return Get() == target; }

private:
    template <class>
    friend class Handle;

    T* m_Target = nullptr;
    Object::Pulse m_Pulse;
};

}  // namespace quoffles
