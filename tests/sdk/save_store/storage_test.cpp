/*
 * Drives the store as a whole: which set it starts with, how saves are queued for the backend, and
 * how a backend or admin image takes the place of the current set. Local sets and scripted replies
 * have to be in place before Initialize, which makes the store choose. Listener records the
 * callbacks in order and SentSaves reads back what went out, so most checks compare these lists
 * and the content of Current().
 */
#include "sdk/facade/ports.h"
#include "sdk/settings/services_config.h"
#include "tests/sdk/save_store/save_store_test.h"

namespace quoffles {
namespace {

using CVStorage::FilesystemAdmin;
using CVStorage::IStorageListener;
using CVStorage::Storage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public Object, public IStorageListener {
public:
    std::vector<std::string> calls;
    std::function<void()> onNeedToSync;

    void InitializationSuccess() override { calls.push_back("success"); }
    void InitializationFailed(ErrorCode code) override {
        calls.push_back("failed " + std::to_string(static_cast<int>(code)));
    }
    void NeedToSync() override {
        calls.push_back("sync");
        if (onNeedToSync) onNeedToSync();
    }
    void CurrentFSChanged() override { calls.push_back("changed"); }
};

class StorageTest : public SaveStoreTest {
protected:
    static Json BackendSave(std::string_view id, std::int64_t progress, const Bytes& image) {
        return Json::Object{{"_id", Guid::Parse(id)},
                            {"device_id", Corvane::DeviceId()},
                            {"progress", progress},
                            {"version", 1},
                            {"data", Blob{image}}};
    }

    void AnswerLoad(Json reply) {
        // The handler runs after this method has returned, so it holds its own copy of the reply.
        m_Http.On("/games/load").Answer([reply](const HttpRequest&) { return Signed(reply); });
    }

    void Initialize() {
        Storage::Instance().InitializeAsync(Handle<IStorageListener>(m_Listener, m_Listener));
        RunFrames(3);
    }

    static CVStorage::FilesystemBase& Current() { return *Storage::Instance().CurrentFS(); }

    /// What the saves sent so far carried, as "progress" or "progress!" for a forced one.
    std::vector<std::string> SentSaves() const {
        std::vector<std::string> saves;
        for (const HttpRequest& request : m_Http.requests) {
            // Saves share the request list with other calls such as /hello, so they are picked out
            // by the end of the URL. A forced save with progress 2 reads "2!".
            if (!request.url.ends_with("/games/save")) continue;
            const Json body = BodyOf(request);
            saves.push_back(std::to_string(body["progress"].AsInt()) + (body["force"].AsBool() ? "!" : ""));
        }
        return saves;
    }

    static void Save(CVStorage::FilesystemBase& fs, std::int64_t progress, bool force = false) {
        fs.Begin();
        // Writing over content that came from an image and hasn't been loaded halts the store, so
        // such a set needs a Content call first.
        fs.Create("f")->Write(std::to_string(progress));
        fs.End(progress, force);
    }

