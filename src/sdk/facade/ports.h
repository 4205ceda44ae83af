#pragma once

#include <string>

// The services that take part in the facade's start. Each is a Port, provided by a component on the
// facade's node when that wakes; the facade skips the step of one that is missing.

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

}  // namespace quoffles
