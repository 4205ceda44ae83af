/*
 * Keeps an observable int in step with one storage key; Inc and Dec go through Set.
 */
#include "core/properties/persistent_int_property.h"

#include "engine/base/rounding.h"

namespace quoffles {

// The base is built first, so `key` is read before it is moved from.
PersistentIntProperty::PersistentIntProperty(IStorage& storage, std::string key, int initial)
    : ObservableProperty(storage.GetValue(key, initial)), m_Storage(storage), m_Key(std::move(key)) {}

void PersistentIntProperty::Set(int value, Notification notification) {
    ObservableProperty::Set(value, notification);
    // Not `value`: an observer may have set another one since.
    m_Storage->SetValue(m_Key, ObservableProperty::Value());
}

void PersistentIntProperty::Inc(int amount) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped.
    Set(ClampToInt(std::int64_t{Value()} + amount));
}

void PersistentIntProperty::Dec(int amount) {
    Set(ClampToInt(std::int64_t{Value()} - amount));
}

}  // namespace quoffles
