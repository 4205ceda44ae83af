#pragma once

namespace quoffles {

/// The address of the template that puts a running event's loading screen in place of the default one.
inline constexpr const char* kLoaderByEvent = "LoaderByEvent";

void RegisterLoadingScreens();

}  // namespace quoffles
