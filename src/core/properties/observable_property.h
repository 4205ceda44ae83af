#pragma once

#include <utility>

#include "engine/base/signal.h"

namespace quoffles {

enum class Notification { Send, Skip };

/// A value that announces every Set, also one that changes nothing.
template <class T>
class ObservableProperty : public Object {
public:
    explicit ObservableProperty(T initial = {}) : m_Value(std::move(initial)) {}

    virtual T Value() const { return m_Value; }

    /// Whoever must change other state before the observers run skips the notification and calls Notify
    /// later.
    virtual void Set(T value, Notification notification = Notification::Send) {
        const T old = Value();
        m_Value = std::move(value);
        if (notification == Notification::Send) Notify(old, Value());
    }

    void Notify(T oldValue, T newValue) const { evValueChanged.Raise(oldValue, newValue); }

    /// The old value and the new.
    Signal<T, T> evValueChanged;

private:
    T m_Value;
};

}  // namespace quoffles
