/*
 * Checks the dialog that sells a shorter wait through three offers: ten percent for goods, the
 * whole wait for gold, and a fixed time for watching a video. The opener passes a function giving
 * the seconds left and a callback that receives the picked offer; the callback's answer decides
 * whether the dialog closes. Tests change the shared seconds and the accept flag from outside,
 * then run frames so that the dialog notices. Closing by timeout must not report a pick.
 */
#include "features/speedup/speedup_dialog.h"

#include <chrono>
#include <regex>
#include <set>
#include <stdexcept>

#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using namespace std::chrono_literals;
using Speedups::RewardedVideoSpeeduper;
using Speedups::Speeduper;
using testing::IsEmpty;

/// A rewarded-video service of the test's own: which placements have a video ready, and what the player
/// does with one.
struct FakeVideos : Object, RewardedVideos {
    bool IsAdLoaded(RewardedVideoTarget target) const override { return loaded.contains(target); }
    int GetTodaysRewardsAmount(RewardedVideoTarget /*target*/) const override { return 0; }
    Signal<RewardedVideoTarget>& evRewardedVideoAdLoaded() override { return loadedSignal; }
    // Both forms of Show grant the reward at once, with no playback to wait for.
    Task<bool> Show(RewardedVideoTarget /*target*/) override { co_return true; }
    void Show(RewardedVideoTarget /*target*/, std::function<void(bool)> onUserRewarded) override {
        onUserRewarded(true);
    }

    // The placement is marked as loaded before the signal goes out, so a listener that asks
    // IsAdLoaded from its handler gets true.
    void Load(RewardedVideoTarget target) {
        loaded.insert(target);
        loadedSignal.Raise(target);
    }

    std::set<RewardedVideoTarget> loaded;
    Signal<RewardedVideoTarget> loadedSignal;
};

// Creates the dialog directly, without a dialog manager, and opens it with a request built by the
// test.
class SpeedupDialogTest : public KitTest {
protected:
    SpeedupDialogTest() {
        dialog = static_cast<SpeedupDialog&>(BaseDialog::Create(
            Ui(), "Speedup", [](Node& node) -> BaseDialog& { return node.Add<SpeedupDialog>(); }));
        Turn({540, 960});
    }

    /// A forge's job with `remaining` seconds left; the callback counts the picks and answers `accept`.
    ShowSpeedupDialog Request(std::shared_ptr<int> remaining, bool withVideo = true) {
        return {.title = "Forge",
                .subtitle = "Copper axe",
                .action = "Speed up",
                .remainingSeconds = [remaining] { return *remaining; },
                .tenPercent = Speeduper::TenPercentSpeedup("ra_coal", {"ra_coal", 3}),
                .gold = Speeduper::GoldSpeedup("Gold", 7),
                .video = withVideo ? std::make_shared<RewardedVideoSpeeduper>(
                                         RewardedVideoTarget::ForgeSpeedup, 20min)
                                   : nullptr,
                .onResult =
                    [this](const SpeeduperPtr& picked) {
                        // Recorded before the answer is given, so a refused pick counts in picks
                        // too.
                        picks.push_back(picked);
                        return accept;
                    }};
    }

    static std::string TextOf(const Label& label) { return label.Text(); }

    /// Every label's text, each followed by "|".
    std::string Texts() const {
        // The bar closes each label's text, so searching for "Copper axe|" fails if the label goes
        // on after those words.
        std::string all;
        for (const Label* label : dialog->GetNode().FindAllInChildren<Label>()) all += label->Text() + "|";
        return all;
    }

    Handle<SpeedupDialog> dialog;
    std::vector<SpeeduperPtr> picks;
    // True lets a pick close the dialog, false keeps it open.
    bool accept = true;
};

