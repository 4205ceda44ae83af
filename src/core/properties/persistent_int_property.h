#pragma once

#include <string>

#include "core/properties/observable_property.h"
#include "core/storage/istorage.h"

namespace quoffles {

/// A counter that writes through to one key of a storage. It reads the key only once, when it is made, so
/// from then on the key must be changed through the property alone.
class PersistentIntProperty : public ObservableProperty<int> {
public:
    /// Takes `initial` when the storage lacks the key, and writes nothing.
    PersistentIntProperty(IStorage& storage, std::string key, int initial = 0);

    const std::string& Key() const { return m_Key; }

    /// The observers run before the storage holds the new value.
    void Set(int value, Notification notification = Notification::Send) override;

    // Both stop at the ends of the range of an int.
    void Inc(int amount = 1);
    void Dec(int amount = 1);

private:
    Handle<IStorage> m_Storage;
    std::string m_Key;
};

}  // namespace quoffles
