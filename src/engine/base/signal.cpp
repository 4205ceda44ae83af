#include "engine/base/signal.h"

#include <algorithm>

namespace quoffles {
namespace detail {

struct SignalBase::Slots {
    std::vector<std::shared_ptr<Slot>> list;
    int raises = 0;

    /// A running raise walks the list by index and may be inside any handler, so it must stay as it is.
    void DropDead() {
        const auto dead = [](const auto& slot) { return !slot->IsLive(); };
        if (raises > 0 || std::ranges::none_of(list, dead)) return;
        // What a handler captured may use this signal as it is freed, so free it with the list whole.
        const auto keep = list;
        std::erase_if(list, dead);
    }
};

void SignalBase::Disconnect(const Object& owner) {
    if (!m_Slots) return;
    const Object::Pulse pulse = owner.GetPulse();
    for (const auto& slot : m_Slots->list) {
        if (slot->owner == pulse) slot->owner = nullptr;
    }
}

void SignalBase::DisconnectAll() {
    if (!m_Slots) return;
    for (const auto& slot : m_Slots->list) slot->owner = nullptr;
}

bool SignalBase::HasHandlers() const {
    return m_Slots && std::ranges::any_of(m_Slots->list, &Slot::IsLive);
}

void SignalBase::Add(std::shared_ptr<Slot> slot) {
    if (!m_Slots) m_Slots = std::make_shared<Slots>();
    const auto slots = m_Slots;  // Freeing a handler may destroy this signal.
    slots->list.push_back(std::move(slot));
    // Only when full, and then leaving room, so that connecting stays constant time on average.
    if (slots->list.size() < slots->list.capacity()) return;
    slots->DropDead();
    slots->list.reserve(2 * slots->list.size());
}

void SignalBase::ForEachSlot(void (*call)(Slot&, void*), void* context) const {
    if (!m_Slots) return;

    struct Raise {
        std::shared_ptr<Slots> slots;
        ~Raise() {
            --slots->raises;
            slots->DropDead();
        }
    } const raise{m_Slots};
    ++raise.slots->raises;

    for (std::size_t i = 0, count = raise.slots->list.size(); i < count; ++i) {
        if (Slot& slot = *raise.slots->list[i]; slot.IsLive()) call(slot, context);
    }
}

}  // namespace detail

bool Connection::IsConnected() const {
    const auto slot = m_Slot.lock();
    return slot && slot->IsLive();
}

void Connection::Disconnect() {
    if (const auto slot = m_Slot.lock()) slot->owner = nullptr;
}

}  // namespace quoffles
