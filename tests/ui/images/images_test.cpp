/*
 * Checks how pictures reach images, drawables and labels by name, and what shows while a load is
 * under way, after it fails or when a newer request replaces it. Much depends on whether the atlas
 * page is decoded: if so, a request is answered within the call, otherwise the target waits for
 * some frames. The frames run between a request and its check are therefore part of what is
 * tested.
 */
#include "ui/images/images.h"

#include "engine/assets/assets.h"
#include "engine/base/port.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Pictures come from the baked atlases, and each atlas page is decoded by the first load that needs it, so
/// the first picture of a page takes a frame and the others of that page none.
class ImagesTest : public WidgetTest {
protected:
    ImagesTest() { Service<Assets>().SetDecodingAhead(true); }

    Image& AddImage(std::string name = "Icon") const { return AddWidget<Image>(Ui(), std::move(name)); }
    static SpritePtr Sprite(std::string_view name) { return Service<Assets>().GetSprite(name); }
    static bool HasWaitIcon(const Image& image) { return image.GetNode().Find("WaitIcon") != nullptr; }

    /// Makes every load from the atlas of pictures of kinds fail.
    void BreakItemAtlas() {
        // Every page labelled "items" has its file replaced by the first four bytes of a PNG
        // signature, with no picture after them, so decoding it fails. Other pages keep working.
        for (const auto& page : Catalogue::Read(m_Shipped).pages) {
            if (std::ranges::find(page.labels, "items") != page.labels.end())
                m_Shipped.Put(page.high.file, "\x89PNG");
        }
    }
};

TEST_F(ImagesTest, ANameIsFoundInAnyCaseAndAnUnknownOneChangesNothing) {
    Image& image = AddImage();
    Images::GetImage(image, "Gold");
    RunFrames();
    EXPECT_EQ(image.GetSprite(), Sprite("gold"));

    Images::GetImage(image, "No_Such_Picture");
    RunFrames();
    EXPECT_EQ(image.GetSprite(), Sprite("gold"));
    // The warning quotes the name as it was asked for, with its capitals, and names the type of
    // the target.
    EXPECT_THAT(TakeLog(LogType::Warning),
                ElementsAre("!!! ImplGetImage (Image): Image not found:No_Such_Picture"));

    // Case does not matter here either, but the prefix does: without it the same picture is not
    // found.
    EXPECT_TRUE(Images::IsImagePresent("FR_Carrot"));
    EXPECT_FALSE(Images::IsImagePresent("carrot"));
    // An empty handle is passed over without a word. The earlier warning has been taken from the
    // log, so a new one would show.
    Images::GetImage(Handle<Image>(), "gold");
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
}

TEST_F(ImagesTest, AWaitingImageIsHiddenUnderItsWaitIconAndOnlyTheLastRequestShows) {
    Image& image = AddImage();
    Images::GetImage(image, "coins");
    Images::GetImage(image, "tree");
    EXPECT_FALSE(image.IsEnabled());
    // The two found are the image itself and the one icon under it; the second request must reuse
    // that icon.
    EXPECT_EQ(image.GetNode().FindAllInChildren<Image>(Search::All).size(), 2) << "one wait icon, not two";

    RunFrames(3);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetSprite(), Sprite("tree"));
    EXPECT_FALSE(HasWaitIcon(image));
}

