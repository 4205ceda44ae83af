/*
 * Publishes content bundles on the server and fetches them over HTTP, by way of the catalogue and
 * in numbered parts. One test checks labels, digests and part numbers across a restart; the other
 * replaces a bundle while four clients are reading it.
 */
#include <atomic>
#include <thread>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "server/content/content_bundles.h"
#include "tests/server/server_test.h"

namespace quoffles::server {
namespace {

TEST_F(ServerTest, ABundleIsListedWithItsDigestAndHandedOutInParts) {
    EXPECT_EQ(Send(GetText("/content/catalogue")).body, R"({"bundles":[]})");

    // Two full parts and 10 bytes make three parts, the last of which holds nine times a and the
    // z.
    std::string bundle(ContentBundles::kPartSize * 2 + 10, 'a');
    bundle.back() = 'z';
    m_Server->SetContentBundle("Icon", bundle);
    m_Server->SetContentBundle("Music", "tune");
    Restart();
    const Json catalogue = Json::Parse(Send(GetText("/content/catalogue")).body);
    const Json& icon = catalogue["bundles"].AsArray().at(0);
    EXPECT_EQ(icon["label"], "Icon");
    EXPECT_EQ(icon["version"], ToHex(Md5(bundle)));
    EXPECT_EQ(icon["size"].AsInt64(), static_cast<std::int64_t>(bundle.size()));
    EXPECT_EQ(icon["parts"], 3);
    EXPECT_EQ(catalogue["bundles"].AsArray().at(1)["label"], "Music");

    EXPECT_EQ(Send(GetText("/content/part?label=Icon&index=2")).body, "aaaaaaaaaz");
    EXPECT_EQ(Send(GetText("/content/part?label=Icon&index=0")).body.size(), ContentBundles::kPartSize);
    // In turn: past the end, no index, negative, not a plain number, an unknown label, a label
    // that is a path, no label.
    for (const char* bad : {"label=Icon&index=3", "label=Icon", "label=Icon&index=-1", "label=Icon&index=1e3",
                            "label=Image&index=0", "label=..%2Fgame&index=0", "index=0"}) {
        EXPECT_EQ(Send(GetText(fmt::format("/content/part?{}", bad))).status, 404) << bad;
    }

    // Setting an empty bundle takes its label out of the catalogue.
    m_Server->SetContentBundle("Music", "");
    EXPECT_EQ(Json::Parse(Send(GetText("/content/catalogue")).body)["bundles"].AsArray().size(), 1);
    EXPECT_THROW(m_Server->SetContentBundle("../secret", "x"), std::invalid_argument);
}

TEST_F(ServerTest, APartIsWholeWhileItsBundleIsReplaced) {
    // Both versions fill exactly one part and share no character, so a mixture of them equals
    // neither.
    const std::string first(ContentBundles::kPartSize, '1'), second(ContentBundles::kPartSize, '2');
    m_Server->SetContentBundle("Image", first);
    std::vector<std::thread> clients;
    clients.reserve(4);
    std::atomic<int> torn = 0;
    for (int i = 0; i < 4; ++i) {
        clients.emplace_back([&] {
            for (int j = 0; j < 10; ++j) {
                const std::string part = Send(GetText("/content/part?label=Image&index=0")).body;
                if (part != first && part != second) ++torn;
            }
        });
    }
    for (int j = 0; j < 10; ++j) m_Server->SetContentBundle("Image", j % 2 ? first : second);
    // The clients hold references to this test's locals, so they must be joined before it ends and
    // before torn is judged.
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace quoffles::server
