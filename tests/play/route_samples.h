#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/base/object.h"

namespace quoffles {

class BaseDialog;

/// Opens a dialog as the game would: sends a request of one routed type, with the presets that go before it,
/// and answers the dialog that took it.
using RouteSample = std::function<Handle<BaseDialog>()>;

/// One for each request that has a route, from the feature that routes it. Texts are looked up when a sample
/// runs, in the language of the moment.
const std::map<std::type_index, RouteSample>& RouteSamples();

}  // namespace quoffles