TEST_F(ImagesTest, AnImageThatTheProviderHidEarlierShowsALoadedPictureAndAnyOtherKeepsItsState) {
    // This decodes the page that "card" lies on too, which is why the requests for "card" below
    // are answered without running a frame.
    Images::GetImage(AddImage("Warm"), "bar");
    RunFrames(2);  // The ui atlas is decoded now.

    BreakItemAtlas();
    Image& failed = AddImage("Failed");
    Images::GetImage(failed, "coins");
    RunFrames(2);
    ASSERT_FALSE(failed.IsEnabled());
    EXPECT_TRUE(HasWaitIcon(failed)) << "it stays until the image is asked for again";
    EXPECT_THAT(TakeLog(LogType::Warning), Contains(HasSubstr("ImagesData:")));

    // No frame runs after this request, so the image is still waiting when "card" replaces "tree".
    Image& pending = AddImage("Pending");
    Images::GetImage(pending, "tree");
    // Switched off by the test and not by the provider, so it must get its sprite and yet stay
    // off.
    Image& hiddenByItsView = AddImage("Hidden");
    hiddenByItsView.SetEnabled(false);
    Image& shown = AddImage("Shown");

    for (Image* image : {&failed, &pending, &hiddenByItsView, &shown}) Images::GetImage(*image, "card");
    EXPECT_TRUE(failed.IsEnabled());
    EXPECT_TRUE(pending.IsEnabled());
    EXPECT_FALSE(hiddenByItsView.IsEnabled());
    EXPECT_TRUE(shown.IsEnabled());
    for (Image* image : {&failed, &pending, &hiddenByItsView, &shown}) {
        EXPECT_EQ(image->GetSprite(), Sprite("card")) << image->GetNode().Name();
        EXPECT_FALSE(HasWaitIcon(*image)) << image->GetNode().Name();
    }
    // Gives the load of "tree" time to arrive late, when it must not overwrite the newer picture.
    RunFrames(2);
    EXPECT_EQ(pending.GetSprite(), Sprite("card")) << "the superseded load changes nothing";
}

TEST_F(ImagesTest, AnImageDestroyedWhileItWaitsIsLeftAlone) {
    Image& image = AddImage();
    Images::GetImage(image, "coins");
    image.GetNode().Destroy();
    // The load ends during these frames and finds its image gone; the error log must stay empty.
    RunFrames(3);
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(ImagesTest, ADrawableHearsOfItsSpriteAndAnEmptyAddressCancelsTheLoad) {
    SpriteDrawable& drawable = Root().AddChild("Tree").Add<SpriteDrawable>();
    std::vector<bool> heard;
    const auto note = [&heard](bool loaded) { heard.push_back(loaded); };

    Images::Load(drawable, "tree", note);
    Images::Load(drawable, "");
    RunFrames(3);
    EXPECT_EQ(drawable.GetSprite(), nullptr);
    // A cancelled load is not reported at all: the callback hears neither true nor false.
    EXPECT_THAT(heard, IsEmpty());

    Images::Load(drawable, "tree", note);
    RunFrames(2);
    EXPECT_EQ(drawable.GetSprite(), Sprite("tree"));
    // "fir" shares the page of "tree", so the sprite is set and the callback called before Load
    // returns.
    Images::Load(drawable, "fir", note);
    EXPECT_EQ(drawable.GetSprite(), Sprite("fir")) << "its page is there already";
    EXPECT_THAT(heard, ElementsAre(true, true));

    BreakItemAtlas();
    Images::Load(drawable, "coins", note);
    RunFrames(2);
    // A failed load leaves the old sprite in place and tells the callback false.
    EXPECT_EQ(drawable.GetSprite(), Sprite("fir"));
    EXPECT_THAT(heard, ElementsAre(true, true, false));

    // The bush may lie on a page of its own, which takes its frames to arrive.
    Images::GetImage(drawable, "Bush");
    RunFrames(2);
    // The unknown name is asked for after the bush has arrived, so the sprite checked next also
    // shows that such a request takes nothing away.
    Images::GetImage(drawable, "nothing");
    EXPECT_EQ(drawable.GetSprite(), Sprite("bush"));
    EXPECT_THAT(TakeLog(LogType::Warning),
                Contains("!!! ImplGetImage (SpriteRenderer): Image not found:nothing"));
}

TEST_F(ImagesTest, ATextShowsThePicturesThatItNamesOnceTheyHaveArrived) {
    Root().AddChild("Images").Add<Images>();
    Label& label = AddWidget<Label>(Ui(), "Price", R"(12 <sprite name="Gold">)");
    label.GetBox().SetSize({400, 100});
    RunFrames(3);
    // The label lists the sprites that it still lacks, so an empty list means that the picture
    // named in the text has arrived.
    EXPECT_THAT(label.MissingSprites(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
