#include "engine/net/http_load_operation.h"
#include "engine/net/http_sprite_loader.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using LoadOperationTest = EngineTest;
using LengthLoad = HTTPLoadOperation<std::size_t, std::string>;

std::string KeepText(ByteView body) {
    return std::string(body);
}

template <class Operation>
Routine WaitFor(Operation* operation) {
    co_await *operation;
}

TEST_F(LoadOperationTest, AnImmediateOneLetsARoutineGoStraightOn) {
    ImmediateLoadOperation<int> operation(5);
    EXPECT_TRUE(TaskGroup().Start(WaitFor(&operation)).Succeeded());
    EXPECT_EQ(operation.Data(), 5);
    EXPECT_FALSE(operation.IsError());
}

TEST_F(LoadOperationTest, SendsAtOnceAndExtractsOnce) {
    m_Http.On().Answer(200, "abc").After(1);
    int extractions = 0;
    LengthLoad load("https://a/b", KeepText,
                    [&](const std::string& text) { return ++extractions * text.size(); });
    EXPECT_EQ(m_Http.requests.at(0).url, "https://a/b");
    RunSeconds(0.9);
    EXPECT_TRUE(load.KeepWaiting());

    RunSeconds(1);
    EXPECT_EQ(extractions, 0);
    Await(WaitFor(&load));
    load.Dispose();
    Await(WaitFor(&load));
    EXPECT_EQ(load.Data(), 3u);
    EXPECT_FALSE(load.IsError());
}

TEST_F(LoadOperationTest, RefusesMissingFunctionsTheHandlerFirst) {
    EXPECT_THAT([] { LengthLoad("u", nullptr, nullptr); },
                ThrowsMessage<std::invalid_argument>(StrEq("HTTPLoadOperation: handler can't be null")));
    EXPECT_THAT([] { LengthLoad("u", KeepText, nullptr); },
                ThrowsMessage<std::invalid_argument>(StrEq("HTTPLoadOperation: extractor can't be null")));
    EXPECT_TRUE(m_Http.requests.empty());
}

TEST_F(LoadOperationTest, DisposingAbortsTheRequest) {
    m_Http.On().StaySilent();
    LengthLoad load("u", KeepText, [](const std::string& text) { return text.size(); });
    EXPECT_EQ(m_Http.PendingCount(), 1);
    load.Dispose();
    EXPECT_EQ(m_Http.PendingCount(), 0);
    EXPECT_FALSE(load.KeepWaiting());
    EXPECT_TRUE(load.IsError());
}

TEST_F(LoadOperationTest, DroppingOneCancelsThoseWhoWaitForIt) {
    m_Http.On().StaySilent();
    auto load = HTTPSpriteLoader().LoadAsync("u");
    TaskGroup view;
    const Routine waiting = view.Start(WaitFor(load.get()));
    load.reset();
    EXPECT_THROW(Await(waiting), TaskCancelled);
}

TEST_F(LoadOperationTest, LoadsASpriteOrEndsInAnError) {
    const std::string png = Bitmap({50, 20}).EncodePng();
    m_Http.On("good").Answer(200, png);
    m_Http.On("missing").Answer(404, png);
    m_Http.On("garbage").Answer(200, "no picture");

    const auto good = HTTPSpriteLoader().LoadAsync("good");
    Await(WaitFor(good.get()));
    EXPECT_EQ(good->Data().value()->size, Vec2(0.5f, 0.2f));
    EXPECT_EQ(good->Data().value()->pivot, Vec2(0.5f));

    for (const char* url : {"missing", "garbage", "offline"}) {
        const auto bad = HTTPSpriteLoader().LoadAsync(url);
        Await(WaitFor(bad.get()));
        EXPECT_TRUE(bad->IsError()) << url;
        EXPECT_FALSE(bad->Data()) << url;
    }
}

}  // namespace
}  // namespace quoffles
