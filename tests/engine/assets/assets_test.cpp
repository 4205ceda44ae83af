/*
 * Loads sprites, clips, texts and templates through the asset service and checks what is found,
 * refused, decoded and freed. The tests alter the shipped files through m_Shipped, in the
 * catalogue's case before asking for the service, because a bad catalogue fails that very request.
 * Loads are either awaited on the spot or started in a task group, which lets a test cancel them,
 * change quality or relaunch while they are pending.
 */
#include "engine/assets/assets.h"

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class AssetsTest : public EngineTest {
protected:
    // Turns on decoding ahead, as for a host that paints. Without it a load succeeds but leaves
    // the texture without pixels.
    static Assets& Painted() {
        Service<Assets>().SetDecodingAhead(true);
        return Service<Assets>();
    }

    TaskGroup m_Tasks;
};

TEST_F(AssetsTest, EveryKindIsFoundByAddressAndByLabel) {
    m_Shipped.Put("content/notes/hello.txt", "Hello");
    Assets& assets = Service<Assets>();
    assets.RegisterTemplate("Logo", [](Node& node) { node.AddChild("Bar"); }, {"notes"});

    EXPECT_EQ(Await(assets.LoadSprite("bar")), assets.GetSprite("bar"));
    EXPECT_GT(Await(assets.LoadClip("SFX/button_click"))->seconds, 0);
    EXPECT_EQ(Await(assets.LoadText("notes/hello.txt")), "Hello");
    // A loading screen cannot wait a frame for its own template.
    const Task<NodeTemplate> logo = m_Tasks.Start(assets.LoadTemplate("Logo"));
    // Result is read with no frame in between, so the template's load must already be complete
    // when Start returns.
    EXPECT_TRUE(Root().AddChild("Logo", logo.Result()).Find("Bar"));

    // The label gathers both the template registered with it and the text in the folder of that
    // name.
    EXPECT_THAT(assets.WithLabel("notes"), ElementsAre("Logo", "notes/hello.txt"));
    EXPECT_THAT(assets.WithLabel("SFX"), Contains("SFX/button_click"));
    EXPECT_THAT(assets.WithLabel("Preload"), Contains("bar"));
    EXPECT_THAT(assets.WithLabel("../fonts"), IsEmpty());
    EXPECT_TRUE(assets.Has("notes/hello.txt") && assets.Has("Logo") && !assets.HasSprite("Logo"));
}

TEST_F(AssetsTest, AnAddressOfNothingOrOfAnotherKindIsRefused) {
    Assets& assets = Service<Assets>();
    EXPECT_THAT([&] { Await(assets.LoadSprite("unicorn")); },
                ThrowsMessage<AssetError>(HasSubstr("unicorn")));
    EXPECT_THROW(assets.GetSprite("SFX/button_click"), AssetError);
    EXPECT_THROW(assets.GetClip("bar"), AssetError);
    EXPECT_THROW(assets.GetTemplate("bar"), AssetError);
    // That file does exist among the shipped ones, so the refusal is about climbing out of the
    // content folder, not about a missing file.
    EXPECT_THROW(Await(assets.LoadText("../assets/catalogue.json")), AssetError);
    // An address already taken by a sprite cannot be given to a template.
    EXPECT_THROW(assets.RegisterTemplate("bar", [](Node&) {}), AssetError);
}

TEST_F(AssetsTest, ABrokenCatalogueGivesOneClearError) {
    const auto complaint = ThrowsMessage<AssetError>(HasSubstr("Cannot read the asset catalogue"));
    const Bytes good = m_Shipped.Read("assets/catalogue.json");
    // Edits a fresh copy, so that each damaged catalogue differs from the good one in a single
    // place.
    const auto with = [&](std::string_view from, std::string_view to) {
        return Bytes(good).replace(good.find(from), from.size(), to);
    };
    // In turn: cut off after 100 bytes, valid JSON with nothing in it, a page file renamed to
    // "-gone.png", and a first onPageAt entry that now starts with 9999. All must give the same
    // complaint.
    for (const Bytes& bad : {good.substr(0, 100), Bytes("{}"), with("-low.png", "-gone.png"),
                             with("\"onPageAt\":[", "\"onPageAt\":[9999")}) {
        m_Shipped.Put("assets/catalogue.json", bad);
        EXPECT_THAT([] { Service<Assets>(); }, complaint);
    }
    m_Shipped.Hide("assets/catalogue.json");
    EXPECT_THAT([] { Service<Assets>(); }, complaint);
}

TEST_F(AssetsTest, TexturesAreDecodedOnlyForAHostThatPaintsAndOnlyOnce) {
    const TexturePtr texture = Await(Service<Assets>().LoadSprite("bar"))->texture;
    EXPECT_FALSE(texture->HasPixels());

    Await(Painted().LoadLabel("Preload"));
    EXPECT_TRUE(texture->HasPixels());

    // The changes are taken first, as a host would before it lets the pixels go. The next load
    // must then succeed at once without decoding the picture again.
    texture->TakeChanged();
    texture->DropPixels();
    EXPECT_TRUE(m_Tasks.Start(Painted().LoadSprite("bar")).Succeeded());
    EXPECT_FALSE(texture->HasPixels());
}

TEST_F(AssetsTest, ADecodingOutlivesItsFirstAwaiterButNotTheEngine) {
    const Task<SpritePtr> first = m_Tasks.Start(Painted().LoadSprite("bar"));
    const Task<SpritePtr> second = m_Tasks.Start(Painted().LoadSprite("card"));
    // The first awaiter gives up while the second still waits; the second must get its pixels all
    // the same.
    first.Cancel();
    EXPECT_TRUE(Await(second)->texture->HasPixels());

    const Task<SpritePtr> pending = m_Tasks.Start(Painted().LoadSprite("tree"));
    Relaunch();
    EXPECT_FALSE(pending.Succeeded());
}

TEST_F(AssetsTest, AChangeOfQualityDuringALoadWins) {
    const Vec2i high = Painted().GetSprite("bar")->texture->Size();
    // The load begins at high quality and the change comes before it is awaited. The pixels must
    // come out at half the high size, and the overtaken decoding must not be logged as an error.
    const Task<SpritePtr> load = m_Tasks.Start(Painted().LoadSprite("bar"));
    Painted().SetQuality(Quality::Low);
    EXPECT_EQ(Await(load)->texture->Pixels().Size(), high / 2);
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(AssetsTest, ADamagedPageFailsItsLoads) {
    // Four bytes are only the start of a PNG signature, so decoding has to fail. The error should
    // name the page's file.
    for (const auto& page : Catalogue::Read(m_Shipped).pages) m_Shipped.Put(page.high.file, "\x89PNG");
    EXPECT_THAT([] { Await(Painted().LoadLabel("ui")); },
                ThrowsMessage<AssetError>(HasSubstr("atlases/ui-")));
}

TEST_F(AssetsTest, ReleasingFreesOnlyTheTexturesThatNobodyUses) {
    Assets& assets = Service<Assets>();
    const SpritePtr bar = assets.GetSprite("bar");
    // A handle does not keep the texture alive, whereas the SpritePtr above keeps the one for
    // "bar". Only the board may therefore be freed, and asking for "tree" again must supply a
    // texture anew.
    const Handle<Texture> board = assets.GetSprite("tree")->texture.get();
    EXPECT_TRUE(board);

    assets.ReleaseUnused();
    EXPECT_FALSE(board);
    EXPECT_EQ(assets.GetSprite("bar"), bar);
    EXPECT_TRUE(assets.GetSprite("tree")->texture);
}

}  // namespace
}  // namespace quoffles
