#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace quoffles {

namespace detail {

struct Slot {
    Object::Pulse owner;  ///< Null once disconnected.

    bool IsLive() const { return owner && *owner; }
};

/// The half of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { DisconnectAll(); }

    /// Removes every handler that `owner` connected.
    void Disconnect(const Object& owner);
    void DisconnectAll();
    bool HasHandlers() const;

protected:
    void Add(std::shared_ptr<Slot> slot);
    /// Calls `call(slot, context)` for each slot that was connected beforehand and still is.
    void ForEachSlot(void (*call)(Slot&, void*), void* context) const;

private:
    struct Slots;
    std::shared_ptr<Slots> m_Slots;  ///< Shared with running raises, which may outlive the signal.
};

}  // namespace detail

/// Lets one handler be removed before its owner dies. Dropping it changes nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : m_Slot(std::move(slot)) {}

    bool IsConnected() const;
    void Disconnect();

private:
    std::weak_ptr<detail::Slot> m_Slot;
};

/// Announces something to handlers, in the order they were connected. Connecting, disconnecting,
/// raising again and destroying either side are all safe inside a handler; a handler connected
/// during a raise first hears the next one. Main thread only.
template <class... Args>
class Signal : public detail::SignalBase {
public:
    /// The connection dies with `owner`, so the handler may capture whatever lives as long.
    Connection Connect(const Object& owner, std::function<void(Args...)> handler) {
        auto slot = std::make_shared<HandlerSlot>(detail::Slot{owner.GetPulse()}, std::move(handler));
        Add(slot);
        return Connection(slot);
    }

    template <class Owner, class Base>
    Connection Connect(Owner& owner, void (Base::*method)(Args...)) {
        return Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Works like a call: a handler's exception skips the later handlers and reaches the caller.
    void Raise(Args... args) const {
        Visit([&](HandlerSlot& slot) { slot.handler(args...); });
    }

    /// Makes each handler a failure boundary. For raisers that must carry on, as the engine does.
    void RaiseGuarded(Args... args) const {
        Visit([&](HandlerSlot& slot) { Guarded([&] { slot.handler(args...); }); });
    }

private:
    struct HandlerSlot : detail::Slot {
        std::function<void(Args...)> handler;
    };

    template <class Visitor>
    void Visit(Visitor visitor) const {
        const auto call = [](detail::Slot& slot, void* context) {
            (*static_cast<Visitor*>(context))(static_cast<HandlerSlot&>(slot));
        };
        ForEachSlot(call, &visitor);
    }
};

}  // namespace quoffles
