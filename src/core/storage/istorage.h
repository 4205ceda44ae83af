#pragma once

#include <string_view>
#include <vector>

#include "engine/base/port.h"
#include "engine/base/signal.h"

namespace quoffles {

struct NKind;

/// Counts by kind. `Port<IStorage>` is the player's own storage, whose counts travel with the valley.
///
/// A kind's visible count is its committed count, which is what gets saved, plus whatever is reserved.
/// Reading gives the visible count; every change works on the committed one.
class IStorage : public Object {
public:
    /// A kind that was never stored counts as `fallback`.
    virtual int GetValue(std::string_view kind, int fallback = 0) const = 0;
    bool HasValue(std::string_view kind, int count) const { return GetValue(kind) >= count; }

    virtual void SetValue(std::string_view kind, int value) = 0;
    virtual void AddValue(std::string_view kind, int value) = 0;
    /// All are stored before the first is announced.
    virtual void AddValues(const std::vector<NKind>& values) = 0;

    /// Changes nothing when there are too few.
    virtual bool TrySubValue(std::string_view kind, int value) = 0;
    /// All or nothing. On a refusal `missing`, if given, is set to every kind that is short and by how much.
    virtual bool TrySubValues(const std::vector<NKind>& values, std::vector<NKind>* missing = nullptr) = 0;

    /// Forgets every count, announcing nothing.
    virtual void Clear() = 0;

    /// The kind with its old and its new visible count, after every change, also one to the same count.
    Signal<std::string_view, int, int> evValueChanged;
};

}  // namespace quoffles
