/*
 * Splits a counter into a stored and a reserved part and routes every change through Set(commited,
 * reserved).
 */
#include "core/properties/reservable_int_property.h"

#include "engine/base/rounding.h"

namespace quoffles {

int ReservableIntProperty::Value() const {
    return ClampToInt(std::int64_t{Commited()} + m_Reserved);
}

void ReservableIntProperty::Set(int value, Notification) {
    Set(ClampToInt(std::int64_t{value} - m_Reserved), m_Reserved);
}

void ReservableIntProperty::Set(int commited, int reserved) {
    // This must precede the base's Set, which reads the old value through the overridden Value().
    m_Reserved = reserved;
    PersistentIntProperty::Set(commited);
}

void ReservableIntProperty::Reserve(int amount) {
    Set(Commited(), ClampToInt(std::int64_t{m_Reserved} + amount));
}

void ReservableIntProperty::Commit(int amount) {
    // From 100 committed and -5 reserved, Commit(-5) gives 95 and 0, and observers see 100 become
    // 95.
    Set(ClampToInt(std::int64_t{Commited()} + amount), ClampToInt(std::int64_t{m_Reserved} - amount));
}

}  // namespace quoffles
