#include "sdk/ads/stand_in_screen.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/stage_view.h"
#include "sdk/ads/stand_in_clip.h"
#include "sdk/lang/lang.h"

namespace quoffles::Ads {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1d2b3a);
constexpr Color kInk = Color::Hex(0x4a2f1b);
constexpr Color kLight = Color::Hex(0xfffaf0);
constexpr Color kDim = Color::Hex(0xc9d6e2);

constexpr float kBarHeight = 150;
constexpr float kMargin = 36;
constexpr float kGap = 24;
constexpr float kCountdownHeight = 110;
constexpr float kNoteHeight = 130;
/// The clip's height to its width.
constexpr float kClipShape = 0.7f;

Label& AddLabel(Node& parent, std::string name, Padding margins, TextFormat format, Color color) {
    Node& node = AddBox(parent, std::move(name)).Stretch(margins).GetNode();
    return node.Add<Label>("", format, TextLook{.fill = color});
}

/// A band across the screen, `top` below its upper edge.
Box& PlaceBand(Box& box, float top, float height) {
    // Offsets from the top spot count upwards, so a distance down the screen goes in negated.
    return box.Pin(Spot::kTop, {0, -top}).Stretch(kHorizontal, kMargin, kMargin).SetHeight(height);
}

/// A rounded plate for a text, at one side of the bar.
Node& AddPlate(Node& parent, std::string name, Vec2 spot, Vec2 size, std::string_view sprite) {
    // The plate is pushed in from the edge it is pinned to: 36 to the right on the left side, 36
    // to the left on the other.
    const Vec2 inward{spot.x < 0.5f ? kMargin : -kMargin, 0};
    Node& node = AddBox(parent, std::move(name)).Pin(spot, inward).SetSize(size).GetNode();
    try {
        // GetSprite runs before Add, so when it throws no image has been added yet and the plain
        // colour below takes its place. The close button thus works without its art.
        node.Add<Image>(Service<Assets>().GetSprite(sprite), ImageMode::Sliced);
    } catch (const std::exception& error) {
        Log::Warning("The stand-in ad goes without '{}': {}", sprite, error.what());
        node.Add<Image>(Color::Hex(0xfffaf0));
    }
    return node;
}

}  // namespace

void StandInAdScreen::Wake() {
    GetNode().Add<ScreenCanvas>(kSortOrder);
    Node& root = GetNode();
    // The back key closes it as its button does, before the dialogs under it or the game hear of it: they
    // stand still while it shows.
    Service<Input>().evRefreshed.Connect(*this, [this] {
        // m_Closed is tested first, so a screen that is closed but not yet destroyed leaves the
        // back key to others.
        if (!m_Closed && Service<Input>().TakeBackPress()) Close();
    });

    // It swallows every tap that misses the close button.
    Node& backdrop = AddBox(root, "Backdrop").Stretch().GetNode();
    backdrop.Add<Image>(kBackdrop);
    backdrop.Add<Button>();

    const MovieClip clip = StandInAdClip();
    StageView& stage = AddWidget<StageView>(root, "Clip");
    m_Stage = stage.GetBox();
    stage.SetFrame(clip.frame);
    m_Clip = clip.build(stage.Content());
    // Poses the clip at its start, so that it does not wait for the first Update.
    m_Clip->Show(0);

    Node& bar = AddBox(root, "Bar").Pin(Spot::kTop).SetHeight(kBarHeight).Stretch(kHorizontal).GetNode();
    Node& badge = AddPlate(bar, "StandInMark", Spot::kLeft, {540, 100}, "ad_mark_plate");
    AddLabel(badge, "Text", Padding::Symmetric(16, 6),
             {.size = 44, .minSize = 32, .bold = true, .wrap = false}, kInk)
        .SetText(Lang::GetString("ad_standin_badge"));
    Node& close = AddPlate(bar, "CloseAd", Spot::kRight, {300, 100}, "ad_button_plate");
    AddLabel(close, "Text", Padding::Symmetric(16, 6),
             {.size = 44, .minSize = 32, .bold = true, .wrap = false}, kInk)
        .SetText(Lang::GetString("ad_standin_close"));
    close.Add<Button>().evClicked.Connect(*this, &StandInAdScreen::Close);

    m_Countdown = AddWidget<Label>(root, "Countdown", "", TextFormat{.size = 56, .minSize = 32, .bold = true},
                                   TextLook{.fill = kLight});
    m_Note =
        AddWidget<Label>(root, "Note", "", TextFormat{.size = 36, .minSize = 32}, TextLook{.fill = kDim});
    // Arrange and ShowCountdown use the handles of the stage and both labels, so they come after
    // all three are made.
    Arrange();
    ShowCountdown();
}

