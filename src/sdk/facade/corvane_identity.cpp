// Who plays on what, and how support is told.

#include "engine/base/port.h"
#include "engine/base/utf8.h"
#include "engine/data/random.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/ports.h"
#include "sdk/facade/support_mail.h"
#include "sdk/settings/corvane_settings.h"

namespace quoffles {

namespace {

std::string KnownSocialId() {
    const Handle<Corvane> facade = Corvane::Instance();
    // Empty both without a facade and before the player's id is known; callers do not tell the two
    // apart.
    return facade ? facade->SocialId() : "";
}

std::string FileSetId() {
    const auto& store = Port<SaveStorePort>::Get();
    return store ? store->CurrentFileSetId() : "";
}

std::string WithLength(std::string_view id) {
    // The length is counted in decoded characters, not in bytes: "abc" gives "3:abc". An empty id
    // gives an empty text, not "0:".
    return id.empty() ? "" : fmt::format("{}:{}", DecodeUtf8(id).size(), id);
}

}  // namespace

std::string Corvane::DeviceId() {
    return Service<Device>().Id();
}

std::string Corvane::UUID() {
    const Handle<Corvane> facade = Instance();
    return facade ? facade->m_Uuid : "";
}

std::string Corvane::ApplicationIdentifier() {
    return CorvaneSettings::Instance().appIdentifier;
}

std::string Corvane::ApplicationVersion() {
    return CorvaneSettings::Instance().buildVersion;
}

std::string Corvane::ApplicationBuildNumber() {
    return CorvaneSettings::Instance().buildNumber;
}

const std::string& Corvane::SessionId() {
    // Made at the first call and then kept, so every record of this facade's life carries the same
    // id.
    if (m_SessionId.empty()) m_SessionId = Service<Random>().NewGuid().ToString();
    return m_SessionId;
}

void Corvane::SetSocialId(std::string id) {
    WhenInitialized([id = std::move(id)] {
        // Deferred actions run when a facade has started, so there is one to dereference here.
        Corvane& facade = *Instance();
        // The comparison is made when the action runs, not when it was queued. An id taken over
        // through AdoptSocialId also counts as known, and the backend is not told again.
        if (id == facade.m_SocialId) return;
        if (const auto& backend = Port<BackendPort>::Get()) backend->SendSocialId(id);
        facade.m_SocialId = id;
        SetProfileData({{"USER_ID", id}});
    });
}

std::string Corvane::SupportID() {
    // The four places keep their order even when ids are missing. Device "ab", no social id,
    // installation "xyz" and no file set give "2:ab##3:xyz#".
    return fmt::format("{}#{}#{}#{}", WithLength(DeviceId()), WithLength(KnownSocialId()), WithLength(UUID()),
                       WithLength(FileSetId()));
}

void Corvane::SendSupportEmail(std::string_view address) {
    // Ids that are not known yet go in as empty texts, so the mail can be opened before the facade
    // has started.
    OpenSupportMail(address, {{"__SOCIAL_ID__", KnownSocialId()},
                              {"__GAME_ID__", FileSetId()},
                              {"__PROFILE_ID__", UUID()},
                              // The game's own mail shares the text, and only it knows the farm.
                              {"__FARM_ID__", ""}});
}

}  // namespace quoffles
