#include "sdk/facade/corvane.h"

#include "engine/base/port.h"
#include "engine/data/encoding.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "sdk/facade/game_services.h"
#include "sdk/facade/guid_ext.h"
#include "sdk/facade/ports.h"
#include "sdk/sdk.h"
#include "sdk/settings/corvane_constants.h"
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for every service that joins the facade, and notes what happens in one list.
class CorvaneTest : public SdkTest,
                    public BackendPort,
                    public PurchasingPort,
                    public AdvertisementPort,
                    public SaveStorePort {
protected:
    CorvaneTest() : SdkTest(Start::ByTheTest) {
        ProvidePorts();
        Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
            const bool isProfile = record.type == AnalyticsRecord::Type::Profile;
            Note(isProfile ? record.values.front().first : record.name);
        });
    }

    void ProvidePorts() {
        Port<BackendPort>::Provide(*this);
        Port<PurchasingPort>::Provide(*this);
        Port<AdvertisementPort>::Provide(*this);
    }

    /// The SDK's own services provide the ports as they wake, before the facade starts; the test takes
    /// them back in between.
    void StartSdk() {
        AddSdk(Root());
        ProvidePorts();
        SdkTest::StartSdk();
    }

    void StartBackend() override { Note("hello"); }
    void SendSocialId(const std::string& id) override { Note("backend: " + id); }
    void StartPurchasing() override {
        if (m_StoreIsBroken) throw std::runtime_error("no store");
        Note("purchasing");
    }
    void StartAdvertisement() override { Note("ads"); }
    void SetAdvertisementPaused(bool paused) override { Note(paused ? "ads paused" : "ads resumed"); }
    std::string CurrentFileSetId() const override { return "set"; }

    void Note(std::string step) { m_Steps.push_back(std::move(step)); }
    std::vector<std::string> TakeSteps() { return std::exchange(m_Steps, {}); }

    Routine NoteTwice() {
        Note("routine");
        co_await Frames(1);
        Note("routine goes on");
    }

    bool m_StoreIsBroken = false;

private:
    std::vector<std::string> m_Steps;
};

TEST_F(CorvaneTest, StartsItsServicesInOrderAndThenTheDeferredCalls) {
    Corvane::SendEvent("first");
    Corvane::WhenInitialized([] { Corvane::SendEvent("second"); });
    Corvane::WhenInitialized(*this, [this] { Note("withdrawn"); }).Disconnect();
    Corvane::SendEvent("third");
    Corvane::SocialAuthenticate([this](bool) { Note("sign-in"); });
    AddSdk(Root());
    ProvidePorts();
    EXPECT_THAT(TakeSteps(), IsEmpty());
    EXPECT_EQ(Corvane::UUID(), "");

    RunFrames(2);
    Corvane::SendEvent("fourth");
    EXPECT_THAT(TakeSteps(), ElementsAre("sign-in", "hello", "attribution", "launch", "DEVICE_ID", "start",
                                         "purchasing", "ads", "first", "second", "third", "fourth"));
}

TEST_F(CorvaneTest, ServicesThatAreSwitchedOffAreLeftAlone) {
    CorvaneSettings::Replace({});
    StartSdk();
    Engine::Current().SetPaused(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("hello", "attribution", "launch", "DEVICE_ID", "start", "pause"));
}

TEST_F(CorvaneTest, AFailingStepStopsNoOther) {
    m_StoreIsBroken = true;
    Corvane::WhenInitialized([] { throw std::runtime_error("bad call"); });
    Corvane::SendEvent("sent");
    StartSdk();

    EXPECT_THAT(TakeSteps(), testing::IsSupersetOf({"ads", "sent"}));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("no store", "bad call"));
}