void StandInAdScreen::Arrange() {
    const Vec2 size = GetNode().Require<Box>().Size();
    // Update calls this each frame; the layout is redone only when the size differs from the last
    // one.
    if (size == m_ArrangedFor) return;
    m_ArrangedFor = size;
    // The clip as large as the room under the bar allows, with its texts right under it, all in the middle.
    const float room = size.y - kBarHeight - kMargin;
    const float texts = kGap + kCountdownHeight + kNoteHeight;
    // The clip is bound by width or by height, whichever is tighter. At 1080 by 1920, room is 1734
    // and texts 264, so the clip gets min(705.6, 1470) = 705.6 and top is 150 + 382.2 = 532.2. At
    // 1920 by 1080 it gets min(1293.6, 630) = 630 and starts right under the bar. A height below
    // 450 leaves it 0, never less.
    const float clip = std::max(0.0f, std::min((size.x - 2 * kMargin) * kClipShape, room - texts));
    const float top = kBarHeight + std::max(0.0f, (room - clip - texts) / 2);
    PlaceBand(*m_Stage, top, clip);
    PlaceBand(m_Countdown->GetBox(), top + clip + kGap, kCountdownHeight);
    PlaceBand(m_Note->GetBox(), top + clip + kGap + kCountdownHeight, kNoteHeight);
}

void StandInAdScreen::Update() {
    if (m_Closed) return;
    Arrange();
    // Real time, because the owner may have set the game's time scale to 0 for as long as the ad
    // shows.
    m_Elapsed += Time::RealDelta();
    // The remainder makes the clip loop: with a length of 6, an elapsed 7.5 shows the moment 1.5.
    if (m_Clip) m_Clip->Show(static_cast<float>(std::fmod(m_Elapsed, m_Clip->Length())));
    if (!m_CountedDown && Time::HasReached(m_Elapsed, m_Options.seconds)) {
        // The flag and the text change before the callback, so its listeners see a finished
        // countdown and it cannot fire twice. Nothing here touches the screen after the callback,
        // which runs the owner's code.
        m_CountedDown = true;
        ShowCountdown();
        if (m_Options.onCountedDown) m_Options.onCountedDown();
        return;
    }
    ShowCountdown();
}

void StandInAdScreen::ShowCountdown() {
    if (m_CountedDown) {
        m_Countdown->SetText(Lang::GetString(m_Options.rewarded ? "ad_standin_rewarded" : "ad_standin_done"));
        m_Note->SetText(Lang::GetString("ad_standin_note"));
        return;
    }
    // Rounds up, so 5 seconds start at "5" and 0.8 left still reads 1. The small amount taken off
    // absorbs rounding errors: 4.0000001 left shows 4, not 5. The lower bound of 1 below keeps a 0
    // from showing before the countdown is done.
    const int left = static_cast<int>(std::ceil(m_Options.seconds - m_Elapsed - 1e-6));
    m_Countdown->SetText(
        Lang::GetReplaceString(m_Options.rewarded ? "ad_standin_countdown" : "ad_standin_wait", "__SECONDS__",
                               std::to_string(std::max(left, 1))));
    m_Note->SetText(Lang::GetString(m_Options.rewarded ? "ad_standin_early" : "ad_standin_note"));
}

void StandInAdScreen::Close() {
    // The button and the back key may both get here; only the first call reaches the owner, which
    // may destroy the screen in response.
    if (std::exchange(m_Closed, true)) return;
    if (m_Options.onClosed) m_Options.onClosed();
}

}  // namespace quoffles::Ads
