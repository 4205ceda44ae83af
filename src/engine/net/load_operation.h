#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/waits.h"

namespace quoffles {

/// A value on its way. Any number of routines can `co_await *operation` and then take the data.
template <class T>
class AsyncDataLoadOperation : public Object {
public:
    /// To its awaiters, an operation that is destroyed meanwhile is like a task that was cancelled.
    Until operator co_await() {
        return Until([operation = Handle(*this)] {
            if (!operation) throw TaskCancelled();
            return !operation->KeepWaiting();
        });
    }

    /// Whether a routine must wait another frame.
    virtual bool KeepWaiting() = 0;

    /// Empty until the wait is over, and after an error.
    const std::optional<T>& Data() const { return m_Data; }
    bool IsError() const { return m_IsError; }

protected:
    std::optional<T> m_Data;
    bool m_IsError = false;
};

/// For a value that is at hand: a routine goes on in the same frame.
template <class T>
class ImmediateLoadOperation final : public AsyncDataLoadOperation<T> {
public:
    explicit ImmediateLoadOperation(T data) { this->m_Data = std::move(data); }

    bool KeepWaiting() override { return false; }
};

}  // namespace quoffles