    Listener m_Listener;
};

struct Choice {
    std::int64_t localProgress;
    const char* kept;
};

class StorageChoiceTest : public StorageTest, public testing::WithParamInterface<Choice> {};

// Both sides hold set kA. At 12 the device is ahead of the backend's 10 and keeps its own; at 10
// they are level and the backend's is taken.
TEST_P(StorageChoiceTest, TheBackendsSaveWinsUnlessTheDeviceHoldsTheSameSetFurther) {
    WriteSet(Meta(std::string(kA), "", GetParam().localProgress), "local");
    AnswerLoad(Json::Object{{"game", BackendSave(kA, 10, Image({{"f", "backend"}}))}});
    StartWithSession();
    Initialize();
    EXPECT_THAT(m_Listener.calls, ElementsAre("success"));
    EXPECT_EQ(Content(Current()), GetParam().kept);
    EXPECT_EQ(Storage::Instance().CurrentFileSetId(), kA);
}

INSTANTIATE_TEST_SUITE_P(Progress, StorageChoiceTest,
                         testing::Values(Choice{12, "local"}, Choice{10, "backend"}));

TEST_F(StorageTest, WithoutABackendSaveTheFurthestLocalSetIsTaken) {
    WriteSet(Meta(std::string(kA), "", 3), "A");
    WriteSet(Meta(std::string(kB), "", 4), "B");
    AnswerLoad(Json::Object{});
    StartWithSession();
    Initialize();
    EXPECT_EQ(Content(Current()), "B");
}

TEST_F(StorageTest, ABackendThatRefusesOrSendsAMalformedSaveLeavesTheLocalChoice) {
    WriteSet(Meta(std::string(kA), "", 3), "A");
    m_Http.On("/games/load").Answer(400, "refused");
    StartWithSession();
    Initialize();
    EXPECT_EQ(Content(Current()), "A");
    EXPECT_THAT(TakeLog(LogType::Info), Contains("failed to load data from server"));

    Relaunch();
    UseTheBackend();
    // The image announces five files and ends there, so it can't be parsed. The explicit length 4
    // keeps the zero bytes, which would otherwise end the string. Set kB isn't on the device, so
    // it is the failed parse that keeps A in place.
    AnswerLoad(Json::Object{{"game", BackendSave(kB, 1, Bytes("\x05\0\0\0", 4))}});
    StartWithSession();
    Initialize();
    EXPECT_EQ(Content(Current()), "A");
    EXPECT_THAT(TakeErrorReports(), Contains(testing::HasSubstr("[Filesystem] invalid data from server")));
    // The listener belongs to the fixture and lives through the relaunch, so it holds one success
    // from each start.
    EXPECT_THAT(m_Listener.calls, ElementsAre("success", "success"));
}

TEST_F(StorageTest, AStartWithoutABackendTakesTheLocalChoice) {
    ServicesConfig::Current().backendUrl.clear();
    StartSdk();
    Initialize();
    EXPECT_THAT(m_Listener.calls, ElementsAre("success"));
    EXPECT_EQ(Current().FileCount(), 0);
}

TEST_F(StorageTest, AHaltedStoreRefusesToStartAndAsksNothing) {
    StartWithSession();
    // The last argument halts the store. Initialize then fails before it asks for a save, so
    // /hello from the session start is the sole request.
    Storage::LogError("broken", "", true);
    Initialize();
    EXPECT_THAT(m_Listener.calls, ElementsAre("failed 0"));
    EXPECT_THAT(SentPaths(), ElementsAre("/hello"));
    EXPECT_FALSE(Corvane::AdminSaveLoadProxy());
    TakeLog(LogType::Error);
}

TEST_F(StorageTest, OneSaveIsInFlightAndTheNewestWaitsBehindIt) {
    m_Http.On("/games/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); }).After(1);
    StartWithSession();
    Filesystem fs(Meta(std::string(kA), "", 0));
    // Save 1 goes out and its answer takes a second. 2 waits, 3 takes its place and 4 takes that
    // of 3, which leaves two pending: 1 in flight and 4 waiting.
    for (int progress = 1; progress <= 4; ++progress) Save(fs, progress);
    EXPECT_EQ(fs.PendingSaves(), 2);

    RunSeconds(3);
    EXPECT_THAT(SentSaves(), ElementsAre("1", "4"));
    EXPECT_EQ(fs.PendingSaves(), 0);
}

TEST_F(StorageTest, AnUnforcedSaveNeverReplacesAWaitingForcedOne) {
    m_Http.On("/games/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); }).After(1);
    StartWithSession();
    Filesystem fs(Meta(std::string(kA), "", 0));
    Save(fs, 1);
    Save(fs, 2, true);
    Save(fs, 3);
    // The forced 2 keeps its place behind 1, so 3 queues after it and is then replaced by 4. That
    // makes three pending: 1, 2 and 4.
    Save(fs, 4);
    EXPECT_EQ(fs.PendingSaves(), 3);

    RunSeconds(5);
    EXPECT_THAT(SentSaves(), ElementsAre("1", "2!", "4"));
}

TEST_F(StorageTest, ARefusedSaveIsDroppedAndOneThatFoundNoNetworkIsSentAgain) {
    m_Http.On("/games/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); });
    // This reply is used once and comes before the standing one, which answers later requests.
    m_Http.On("/games/save").Answer(400, "refused").Times(1);
    StartWithSession();
    Filesystem fs(Meta(std::string(kA), "", 0));
    Save(fs, 1);
    RunFrames(3);
    EXPECT_THAT(SentSaves(), ElementsAre("1"));
    EXPECT_EQ(fs.PendingSaves(), 0);

    m_Http.On("/games/save").Fail().Times(1);
    Save(fs, 2);
    RunFrames(3);
    // The refusal ended save 1, but here no answer came, so save 2 stays pending and goes out
    // again within 1.5 seconds.
    EXPECT_EQ(fs.PendingSaves(), 1);
    RunSeconds(1.5);
    EXPECT_THAT(SentSaves(), ElementsAre("1", "2", "2"));
    EXPECT_EQ(fs.PendingSaves(), 0);
}

TEST_F(StorageTest, ABackendThatAnswersWithAnotherSaveSwitchesTheStoreToIt) {
    AnswerLoad(Json::Object{});
    m_Http.On("/games/save")
        .Answer([](const HttpRequest&) {
            return Signed(Json::Object{{"game", BackendSave(kB, 20, Image({{"f", "theirs"}}))}});
        })
        .After(1);
    StartWithSession();
    Initialize();
    Save(Current(), 1);
    // This save waits behind the first. The reply to the first replaces the set and the waiting
    // save is dropped, so progress 2 is not sent.
    Save(Current(), 2);
    RunSeconds(3);

    EXPECT_THAT(m_Listener.calls, ElementsAre("success", "changed"));
    // Reading "f" here also loads it, which the save of 21 below needs.
    EXPECT_EQ(Content(Current()), "theirs");
    EXPECT_EQ(Current().Progress(), 20);
    EXPECT_THAT(SentSaves(), ElementsAre("1"));

    // The new set reaches the device at its first save.
    Save(Current(), 21);
    EXPECT_TRUE(m_Files.Exists(PathOf(std::string(kB) + ".data")));
}

TEST_F(StorageTest, TheAdminGetsTheNextSavedImageOnce) {
    AnswerLoad(Json::Object{});
    StartWithSession();
    Initialize();
    m_Listener.onNeedToSync = [] {
        Current().Begin();
        Current().End(std::nullopt, true);
    };
    std::vector<Bytes> images;
    // GetSaveData calls NeedToSync before it returns, and the forced End there saves the still
    // empty set though nothing changed. The callback gets that image and not the one from the save
    // of 5 that follows.
    Corvane::AdminSaveLoadProxy()->GetSaveData([&](Bytes image) { images.push_back(std::move(image)); });
    Save(Current(), 5);
    EXPECT_THAT(images, ElementsAre(Image({})));
    EXPECT_THAT(m_Listener.calls, ElementsAre("success", "sync"));
}

TEST_F(StorageTest, AnAdminsImageIsReadOnlyAndAMalformedOneChangesNothing) {
    AnswerLoad(Json::Object{});
    StartWithSession();
    Initialize();
    const auto& proxy = Corvane::AdminSaveLoadProxy();
    proxy->LoadSaveData(Bytes("\x09\0\0\0", 4));
    EXPECT_THAT(m_Listener.calls, ElementsAre("success"));
    TakeLog(LogType::Error);

    proxy->LoadSaveData(Image({{"f", "admin's"}}));
    EXPECT_THAT(m_Listener.calls, ElementsAre("success", "changed"));
    ASSERT_TRUE(dynamic_cast<FilesystemAdmin*>(Storage::Instance().CurrentFS()));
    EXPECT_EQ(Current().meta().DeviceId, "<fake device id>");
    EXPECT_EQ(Content(Current()), "admin's");

    // The admin's set takes the write in memory, but nothing goes to the backend or the device,
    // even after two seconds.
    Save(Current(), 9);
    RunSeconds(2);
    EXPECT_EQ(Content(Current()), "9");
    EXPECT_THAT(SentSaves(), IsEmpty());
    EXPECT_THAT(m_Files.List(Filesystem::DirectoryFullPath()), IsEmpty());
}

TEST_F(StorageTest, AnAdminsImageLoadedWhileASaveWaitsLetsThePlayersSaveReachTheBackend) {
    AnswerLoad(Json::Object{});
    m_Http.On("/games/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); }).After(1);
    StartWithSession();
    Initialize();
    Save(Current(), 1);
    Save(Current(), 2);
    // The player's set is no longer the current one, yet its waiting save still goes out once save
    // 1 is answered.
    Corvane::AdminSaveLoadProxy()->LoadSaveData(Image({{"f", "admin's"}}));
    EXPECT_EQ(Content(Current()), "admin's");
    RunSeconds(3);
    EXPECT_THAT(SentSaves(), ElementsAre("1", "2"));
}

TEST_F(StorageTest, AResetEmptiesTheCurrentSetAndSavesItEverywhere) {
    m_Http.On("/games/save").Answer([](const HttpRequest&) { return Signed(Json::Object{}); });
    AnswerLoad(Json::Object{});
    StartWithSession();
    Initialize();
    Save(Current(), 5);
    Storage::Instance().ResetCurrentFS();
    RunFrames(3);
    EXPECT_EQ(Current().FileCount(), 0);
    EXPECT_EQ(Current().Progress(), 0);
    EXPECT_THAT(SentSaves(), ElementsAre("5", "0!"));
    EXPECT_THAT(m_Listener.calls, ElementsAre("success", "changed"));
    // The limit is -1 because a set is taken by id when its progress is greater, and this one has
    // 0. "f" is gone from the device too.
    EXPECT_EQ(Content(*Filesystem::TryCreateWithId(Current().ID(), -1)), "<none>");
}

}  // namespace
}  // namespace quoffles