TEST_F(SpeedupDialogTest, ShowsTheThreeOffersAndHandsBackThePickedOne) {
    auto remaining = std::make_shared<int>(3725);
    dialog->Open(Request(remaining));
    RunSeconds(1);
    ASSERT_TRUE(dialog->IsOpen());

    const SimpleSpeeduperView& tenth = dialog->TenPercentView();
    EXPECT_EQ(TextOf(*tenth.m_EffectLabel), "10%");
    EXPECT_EQ(TextOf(*tenth.m_ButtonCaption), "3");
    // The price is 3 and the player owns none, which the view shows as x0.
    EXPECT_EQ(TextOf(*tenth.m_AvailableAmountLabel), "x0");
    EXPECT_EQ(TextOf(*dialog->GoldView().m_EffectLabel), "100%");
    EXPECT_EQ(TextOf(*dialog->GoldView().m_ButtonCaption), "7");
    // The request's video is worth 20 minutes, which is 1200 seconds.
    EXPECT_EQ(TextOf(*dialog->VideoView().m_EffectLabel), RewardedVideoSpeeduperView::EffectText(1200));
    EXPECT_EQ(dialog->Card().TitleLabel().Text(), "Forge");
    const std::string texts = Texts();
    EXPECT_THAT(texts, testing::HasSubstr("Copper axe|"));
    // A second has passed, yet the text still shows 3725: the dialog displays what the request's
    // function returns and does not count down by itself.
    EXPECT_THAT(texts, testing::HasSubstr(Lang::GetTimeDesc(3725, true, true) + "|"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunFrames(2);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    TapOn(dialog->GoldView().m_Button->GetNode());
    RunSeconds(1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->Kind(), "Gold");
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(SpeedupDialogTest, TheVideoUnitsAreSmallerAndTheVideoOfferIsHiddenWithoutOne) {
    const std::string text = RewardedVideoSpeeduperView::EffectText(1200);
    EXPECT_EQ(text.front(), '-');
    // The pattern takes a digit and the non-digits after it, so in a number just the last digit
    // matches and the unit is wrapped. A text such as "20m" would become "-20<size=80%>m</size>".
    EXPECT_EQ(text, "-" + std::regex_replace(Lang::GetTimeDesc(1200, false, false),
                                             std::regex(R"((\d)([^\d]+))"), "$1<size=80%>$2</size>"));
    EXPECT_THAT(text, testing::HasSubstr("<size=80%>"));

    auto remaining = std::make_shared<int>(600);
    // Without a video in the request the view is hidden, unlike a video that has yet to load,
    // which leaves it visible with a disabled button.
    dialog->Open(Request(remaining, false));
    RunSeconds(1);
    EXPECT_FALSE(dialog->VideoView().GetNode().IsActiveSelf());
    EXPECT_FALSE(dialog->IsWaitingForVideo());
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(SpeedupDialogTest, TheVideoCanBeTakenOnlyOnceOneIsLoadedForItsPlacement) {
    FakeVideos videos;
    // Provided before the dialog opens, so that the fake is there when the dialog looks for the
    // service.
    Port<RewardedVideos>::Provide(videos);
    auto remaining = std::make_shared<int>(600);
    dialog->Open(Request(remaining));
    RunSeconds(1);
    Button& watch = dialog->VideoView().GetButton();
    EXPECT_TRUE(dialog->VideoView().GetNode().IsActiveSelf());
    EXPECT_FALSE(watch.IsInteractable());
    // A tap on the disabled button must not reach the opener.
    TapOn(watch.GetNode());
    RunFrames(2);
    EXPECT_THAT(picks, IsEmpty());

    // Another placement's video changes nothing.
    videos.Load(RewardedVideoTarget::MineSpeedup);
    // The request is for ForgeSpeedup, so the signal for MineSpeedup must leave the button
    // disabled.
    EXPECT_FALSE(watch.IsInteractable());
    videos.Load(RewardedVideoTarget::ForgeSpeedup);
    // No frame runs after Load, so the button has to be enabled by the signal itself.
    EXPECT_TRUE(watch.IsInteractable());

    // The opener watches the video and keeps the dialog open while its timer runs.
    accept = false;
    TapOn(watch.GetNode());
    RunFrames(2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->Kind(), "RewardedVideo");
    // The video is worth 1200 seconds but the result is 500, so the gain is capped by the second
    // argument.
    EXPECT_EQ(picks[0]->CalculateTimeDelta(Speedups::TimeSpan(3600), Speedups::TimeSpan(500)).count(), 500);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(dialog->IsWaitingForVideo());
    *remaining = 0;
    // The pick was refused, which keeps the dialog open but halts its countdown. Otherwise
    // reaching zero here would close it while the opener is still busy with the video.
    RunSeconds(1);
    EXPECT_TRUE(dialog->IsOpen()) << "the countdown stops until the opener refreshes the dialog";

    *remaining = 90;
    // Refreshing reads the time left again and restarts the countdown, so the next zero does close
    // the dialog.
    dialog->UpdateContext();
    EXPECT_TRUE(dialog->IsWaitingForVideo());
    RunFrames(2);
    EXPECT_THAT(Texts(), testing::HasSubstr(Lang::GetTimeDesc(90, true, true) + "|"));
    *remaining = 0;
    // Slightly more than one timer period, so that at least one check of the time falls inside the
    // wait.
    RunSeconds(SpeedupDialog::kTimerPeriod + 0.05);
    EXPECT_FALSE(dialog->IsOpen());
    // Still the one pick from the tap: the timeout added none.
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(SpeedupDialogTest, ATimerThatRunsOutDismissesTheDialogWithoutAResult) {
    auto remaining = std::make_shared<int>(2);
    dialog->Open(Request(remaining));
    RunFrames(2);
    ASSERT_TRUE(dialog->IsOpen());
    *remaining = 0;
    RunSeconds(SpeedupDialog::kTimerPeriod + 0.05);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_THAT(picks, IsEmpty());

    // One that is over already never stays.
    dialog->Open(Request(remaining));
    // The counter is still 0 from above, so the reopened dialog has to close within a single
    // frame.
    RunFrames(1);
    EXPECT_FALSE(dialog->IsOpen());
}

// Each view accepts its own kind of offer and throws for the other, so a mix-up shows at
// assignment.
TEST_F(SpeedupDialogTest, AViewRefusesAnOfferOfTheOtherKind) {
    auto remaining = std::make_shared<int>(100);
    dialog->Open(Request(remaining));
    RunFrames(1);
    const SpeeduperPtr video =
        std::make_shared<RewardedVideoSpeeduper>(RewardedVideoTarget::MineSpeedup, 60s);
    const SpeeduperPtr simple = Speeduper::GoldSpeedup("Gold", 1);
    // EXPECT_THROW looks at the exception's type alone. The inner catch compares the message and
    // throws again so that the macro still sees the exception; if nothing is thrown, the macro
    // fails.
    EXPECT_THROW(
        {
            try {
                dialog->TenPercentView().AssignData(video);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Speeduper must be an instance of SimpleSpeeduper");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(
        {
            try {
                dialog->VideoView().AssignData(simple);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Speeduper must be an instance of RewardedVideoSpeeduper");
                throw;
            }
        },
        std::invalid_argument);
}

// The dialog takes the extra node into its own tree, ahead of its siblings, and destroys it once
// it is replaced or removed.
TEST_F(SpeedupDialogTest, AnExtraViewIsShownFirstAndReplacedOneByOne) {
    Node& first = Ui().AddChild("Catch");
    first.Add<Box>();
    auto remaining = std::make_shared<int>(100);
    ShowSpeedupDialog request = Request(remaining);
    request.auxView = first;
    dialog->Open(request);
    RunFrames(1);
    ASSERT_EQ(dialog->AuxView(), &first);
    EXPECT_TRUE(first.IsWithin(dialog->GetNode()));
    // Being the first child puts the view before its siblings.
    EXPECT_EQ(first.Parent()->Children().front(), &first);

    // Replacing a view destroys the old one, so passing the current view again must be recognised,
    // or the node would be lost.
    dialog->SetAuxView(first);  // The same one stays.
    RunFrames(1);
    ASSERT_EQ(dialog->AuxView(), &first);

    dialog->SetAuxView(nullptr);
    // The node is still alive here, because removal takes effect when the next frame runs. The
    // handle then turns empty, while the plain reference must no longer be used.
    const Handle<Node> old = first;
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(dialog->AuxView(), nullptr);
}

}  // namespace
}  // namespace quoffles
