/*
 * Boots a scene with the core services, has the analytics client send its requests into a
 * simulated network, and compares the URLs that come out. The device id, build version, key and
 * wall clock are pinned, so that whole URLs, signature included, can be written down as literals.
 * Most checks cut off the common parameters and the signature first and look only at what a
 * request adds of its own.
 */
#include "core/analytics/halvorn_analytics.h"

#include "core/core_services.h"
#include "engine/scene/scenes.h"
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class HalvornAnalyticsTest : public EngineTest {
protected:
    HalvornAnalyticsTest() {
        m_Device.id = "dev1";
        Boot();
    }

    // Called again after each relaunch, because the client comes with the boot scene. The clock is
    // set on each call, so a second launch sends the same time as the first.
    void Boot() {
        ServicesConfig::Current().analyticsUrl = "https://stats.test/";
        ServicesConfig::Current().analyticsKey = "key";
        CorvaneSettings::Replace({.buildVersion = "2"});
        Service<Scenes>().Register("boot", AddCoreBootServices);
        Await(Service<Scenes>().LoadSingle("boot"));
        m_Device.SetWallClock(Timestamp::FromSeconds(1'700'000'000));
    }

    static HalvornAnalytics& Client() { return *HalvornAnalytics::Instance(); }

    /// Of each request, what stands between the common parameters and the signature.
    std::vector<std::string> OwnParameters() const {
        // The cut relies on this being the end of the common parameters, so a test that uses it
        // has to leave that value at 0. A first visit then comes out as "new=1".
        constexpr std::string_view kLastCommon = "&i=0&";
        std::vector<std::string> own;
        for (const HttpRequest& request : m_Http.requests) {
            const std::size_t begin = request.url.find(kLastCommon) + kLastCommon.size();
            own.push_back(request.url.substr(begin, request.url.rfind("&s=") - begin));
        }
        return own;
    }
};

TEST_F(HalvornAnalyticsTest, SignsTheFirstVisitAsTheServiceExpects) {
    Client().SendVisit();
    ASSERT_EQ(m_Http.requests.size(), 1u);
    EXPECT_EQ(m_Http.requests[0].url,
              "https://stats.test/visit?l=0&u=dev1&v=2&n=deb_en&t=1700000000&g=0&i=0&new=1"
              "&s=c5508e8d77ceec20e604083042314b37");
}

// The signature is made before escaping, but the values are returned escaped: "я" becomes its two
// UTF-8 bytes in lowercase hex, and a space becomes a plus. The key "0" does not show in the
// result.
TEST_F(HalvornAnalyticsTest, SignsTheUnescapedValuesInByteOrderWithTheKeyLast) {
    EXPECT_EQ(HalvornAnalytics::SignParams({{"x", "я"}, {"y", "a b"}, {"z", "Z"}}, "0"),
              "x=%d1%8f&y=a+b&z=Z&s=bb8c1344f7058a089fb948cbc97b81b4");
}

TEST_F(HalvornAnalyticsTest, BeingNewAndEachStageAreSentOncePerInstallationEvenInVain) {
    for (int launch = 0; launch < 2; ++launch) {
        Client().SendVisit();
        Client().SendStage("T_init");
        Client().SendStage("T_init");
        RunSeconds(1);
        Relaunch();
        Boot();
    }
    // Two launches make six calls but only three requests: the stage goes out once, and the second
    // visit says new=0.
    EXPECT_THAT(OwnParameters(),
                ElementsAre("new=1", "op=stage%7c1700000000%7cgold%3b%3b0%3b0%7cT_init", "new=0"));
}

TEST_F(HalvornAnalyticsTest, WritesEachKindOfAction) {
    Client().m_UserLevel = 7;
    Client().SendFact("A_tap");
    Client().SendCommonAction("buy", "ra_coal", -12, "3");
    Client().SendCommonAction("buy", "ra_coal", 5, "", "coins");
    Client().SendPayment(4.99, 100, "EUR");

    // Unescaped, the second one reads "buy|ra_coal|gold;;-12;0|3". The currency is gold unless the
    // caller names another, and a payment puts its real currency in a parameter after the
    // operation.
    EXPECT_THAT(OwnParameters(), ElementsAre("op=fact%7c1700000000%7cgold%3b%3b0%3b0%7cA_tap",
                                             "op=buy%7cra_coal%7cgold%3b%3b-12%3b0%7c3",
                                             "op=buy%7cra_coal%7ccoins%3b%3b5%3b0%7c",
                                             "op=payment%7c4.99%7cgold%3b%3b100%3b&c=EUR"));
    // The level is among the common parameters, which the cut above removes, so it is checked on
    // the full URL.
    EXPECT_THAT(m_Http.requests[0].url, StartsWith("https://stats.test/action?l=7&"));
}

TEST_F(HalvornAnalyticsTest, NamesTheNetworkByTheSystemsLanguage) {
    for (const auto& [language, name] : {std::pair{"uk", "deb_ru"},
                                         {"be", "deb_ru"},
                                         {"fr", "deb_fr"},
                                         {"de", "deb_de"},
                                         {"es", "deb_en"}}) {
        m_Device.language = language;
        EXPECT_EQ(HalvornAnalytics::GetNetworkName(), name);
    }
}

TEST_F(HalvornAnalyticsTest, RequestsOutliveTheBootSceneAndAreOnlyLogged) {
    m_Http.On("/visit").Answer(200, "thanks").After(0.5);
    m_Http.On("/action").Answer(500);
    Client().SendVisit();
    Client().SendPayment(1, 1, "USD");
    // Drops what sending has logged, so that only the outcomes are compared below.
    TakeLog(LogType::Info);

    Service<Scenes>().Unload("boot");
    RunSeconds(1);
    // The refused payment is logged first, though it was sent second, because the visit's answer
    // takes half a second.
    EXPECT_THAT(TakeLog(LogType::Info), ElementsAre(StartsWith("Failed: "), "Success: thanks"));
    EXPECT_EQ(m_Http.requests.size(), 2u);
}

TEST_F(HalvornAnalyticsTest, WithoutAnAddressNothingLeavesTheMachine) {
    // The address is cleared after the boot, so the client has to heed the setting as it stands
    // when it sends.
    ServicesConfig::Current().analyticsUrl.clear();
    Client().SendVisit();
    EXPECT_THAT(m_Http.requests, IsEmpty());
}

}  // namespace
}  // namespace quoffles
