#pragma once

#include "engine/base/object.h"

namespace quoffles {

/// How a lower layer asks a higher one: it declares `Interface`, and a live object above provides it.
/// A port without a provider means what a missing service means.
///
///     Port<FarmHost>::Provide(*this);                        // above
///     if (const auto& host = Port<FarmHost>::Get()) ...      // below
template <class Interface>
class Port {
public:
    /// `provider` serves the port until it is destroyed or another takes its place.
    template <std::derived_from<Interface> Provider>
    static void Provide(Provider& provider) {
        s_Provider = Handle<Interface>(provider, provider);
    }

    static const Handle<Interface>& Get() { return s_Provider; }

private:
    static inline Handle<Interface> s_Provider;
};

}  // namespace quoffles
