#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace quoffles {

namespace detail {

template <class T>
inline T* g_Service = nullptr;

/// Keeps `service` until the engine ends, then calls `forget` and frees it. Throws without an engine.
void AdoptService(std::shared_ptr<void> service, std::function<void()> forget);
/// Frees the services, last adopted first.
void ReleaseServices();
[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// When `service` goes, the `T` that it displaced serves again, for the services that were made in between.
template <class T>
void InstallService(T& service, std::shared_ptr<void> owned) {
    AdoptService(std::move(owned), [displaced = g_Service<T>] { g_Service<T> = displaced; });
    g_Service<T> = &service;
}

}  // namespace detail

/// Makes an `Impl` the `T` of this run. Hosts and tests use it to choose the device, files, network...
template <class T, std::derived_from<T> Impl = T, class... Args>
Impl& Provide(Args&&... args) {
    auto service = std::make_shared<Impl>(std::forward<Args>(args)...);
    detail::InstallService<T>(*service, service);
    return *service;
}

/// Like Provide, for a `service` that its owner keeps alive for longer than the engine.
template <class T>
void ProvideBorrowed(std::type_identity_t<T>& service) {
    detail::InstallService<T>(service, nullptr);
}

/// The one `T` of this run of the application. Unlike a scene's Singleton it lives until the engine
/// ends, so it is also the home of state that outlasts a restart of the game: use it where a mutable
/// static would tempt. A default-constructible `T` is made on first use; any other must be provided.
/// Services end last made first, so one that needs another in its destructor fetches it in its constructor.
/// Main thread only.
template <class T>
T& Service() {
    if (T* service = detail::g_Service<T>) return *service;
    if constexpr (std::default_initializable<T>) {
        return Provide<T>();
    } else {
        detail::ThrowMissingService(typeid(T));
    }
}

/// The `T` of this run if there is one already, else null.
template <class T>
T* FindService() {
    return detail::g_Service<T>;
}

}  // namespace quoffles