TEST_F(CorvaneTest, OutlivesItsSceneAndAdmitsNoSecond) {
    auto& scenes = Service<Scenes>();
    scenes.Register("first", AddSdk);
    Await(scenes.LoadSingle("first"));
    const Handle<Corvane> facade = Corvane::Instance();
    const std::string session = facade->SessionId();
    TakeSteps();

    Await(scenes.LoadSingle("first"));
    Handle<Node> second = Root().AddChild("second");
    second->Add<Corvane>();
    RunFrames();

    EXPECT_FALSE(second);
    EXPECT_EQ(Corvane::Instance(), facade);
    EXPECT_EQ(facade->SessionId(), session);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(CorvaneTest, TheInstallIdStaysAndTheSessionIdDoesNot) {
    StartSdk();
    const std::string install = Corvane::UUID();
    const std::string session = Corvane::Instance()->SessionId();
    EXPECT_THAT(install, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Service<Preferences>().GetString("UUID"), install);

    Relaunch();
    StartSdk();
    EXPECT_EQ(Corvane::UUID(), install);
    EXPECT_NE(Corvane::Instance()->SessionId(), session);
}

TEST_F(CorvaneTest, TheDevelopmentServerIsChosenOnWaking) {
    ServicesConfig::Current().backendUrl = "https://live";
    ServicesConfig::Current().backendDevelUrl = "https://devel";
    StartSdk();
    Service<Preferences>().SetInt(CorvaneConstants::kUseDevelServer, 0);
    EXPECT_EQ(Corvane::Instance()->BackendAddress(), "https://live");

    Relaunch();
    ServicesConfig::Current().backendUrl = "https://live";
    StartSdk();
    EXPECT_EQ(Corvane::Instance()->BackendAddress(), "https://live");
    ServicesConfig::Current().backendDevelUrl = "https://devel";
    EXPECT_EQ(Corvane::Instance()->BackendAddress(), "https://devel");
}

TEST_F(CorvaneTest, SignInNeedsAConfiguredPlayerAndReportsTheIdOnce) {
    StartSdk();
    TakeSteps();
    const auto signIn = [this] {
        Corvane::SocialAuthenticate([this](bool success) { Note(success ? "in" : "refused"); });
    };

    signIn();
    EXPECT_FALSE(Service<GameServices>().IsAuthenticated());

    ServicesConfig::Current().gameServicesId = "g1";
    ServicesConfig::Current().gameServicesName = "Ann";
    signIn();
    signIn();
    EXPECT_THAT(TakeSteps(), ElementsAre("refused", "backend: g1", "USER_ID", "in", "in"));
    EXPECT_EQ(Corvane::Instance()->SocialId(), "g1");
    EXPECT_EQ(Service<GameServices>().UserName(), "Ann");
}

TEST_F(CorvaneTest, ALongPauseBeginsANewAnalyticsSession) {
    StartSdk();
    TakeSteps();
    for (const int seconds : {10, 11}) {
        Engine::Current().SetPaused(true);
        m_Device.Skip(seconds);
        Engine::Current().SetPaused(false);
    }
    EXPECT_THAT(TakeSteps(), ElementsAre("ads paused", "pause", "ads resumed", "resume",  //
                                         "ads paused", "pause", "ads resumed", "start"));
}

TEST_F(CorvaneTest, BringsWorkFromOtherThreadsToTheMainOne) {
    StartSdk();
    TakeSteps();
    Corvane& facade = *Corvane::Instance();
    std::thread([&] {
        EXPECT_FALSE(facade.IsMainThread());
        facade.StartInMainThread([] { throw std::runtime_error("bad action"); });
        facade.StartInMainThread([&] {
            Note(facade.IsMainThread() ? "action" : "wrong thread");
            facade.StartInMainThread([this] { Note("later"); });
        });
        facade.StartRoutineInMainThread([this] { return NoteTwice(); });
    }).join();

    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("routine", /* the report of the failure */ "", "action"));
    RunFrames(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("later", "routine goes on"));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("bad action"));
}

TEST_F(CorvaneTest, CallsDeferredOnAnotherThreadRunOnTheMainOne) {
    AddSdk(Root());
    std::vector<std::string> calls;
    const auto note = [&](std::string call) {
        return [&, call] { calls.push_back(Corvane::Instance()->IsMainThread() ? call : "wrong thread"); };
    };
    std::thread([&] {
        Corvane::OnAdminActivated(note("admin"));
        Corvane::WhenInitialized(note("early"));
    }).join();
    RunFrames();
    std::thread([&] { Corvane::WhenInitialized(note("late")); }).join();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("early", "late"));

    Corvane::SetAdmin(true);
    EXPECT_THAT(calls, ElementsAre("early", "late", "admin"));
}

TEST_F(CorvaneTest, TheSupportIdCountsCharacters) {
    m_Device.id = "abc";
    EXPECT_EQ(Corvane::SupportID(), "3:abc###");

    Service<Preferences>().SetString("UUID", "xy");
    Port<SaveStorePort>::Provide(*this);
    Corvane::SetSocialId("ёж");
    StartSdk();
    EXPECT_EQ(Corvane::SupportID(), "3:abc#2:ёж#2:xy#3:set");
}

TEST_F(CorvaneTest, TheSupportMailLeavesNoPlaceholder) {
    Corvane::SendSupportEmail("a@b");
    EXPECT_THAT(m_Device.openedUrls, ElementsAre(testing::Not(testing::HasSubstr("__"))));

    Relaunch();
    m_Shipped.Put("content/lang/en/support.json",
                  R"({"user_feedback_subject": "Hi & bye", "user_feedback_body":
        "__DEVICE__|__DEVICE_ID__|__APP_VERSION__|__SOCIAL_ID__|__GAME_ID__|__PROFILE_ID__"})");
    Corvane::SetSocialId("g1");
    StartSdk();
    Corvane::SendSupportMessage("a@b");
    const std::string body = fmt::format("Simulated device (Linux)|{}|{}|g1||{}", m_Device.id,
                                         Corvane::ApplicationVersion(), Corvane::UUID());
    EXPECT_EQ(m_Device.openedUrls.back(), "mailto:a%40b?subject=Hi%20%26%20bye&body=" + EscapeUrl(body));
}

TEST(GuidExtTest, WritesTheBytesAsStored) {
    EXPECT_EQ(GuidExt::Stringify(Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")),
              "33221100-5544-7766-8899-aabbccddeeff");
}

}  // namespace
}  // namespace quoffles
