/*
 * Bakes small sets of sources with the real quoffles-bake and checks what comes out: sprites,
 * sounds and clips as the game reads them, files on disk, and the text the baker prints. A test
 * puts sources into its temporary folder, calls Bake, then Baked to start the engine on the
 * result. Cache and output stay between the bakes of a test, and the tests of changes and failures
 * rest on that. Two scales recur: 100 units of a drawing make 1 in the game, where y runs upward,
 * and at high quality a unit is two texels.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "board/animation/import_level_data.h"
#include "engine/assets/assets.h"
#include "engine/platform/disk_files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace quoffles {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr const char* kSquare = "<rect width='10' height='10' fill='red'/>";

// Uses single quotes for its own attributes, so that a script can hold the result as a Python
// string in double quotes.
std::string Svg(std::string_view attributes, std::string_view body = kSquare) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body);
}

std::string ScriptThatWrites(std::string_view file, std::string_view expression) {
    return fmt::format("import os\nopen(os.environ['QUOFFLES_BAKE_DIR'] + '/{}', 'w').write({})\n", file,
                       expression);
}

/// Half a second, at one level throughout.
std::string Wave(std::int16_t level) {
    // An int gives four bytes and a Short two, so the type of each number sets the width of its
    // field. The bytes come in memory order, which has to be little-endian for a WAV file.
    const auto bytesOf = [](auto... numbers) {
        return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
    };
    using Short = std::int16_t;
    // 4000 samples of 2 bytes are 8000 bytes of sound, and at 8000 samples a second last 0.5 s.
    // The first size, 8036, counts what follows it: those 8000 and 36 of headers.
    std::string file = "RIFF" + bytesOf(8036) + "WAVEfmt " +
                       bytesOf(16, Short{1}, Short{1}, 8000, 16000, Short{2}, Short{16}) + "data" +
                       bytesOf(8000);
    for (int i = 0; i < 4000; ++i) file += bytesOf(level);
    return file;
}

/// The texel at a point of the quad, or so many texels to the right of and below it.
Pixel TexelOf(const Sprite& sprite, Vec2 at, Vec2 offset = {}) {
    // `at` runs from 0 to 1, upward from the bottom left. The conversion to whole numbers drops
    // the fraction, so half a texel of offset steps from the very edge into the texel beside it.
    const Vec2i texel = sprite.TexCoord(at) * Vec2(sprite.texture->Size()) + offset;
    return sprite.texture->Pixels().At(texel.x, texel.y);
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 1e-4f;
}

/// Runs the real baker, and reads what it made as the game does.
class BakerTest : public EngineTest {
protected:
    /// What the baker prints.
    std::string Bake(bool succeeds = true, std::string_view flags = "") {
        const fs::path baker = fs::read_symlink("/proc/self/exe").parent_path() / "quoffles-bake";
        // Running inside the folder with relative paths makes complaints begin with "art/ui/...",
        // just as the tests write it. Errors go to the same log, and each bake overwrites the last
        // one.
        const std::string command =
            fmt::format("cd '{}' && '{}' --sources . --output assets --cache cache {} >log 2>&1",
                        m_Folder.Path(), baker.string(), flags);
        const int status = std::system(command.c_str());
        const std::string log = ReadDiskFile(m_Folder.Path("log"));
        EXPECT_EQ(status == 0, succeeds) << log;
        return log;
    }

    Assets& Baked() {
        Relaunch();
        Provide<ShippedFiles>(m_Folder.Path());
        return Service<Assets>();
    }

    void Put(std::string_view name, std::string_view bytes) const { m_Folder.Put(name, bytes); }

    TempFolder m_Folder;
};

TEST_F(BakerTest, ASpriteIsTrimmedButKeepsItsMeasuresAtBothQualities) {
    // Drawn are x 20 to 70 and y 40 to 160 of a box of 100 by 200. The pivot is a fraction from
    // the bottom left: 30 / 100 = 0.3 and (200 - 160) / 200 = 0.2.
    Put("art/board/post.svg", Svg("viewBox='0 0 100 200' data-pivot='30 160'",
                                  "<rect x='20' y='40' width='20' height='60' fill='red'/>"
                                  "<rect x='20' y='100' width='20' height='60' fill='blue'/>"
                                  "<rect x='40' y='150' width='30' height='10' opacity='0.3'/>"));
    Bake();
    Assets& assets = Baked();
    const SpritePtr post = assets.GetSprite("post");

    EXPECT_THAT(post->size, IsAt(1, 2));
    EXPECT_THAT(post->pivot, IsAt(0.3, 0.2));
    // Measured from the pivot, with one unit of margin: (20 - 30 - 1) / 100 = -0.11 on the left,
    // (70 - 30 + 1) / 100 = 0.41 on the right, and (160 - 40 + 1) / 100 = 1.21 at the top.
    EXPECT_THAT(post->Quad().min, IsAt(-0.11, -0.01));
    EXPECT_THAT(post->Quad().max, IsAt(0.41, 1.21));
    // Counter-clockwise, and without the shadow.
    EXPECT_THAT(post->outline,
                ElementsAre(ElementsAre(IsAt(-0.1, 0), IsAt(0.1, 0), IsAt(0.1, 1.2), IsAt(-0.1, 1.2))));

    // 50 by 120 units and the margin make 52 by 122. `post` is not fetched again, so a change of
    // quality has to reach sprites already handed out.
    for (const auto& [quality, density] : {std::pair(Quality::High, 2), std::pair(Quality::Low, 1)}) {
        assets.SetQuality(quality);
        EXPECT_THAT(post->region.Size() * Vec2(post->texture->Size()), IsAt(52 * density, 122 * density));
        EXPECT_EQ(TexelOf(*post, {0.2, 0.9}), kRed);
        EXPECT_EQ(TexelOf(*post, {0.2, 0.1}), kBlue);
        // Half a texel inside the left edge lies the margin: invisible, yet red, so that smoothing
        // at the edge mixes in no black.
        EXPECT_EQ(TexelOf(*post, {0, 0.9}, {0.5, 0}), (Pixel{255, 0, 0, 0})) << "a dark fringe";
    }
}

TEST_F(BakerTest, WithoutAViewBoxASpriteFitsItsDrawingAroundTheOrigin) {
    // The inner square is wound against the outer one, which leaves it open, and the small square
    // stands apart from the arch.
    Put("art/board/arch.svg", Svg("",
                                  "<path d='M-40 0V-90H40V0ZM-20-20H20V-70H-20Z'/>"
                                  "<rect x='60' y='-20' width='20' height='20'/>"));
    Put("art/board/mist.svg", Svg("data-outline='none'"));
    Put("art/board/wedge.svg", Svg("data-outline='0,0 0,10 10,10'"));
    Bake();
    Assets& assets = Baked();

    const SpritePtr arch = assets.GetSprite("arch");
    // The origin serves as pivot. Left is (-40 - 1) / 100 and top (90 + 1) / 100, as y -90 lies
    // above it.
    EXPECT_THAT(arch->Frame().min, IsAt(-0.41, -0.01));
    EXPECT_THAT(arch->Frame().max, IsAt(0.81, 0.91));
    EXPECT_THAT(arch->outline, SizeIs(2)) << "two patches, and no hole";
    EXPECT_THAT(assets.GetSprite("mist")->outline, IsEmpty());
    EXPECT_THAT(assets.GetSprite("wedge")->outline,
                ElementsAre(ElementsAre(IsAt(0, 0), IsAt(0, -0.1), IsAt(0.1, -0.1))));
}

TEST_F(BakerTest, SlicedAndTiledSpritesStayWholeAndHaveNoSeams) {
    const char* halves =
        "<rect width='20' height='30' fill='red'/><rect x='20' width='20' height='30' fill='blue'/>";
    Put("art/ui/panel.svg", Svg("viewBox='0 0 40 40' data-border='1 2 3 4'", halves));
    Put("art/ui/stripes.svg", Svg("viewBox='0 0 40 40' data-tile='x'", halves));
    Put("art/ui/labels.txt", "Preload\nIcon\n");
    Bake();
    Assets& assets = Baked();
    const SpritePtr panel = assets.GetSprite("panel");
    const SpritePtr stripes = assets.GetSprite("stripes");

    // The annotation goes left, top, right, bottom.
    EXPECT_EQ(panel->border, (SliceBorder{.left = 0.01f, .bottom = 0.04f, .right = 0.03f, .top = 0.02f}));
    // Neither is trimmed, although the halves leave the lowest 10 of 40 units empty: stretching
    // and repeating need the full frame.
    EXPECT_EQ(panel->Quad(), panel->Frame());
    EXPECT_EQ(stripes->Quad(), stripes->Frame());
    // Reads the texel just outside the left edge. The panel goes on with its own red there, the
    // tile with the blue of its right edge, which meets it when the picture repeats.
    EXPECT_EQ(TexelOf(*panel, {0, 0.5}, {-0.5, 0}), kRed);
    EXPECT_EQ(TexelOf(*stripes, {0, 0.5}, {-0.5, 0}), kBlue);
    EXPECT_EQ(panel->texture, stripes->texture);
    EXPECT_THAT(assets.WithLabel("Icon"), ElementsAre("panel", "stripes"));
}

TEST_F(BakerTest, AnAtlasThatOutgrowsAPageGetsAnother) {
    // Two strips crossing like this need 2060 units one way or the other to lie on one page, while
    // each alone needs 2040.
    Put("art/big/a.svg", Svg("viewBox='0 0 2040 20'", "<rect width='2040' height='20' fill='red'/>"));
    Put("art/big/b.svg", Svg("viewBox='0 0 20 2040'", "<rect width='20' height='2040' fill='blue'/>"));
    Bake();
    Assets& assets = Baked();
    EXPECT_NE(assets.GetSprite("a")->texture, assets.GetSprite("b")->texture);
    EXPECT_EQ(TexelOf(*assets.GetSprite("a"), {0.99, 0.5}), kRed);
    EXPECT_EQ(TexelOf(*assets.GetSprite("b"), {0.5, 0.01}), kBlue);
}

// An atlas of several pages keeps three bands apart: what lies flat, drawn in one band under all that stands;
// what stands at rest, which a valley shows most of the time; and what shows only while something works,
// grows or is finished. An atlas of one page stays whole.
TEST_F(BakerTest, AnAtlasOfSeveralPagesKeepsItsBandsOnPagesOfTheirOwn) {
    Put("art/big/a.svg", Svg("viewBox='0 0 2040 20'", "<rect width='2040' height='20' fill='red'/>"));
    Put("art/big/b.svg", Svg("viewBox='0 0 20 2040'", "<rect width='20' height='2040' fill='blue'/>"));
    // The small pictures share one drawing, so the baker can tell the bands apart only by name or
    // by at_rest.txt: "gate" is busy but "gate_ruins" at rest, "ga_tree" at rest but "ga_tree_2"
    // busy.
    const std::vector<std::string> flat{"stone_shadow", "house_ground", "ground_grass", "tl_planks",
                                        "seedbed_soil", "bench_sh1",    "bed_rim"};
    const std::vector<std::string> atRest{"stone", "gate_ruins", "ga_butterfly_0_1", "shed_body", "ga_tree"};
    const std::vector<std::string> busy{"gate",      "mill_sails_1",   "mill_work_0",    "mill_body",
                                        "ga_tree_2", "crop_pea_1",     "pear_tree_ripe", "flowerbed_roses_3",
                                        "gb_gift_2", "fair_balloons_a"};
    for (const auto* names : {&flat, &atRest, &busy}) {
        for (const std::string& name : *names)
            Put(fmt::format("art/big/{}.svg", name), Svg("viewBox='0 0 10 10'"));
    }
    // A building that the valley starts with finished.
    Put("art/big/at_rest.txt", "shed_body\n");
    for (const char* name : {"flag", "flag_shadow", "flag_work_0"})
        Put(fmt::format("art/small/{}.svg", name), Svg("viewBox='0 0 10 10'"));
    Bake();
    Assets& assets = Baked();
    const auto pageOf = [&](const std::string& name) { return assets.GetSprite(name)->texture; };
    const TexturePtr flatPage = pageOf(flat[0]);
    const TexturePtr busyPage = pageOf(busy[0]);
    for (const std::string& name : flat) EXPECT_EQ(pageOf(name), flatPage) << name;
    for (const std::string& name : busy) EXPECT_EQ(pageOf(name), busyPage) << name;
    for (const std::string& name : atRest) {
        EXPECT_NE(pageOf(name), flatPage) << name;
        EXPECT_NE(pageOf(name), busyPage) << name;
    }
    for (const char* name : {"a", "b"}) EXPECT_NE(pageOf(name), busyPage) << name;
    // One name of each band, yet one page, since this atlas is small.
    EXPECT_EQ(pageOf("flag"), pageOf("flag_shadow"));
    EXPECT_EQ(pageOf("flag"), pageOf("flag_work_0"));
}

// An atlas of icons, of which a screen shows a few, takes smaller pages, and a script's pictures share one.
TEST_F(BakerTest, AnAtlasCanTakeSmallerPagesThatKeepEachScriptTogether) {
    Put("art/icons/page_size.txt", "100\n");
    const auto writes = [](std::initializer_list<const char*> names) {
        std::string script = "import os\n";
        for (const char* name : names) {
            script +=
                fmt::format("open(os.environ['QUOFFLES_BAKE_DIR'] + '/{}.svg', 'w').write(\"{}\")\n", name,
                            Svg("viewBox='0 0 40 60'", "<rect width='40' height='60' fill='red'/>"));
        }
        return script;
    };
    // Side by side, two of these 40 by 60 pictures fit a page of 100; a third would take 120
    // either way. So a page holds two, and those have to be of one script.
    Put("art/icons/coins.py", writes({"coin", "coin_stack"}));
    Put("art/icons/gems.py", writes({"gem", "gem_pile"}));
    Put("art/icons/poster.svg", Svg("viewBox='0 0 300 200'", "<rect width='300' height='200' fill='blue'/>"));
    Bake();
    Assets& assets = Baked();
    const auto pageOf = [&](const char* name) { return assets.GetSprite(name)->texture; };
    EXPECT_EQ(pageOf("coin"), pageOf("coin_stack"));
    EXPECT_EQ(pageOf("gem"), pageOf("gem_pile"));
    EXPECT_NE(pageOf("coin"), pageOf("gem"));
    EXPECT_LE(pageOf("coin")->Size().x, 2 * 100);
    EXPECT_LE(pageOf("gem")->Size().y, 2 * 100);
    // Longer than a page: one of its own, as large as it needs.
    EXPECT_EQ(pageOf("poster")->Size(), 2 * Vec2i(304, 204));
    EXPECT_EQ(TexelOf(*assets.GetSprite("gem_pile"), {0.5, 0.5}), kRed);
}

TEST_F(BakerTest, OnlyWhatChangedIsRedoneAndWhatWasRemovedVanishes) {
    const std::string kit = fmt::format("SVG = \"{}\"\n", Svg("viewBox='0 0 12 12'"));
    Put("art/kit/pictures.py", kit);
    Put("art/board/made.py", "from kit.pictures import SVG\n" + ScriptThatWrites("made.svg", "SVG"));
    Put("art/ui/one.svg", Svg("viewBox='0 0 10 10'"));
    Put("art/ui/two.svg", Svg("viewBox='0 0 11 11'"));
    Put("audio/SFX/hum.wav", Wave(8000));
    // The one script is made.py, as the kit is only imported. The pictures are made, one and two;
    // the pages, one for board and one for ui.
    EXPECT_EQ(Bake(), "Baked 1 scripts, 3 pictures, 2 pages, 1 sounds\n");
    EXPECT_EQ(Baked().GetClip("SFX/hum")->seconds, 0.5);
    EXPECT_EQ(Bake(), "");

    Put("art/ui/two.svg", Svg("viewBox='0 0 20 20'"));
    EXPECT_EQ(Bake(), "Baked 0 scripts, 1 pictures, 1 pages, 0 sounds\n");
    Put("art/kit/pictures.py", kit + "# No picture changes.\n");
    // A script runs again when a module it imports changes, but as made.svg comes out the same,
    // nothing after it is redone.
    EXPECT_EQ(Bake(), "Baked 1 scripts, 0 pictures, 0 pages, 0 sounds\n");
    fs::remove_all(m_Folder.Path("assets"));
    // Scripts and pictures come from the cache; only what lay in the output folder is made again.
    EXPECT_EQ(Bake(), "Baked 0 scripts, 0 pictures, 2 pages, 1 sounds\n");

    fs::remove(m_Folder.Path("art/board/made.py"));
    fs::remove(m_Folder.Path("audio/SFX/hum.wav"));
    Bake();
    EXPECT_FALSE(Baked().Has("made"));
    EXPECT_THAT(ListDiskFiles(m_Folder.Path("assets/atlases")), SizeIs(2));
    EXPECT_THAT(ListDiskFiles(m_Folder.Path("assets/sounds")), IsEmpty());
}

TEST_F(BakerTest, ABadSourceIsNamedAndLeavesTheLastGoodBakeAlone) {
    // A row is one bad source and a piece of the complaint it must bring. Pictures share one space
    // of names across folders, so good.svg in ui clashes with the one in board. Of the sounds,
    // level 20 is under a thousandth of full scale, -32768 is its very end, and the torn one keeps
    // 100 of 8044 bytes.
    const struct {
        std::string file;
        std::string bytes;
        std::string complaint;
    } cases[] = {
        {"art/ui/good.svg", Svg(""), "is taken by art/board/good.svg"},
        {"art/ui/twin.py", ScriptThatWrites("good.svg", "'<svg/>'"), "is taken by art/board/good.svg"},
        {"art/ui/Loud.svg", Svg(""), "a name is made of"},
        {"art/stray.svg", Svg(""), "sub-folder"},
        {"art/ui/torn.svg", Svg("", "<g>"), "XML"},
        {"art/ui/blank.svg", Svg("", ""), "empty"},
        {"art/ui/huge.svg", Svg("viewBox='0 0 9000 10'"), "the limit is"},
        {"art/ui/typo.svg", Svg("data-piovt='1 2'"), "no such annotation"},
        {"art/ui/word.svg", Svg("data-pivot='1 two'"), "expected numbers"},
        {"art/ui/thick.svg", Svg("viewBox='0 0 10 10' data-border='5'"), "a middle"},
        {"art/ui/crash.py", "1 / 0", "ZeroDivisionError"},
        {"art/board/page_size.txt", "large", "the longest side of a page"},
        {"art/ui/idle.py", "", "wrote nothing"},
        {"audio/SFX/quiet.wav", Wave(20), "silent"},
        {"audio/SFX/loud.wav", Wave(-32768), "clips"},
        {"audio/SFX/torn.wav", Wave(8000).substr(0, 100), "cut short"},
    };
    Put("art/board/good.svg", Svg(""));
    Bake();
    for (const auto& [file, bytes, complaint] : cases) {
        Put(file, bytes);
        EXPECT_THAT(Bake(false), AllOf(testing::StartsWith(file), HasSubstr(complaint)));
        EXPECT_TRUE(Baked().Has("good")) << file;
        // Taken away again, or the next bake would still find this fault beside its own.
        fs::remove(m_Folder.Path(file));
    }
}

TEST_F(BakerTest, ContactSheetsShowTheChosenPictures) {
    Put("art/board/tree.svg", Svg(""));
    Put("art/ui/coin.svg", Svg(""));
    Bake(true, "--sheets sheets --guides");
    EXPECT_THAT(ListDiskFiles(m_Folder.Path("sheets")), ElementsAre("board-1.png", "ui-1.png"));

    Bake(true, "--sheets sheets --only coin");
    ASSERT_THAT(ListDiskFiles(m_Folder.Path("sheets")), ElementsAre("ui-1.png"));
    const Bitmap sheet = Bitmap::Decode(ReadDiskFile(m_Folder.Path("sheets/ui-1.png")));
    // A square of 10 units at two pixels each, drawn once and with hard edges, gives exactly 400
    // pixels of pure red.
    EXPECT_EQ(std::count(sheet.Data(),
                         sheet.Data() + static_cast<std::ptrdiff_t>(sheet.Size().x) * sheet.Size().y, kRed),
              20 * 20);
}

TEST_F(BakerTest, ClipsBecomeLibrariesThatTheGameReads) {
    Put("art/board/post.svg", Svg("viewBox='0 0 10 10'"));
    Put("art/board/flag.svg", Svg("viewBox='0 0 10 10'"));
    Put("art/board/post.clips", R"({"bl_post": {"size": [2, 1], "clips": {
        "stand": {"fps": 4, "icon": [0, 120], "frames": [[["post", 0, 0]], [["post", 0, 0], ["flag", 5, -30]]]},
        "wave": {"frames": [[["post", 0, 0], ["flag", 5, -30, "mirrored"]], [["post", 0, 0]]]}}}})");
    // Clips can also be written by a script, and may show a picture from another folder: the bean
    // uses the flag of board.
    Put("art/items/crop.py",
        ScriptThatWrites(
            "crop.clips",
            R"('{"sb_bean": {"clips": {"grow": {"frames": [[["flag", -1, 2]]]}}}, "skip": ["un_old"]}')"));
    Bake();
    // Called for its effect alone: the engine has to run on the new bake before ImportLevelData is
    // made.
    Baked();
    const ImportLevelData art;

    EXPECT_EQ(art.GetSize("bl_post"), Vec2i(2, 1));
    EXPECT_EQ(art.GetSize("sb_bean"), std::nullopt);
    EXPECT_THAT(art.SkippedObjects(), ElementsAre("un_old"));
    const AnimationSet& post = *art.GetAnimations("bl_post");
    const VOAnimation& stand = *post.at("stand");
    EXPECT_FLOAT_EQ(stand.frameDelay, 0.25f);
    EXPECT_EQ(stand.iconY, -120) << "written upward, kept downward";
    EXPECT_EQ(stand.IconPosition(), Vec2(0, 1.2f));
    ASSERT_THAT(stand.frames, SizeIs(2));
    EXPECT_EQ(stand.frames[0], post.at("wave")->frames[1]) << "a frame that two clips show is kept once";
    const VOImage& flag = stand.frames[1]->imageArray[1];
    EXPECT_EQ(flag.sprite->name, "flag");
    // Frames are written with y downward, unlike the icon: 5, -30 becomes 0.05 to the right and
    // 0.3 up.
    EXPECT_THAT(Vec2(flag.x, flag.y), IsAt(0.05, 0.3));
    EXPECT_TRUE(post.at("wave")->frames[0]->imageArray[1].isFlip);
    const VOImage& bean = art.GetAnimations("sb_bean")->at("grow")->frames[0]->imageArray[0];
    EXPECT_NE(VOLibrary::GetPngId(bean.pid), -1);
    EXPECT_NE(bean.pid >> VOLibrary::kIndexShift, flag.pid >> VOLibrary::kIndexShift) << "a library a folder";
}

TEST_F(BakerTest, AClipOfAPictureThatIsNotThereIsNamed) {
    Put("art/board/post.svg", Svg("viewBox='0 0 10 10'"));
    Put("art/board/post.clips", R"({"bl_post": {"clips": {"stand": {"frames": [[["pots", 0, 0]]]}}}})");
    EXPECT_THAT(
        Bake(false),
        HasSubstr("art/board/post.clips: clip \"stand\" of \"bl_post\": there is no picture \"pots\""));
    // The picture exists this time, so the complaint can only be about its place.
    Put("art/board/post.clips", R"({"bl_post": {"clips": {"stand": {"frames": [[["post", 0, 40000]]]}}}})");
    EXPECT_THAT(Bake(false), HasSubstr("y is out of range"));
}

}  // namespace
}  // namespace quoffles
