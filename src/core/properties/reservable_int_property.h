#pragma once

#include "core/properties/persistent_int_property.h"

namespace quoffles {

/// A counter with a committed part, which is stored, and a reserved part, which is not. Queued work shows
/// its cost at once, yet costs nothing if the game ends before it is done:
///
///     energy.Reserve(-5);   // when the step is queued
///     energy.Commit(-5);    // when it is done
class ReservableIntProperty final : public PersistentIntProperty {
public:
    using PersistentIntProperty::PersistentIntProperty;

    /// Both parts together.
    int Value() const override;
    int Commited() const { return PersistentIntProperty::Value(); }
    int Reserved() const { return m_Reserved; }

    /// Makes `value` the total and keeps the reservation. It always notifies.
    void Set(int value, Notification notification = Notification::Send) override;
    /// The observers' old and new value both include the new reservation, so they differ by what was
    /// committed.
    void Set(int commited, int reserved);
    /// A flag meant for the notification would be taken for a reservation of 0 or 1.
    void Set(int, bool) = delete;

    /// Moves the total. Observers get the new total as both old and new value.
    void Reserve(int amount);
    /// Turns a reservation into a stored change. The total stays, and observers now see the whole change.
    void Commit(int amount);

private:
    int m_Reserved = 0;
};

}  // namespace quoffles
