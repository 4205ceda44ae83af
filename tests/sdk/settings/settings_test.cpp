/*
 * Checks how the services config and the SDK settings are read from the shipped files, overlaid by
 * further files and refused when faulty. A case that needs other shipped files puts them in
 * m_Shipped before it first calls Current or Instance, so that the load sees them. Faults surface
 * as exceptions that name the file or the member but keep key values out of the message.
 */
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace quoffles {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using ServicesConfigTest = EngineTest;
using CorvaneSettingsTest = EngineTest;

TEST_F(ServicesConfigTest, AsShippedNothingLeavesTheMachineAndNobodyIsAdmin) {
    const ServicesConfig& config = ServicesConfig::Current();
    // The joined text is empty just when the five addresses are, and a failure shows what was set.
    EXPECT_EQ(config.gameServerUrl + config.backendUrl + config.backendDevelUrl + config.versionUrl +
                  config.analyticsUrl,
              "");
    EXPECT_FALSE(config.editor);
    EXPECT_TRUE(config.adminDevices.empty());
    EXPECT_EQ(config.gameServerSalt.size(), 21);
    EXPECT_EQ(config.backendKey.size(), 84);
}

TEST_F(ServicesConfigTest, AFileOverridesSingleMembers) {
    ServicesConfig& config = ServicesConfig::Current();
    // A copy, since Override changes the object that config refers to.
    const ServicesConfig shipped = config;
    const TempFolder folder;
    config.Override(folder.Put("mine.json", R"({"game_server_url": "http://127.0.0.1:8080", "editor": true,
        "save_iv": "000102030405060708090a0b0c0d0eFF", "admin_devices": ["d1"]})"));

    EXPECT_EQ(config.gameServerUrl, "http://127.0.0.1:8080");
    EXPECT_TRUE(config.editor);
    // Two digits make one byte, so the second pair, 01, gives saveIv[1]. Digits are read in upper
    // and lower case, and the final FF gives 0xff.
    EXPECT_EQ(config.saveIv[1], 0x01);
    EXPECT_EQ(config.saveIv[15], 0xff);
    EXPECT_THAT(config.adminDevices, ElementsAre("d1"));
    EXPECT_EQ(config.saveKey, shipped.saveKey);
    EXPECT_EQ(config.backendKey, shipped.backendKey);

    EXPECT_THAT([&] { config.Override(folder.Path("typo.json")); },
                ThrowsMessage<FileError>(HasSubstr("typo.json")));
}

TEST_F(ServicesConfigTest, AFaultNamesItsMemberButNoValueAndChangesNothing) {
    // Nine of the twelve bad values contain 5e, so a message that quoted one of them would show
    // it. Where the JSON itself is broken, the message is expected to name just the file.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("save_key": "5ec7e7")", "save_key: expected 64 hexadecimal digits"},
        {R"("save_iv": "5ec7e7zz5ec7e7zz5ec7e7zz5ec7e7zz")", "save_iv"},
        {R"("backend_key": ["5ec7e7"])", "backend_key"},
        {R"("game_server_salt": "")", "game_server_salt"},
        {R"("backend_url": "ftp://5ec7e7")", "backend_url"},
        {R"("version_url": "https://")", "version_url"},
        {R"("admin_devices": "5ec7e7")", "admin_devices"},
        {R"("editor": "yes")", "editor"},
        {R"("analytics_kye": "5ec7e7")", "analytics_kye"},
        {R"("analytics_key": "5ec7e7)", "mine.json"},
        {R"("analytics_key": 5ec7e7)", "mine.json"},
        {R"("save_iv": 5e7777c7)", "mine.json"},
    };
    ServicesConfig& config = ServicesConfig::Current();
    for (const auto& [member, message] : cases) {
        // A valid address comes before the faulty member and must not stick when that member is
        // refused, so an override applies as a whole or not at all. Doubled braces stand for
        // single ones in the format string.
        const std::string json = fmt::format(R"({{"game_server_url": "https://a.example", {}}})", member);
        EXPECT_THAT([&] { config.Override(json, "mine.json"); },
                    ThrowsMessage<FormatError>(
                        AllOf(HasSubstr("mine.json"), HasSubstr(message), Not(HasSubstr("5e")))));
        EXPECT_EQ(config.gameServerUrl, "");
    }
}

TEST_F(ServicesConfigTest, TheShippedFileMustHaveTheKeys) {
    m_Shipped.Put("config/services.json", "{}");
    // Passed as a function, so that the matcher makes the call and catches what it throws.
    EXPECT_THAT(ServicesConfig::Current, ThrowsMessage<FormatError>(HasSubstr("save_key")));
}

TEST_F(CorvaneSettingsTest, TheBuildInfoAndThePatchOverlayTheSettings) {
    m_Shipped.Put("config/corvane_settings.json",
                  R"({"enableDebug": true, "analyticsApiKey": "old", "attributionDevKey": "kept"})");
    m_Shipped.Put("config/build_info.json",
                  R"({"ApplicationIdentifier": "app", "Version": "1.2", "BuildNumber": "7"})");
    // The patch spells the member with a capital A and still replaces "old"; a member it leaves
    // out keeps its value.
    m_Shipped.Put("config/corvane_settings_patch.json", R"({"Colour": "red", "AnalyticsApiKey": "new"})");

    EXPECT_EQ(CorvaneSettings::Instance().analyticsApiKey, "new");
    EXPECT_EQ(CorvaneSettings::Instance().attributionDevKey, "kept");
    EXPECT_EQ(CorvaneSettings::Instance().buildVersion, "1.2");
    EXPECT_EQ(CorvaneSettings::Instance().buildNumber, "7");
    // An unknown field gives a warning and doesn't stop the rest of the patch.
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("CorvaneSettingsPatch unknown field 'Colour'"));
    // One line after four calls of Instance shows that the settings were loaded once.
    EXPECT_THAT(TakeLog(LogType::Info),
                ElementsAre("==========[ Corvane Settings loaded for Linux platform ]=========="));
}

TEST_F(CorvaneSettingsTest, AFailedLoadQuotesNoKeyAndIsTriedAgain) {
    m_Shipped.Put("config/corvane_settings.json", R"({"langs": ["EN", "XX"]})");
    // A language code may be quoted in the message, unlike the value of the API key below.
    EXPECT_THAT(CorvaneSettings::Instance,
                ThrowsMessage<FormatError>(AllOf(HasSubstr("corvane_settings.json"), HasSubstr("XX"))));

    m_Shipped.Put("config/corvane_settings.json", R"({"analyticsApiKey": 31337})");
    EXPECT_THAT(CorvaneSettings::Instance,
                ThrowsMessage<FormatError>(AllOf(HasSubstr("analyticsApiKey"), Not(HasSubstr("31337")))));

    // A failed load isn't kept, so Instance reads the file again and succeeds once its content is
    // valid.
    m_Shipped.Put("config/corvane_settings.json", R"({"langs": ["RU"]})");
    EXPECT_THAT(CorvaneSettings::Instance().langs, ElementsAre(Lang::Locale::RU));
}

}  // namespace
}  // namespace quoffles
