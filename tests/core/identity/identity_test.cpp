/*
 * Follows a player's identity from the saved preferences to the places that use it: account ids,
 * user id strings, profile records and the support mail. AuthInfo holds farm, device and social id
 * in that order; the first and last come from the preferences, the device id from the device
 * itself. Blank and placeholder social ids run through the tests, since each use treats them in
 * its own way.
 */
#include "core/identity/user_profile.h"
#include "core/settings/auto_rotation.h"
#include "engine/data/encoding.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class IdentityTest : public SdkTest {
protected:
    IdentityTest() { m_Device.id = "D1"; }

    // Needs at least one profile record since the last take, because back() on an empty list is
    // undefined.
    EventParameters TakeLastProfile() { return Take(AnalyticsRecord::Type::Profile).back().parameters; }
};

TEST_F(IdentityTest, TheFarmAndTheAccountAreSavedAtOnceButNeverTheDevice) {
    EXPECT_EQ(AuthInfo::Load(), (AuthInfo{"", "D1", ""}));

    AuthInfo{"F1", "another device", "S1"}.Save();
    // Read before the relaunch, so the file must have been written by Save itself and not at
    // shutdown.
    EXPECT_THAT(m_Files.Read(m_Files.DataPath("preferences.json")), HasSubstr("F1"));
    Relaunch();
    // "another device" is gone: loading takes the id of the device at hand.
    EXPECT_EQ(AuthInfo::Load(), (AuthInfo{"F1", "D1", "S1"}));
    EXPECT_EQ(AuthInfo::Load().AccountId(), "gc_S1");
}

TEST_F(IdentityTest, WithoutARealSocialIdTheAccountIsTheDevices) {
    for (const char* socialId : {"", " ", "UnknownID", "Unavailable Player Identification"}) {
        AuthInfo{.socialId = socialId}.Save();
        EXPECT_EQ(AuthInfo::Load().AccountId(), "dev_D1") << socialId;
    }
    // The fields are farm, device and social id. With the last two blank no account can be named,
    // and the farm does not stand in for them.
    EXPECT_EQ((AuthInfo{"F1", " ", ""}.AccountId()), std::nullopt);
}

TEST_F(IdentityTest, TheUserIdReadsBackAndTheCrashReportsIdIsCutShort) {
    AuthInfo{.farmId = "0123456789"}.Save();
    EXPECT_EQ(Utils::GetComplexUserIDString(), "0123456789::D1::");
    EXPECT_EQ(AuthInfo::FromUserID(Utils::GetComplexUserIDString()), AuthInfo::Load());
    // Here the device comes first and the farm is cut to six characters.
    EXPECT_EQ(Utils::GetFullUserProfileId(), "D1:012345:");

    AuthInfo{.farmId = " ", .socialId = "игрок_номер_1"}.Save();
    // The social id is cut to eight characters, not bytes: each Cyrillic letter takes two bytes in
    // UTF-8, so a cut by bytes would end sooner and could split a letter.
    EXPECT_EQ(Utils::GetFullUserProfileId(), "D1::игрок_но");

    // Parts after the third are ignored, and an empty farm is allowed; fewer than three parts are
    // an error.
    EXPECT_EQ(AuthInfo::FromUserID("::D::S::more"), (AuthInfo{"", "D", "S"}));
    EXPECT_THROW(AuthInfo::FromUserID("F1::D1"), FormatError);
}

TEST_F(IdentityTest, TheProfileIsSentAlsoForAPlaceholderId) {
    AuthInfo{.farmId = "F1", .socialId = "UnknownID"}.Save();
    UpdateQuofflesUserProfileAttributes();
    // The placeholder goes out as an empty GC_ID, and the record is sent all the same.
    EXPECT_EQ(TakeLastProfile(),
              (EventParameters{{"FARM_ID", "F1"}, {"GC_ID", ""}, {"CanRotateDevice", "true"}}));

    Service<Preferences>().SetInt("kAutoRotationEnable", 0);
    // A given identity is used in place of the saved one, which still names F1.
    UpdateQuofflesUserProfileAttributes({"F2", "D1", "S2"});
    EXPECT_EQ(Corvane::Instance()->SocialId(), "S2");
    EXPECT_EQ(TakeLastProfile(),
              (EventParameters{{"FARM_ID", "F2"}, {"GC_ID", "S2"}, {"CanRotateDevice", "false"}}));
}

TEST_F(IdentityTest, TheSupportMailNamesTheValleyAndNoIdCanAddAField) {
    ServicesConfig::Current().supportMail = "help@farm.test";
    AuthInfo{.farmId = "F1&bcc=x", .socialId = "S1"}.Save();
    Utils::ShowContactSupportEmailWindow();

    // A raw "&" would begin a new field of the mail link, so the farm id must appear in escaped
    // form. The last condition catches placeholders left unfilled.
    EXPECT_THAT(m_Device.openedUrls,
                ElementsAre(testing::AllOf(testing::StartsWith("mailto:help%40farm.test?subject="),
                                           HasSubstr(EscapeUrl("F1&bcc=x")), HasSubstr("%20S1"),
                                           HasSubstr("%20D1"), Not(HasSubstr("__")))));
}

}  // namespace
}  // namespace quoffles
