#pragma once

#include "engine/scene/component.h"
#include "sdk/facade/ports.h"

namespace quoffles {

/// Takes the ads' part in the SDK facade's start and pauses: it lives on the facade's node and provides
/// AdvertisementPort.
class AdvertisementHost final : public Component, public AdvertisementPort {
public:
    void StartAdvertisement() override;
    void SetAdvertisementPaused(bool paused) override;

private:
    void Wake() override;
};

}  // namespace quoffles
