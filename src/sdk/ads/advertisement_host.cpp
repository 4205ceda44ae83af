/*
 * Links the SDK facade to the ads through AdvertisementPort, turning the port's start and pause
 * calls into calls on Advertisement.
 */
#include "sdk/ads/advertisement_host.h"

#include "engine/base/port.h"
#include "sdk/ads/advertisement.h"
#include "sdk/facade/corvane.h"

namespace quoffles {

void AdvertisementHost::Wake() {
    // One that is there already, as a test's, stays.
    if (!Port<AdvertisementPort>::Get()) Port<AdvertisementPort>::Provide(*this);
}

void AdvertisementHost::StartAdvertisement() {
    const Handle<Corvane> facade = Corvane::Instance();
    if (!facade) throw std::logic_error("The ads start with the SDK's facade, and there is none");
    Advertisement::StartAds(*facade);
}

void AdvertisementHost::SetAdvertisementPaused(bool paused) {
    // A pause that comes before the ads have started finds an empty handle and is dropped.
    if (const Handle<Advertisement>& ads = Advertisement::Instance()) ads->OnAppPause(paused);
}

}  // namespace quoffles
