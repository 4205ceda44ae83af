#pragma once

#include <functional>
#include <string>

#include "engine/base/bytes.h"

// The SDK's services as the facade knows them. Each is a Port. Those that take part in the facade's start
// are provided by a component on its node when that wakes; the facade skips the step of one that is missing.

namespace quoffles {

class BackendPort {
public:
    /// Makes the client and sends its handshake to Corvane::BackendAddress, without waiting.
    virtual void StartBackend() = 0;
    virtual void SendSocialId(const std::string& id) = 0;

protected:
    ~BackendPort() = default;
};

class PurchasingPort {
public:
    virtual void StartPurchasing() = 0;

protected:
    ~PurchasingPort() = default;
};

class AdvertisementPort {
public:
    virtual void StartAdvertisement() = 0;
    virtual void SetAdvertisementPaused(bool paused) = 0;

protected:
    ~AdvertisementPort() = default;
};

/// The SDK's own save store, which support messages name.
class SaveStorePort {
public:
    virtual std::string CurrentFileSetId() const = 0;

protected:
    ~SaveStorePort() = default;
};

/// The same store as the admin's save browser needs it.
class IAdminSaveLoadProxy {
public:
    /// Calls back once, later, with the bytes of the current save.
    virtual void GetSaveData(std::function<void(Bytes)> callback) = 0;
    /// Makes these bytes the current save, read-only.
    virtual void LoadSaveData(Bytes data) = 0;

protected:
    ~IAdminSaveLoadProxy() = default;
};

}  // namespace quoffles
