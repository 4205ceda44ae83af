/*
 * Builds the bar of edit buttons and keeps its look in step with the edit mode. AddTo lays out
 * five buttons, each in a holder column with its caption, and fills the component's handles; Start
 * then brings the bar to its hidden state. Show and Hide flip m_IsVisible and run Slide, which
 * moves this bar and the default menu in opposite directions under one tween. The three mode
 * setters change holders, scales and whether buttons take presses, but do not open the bar. Hide
 * resets that look, so a caller sets the mode again after each Show.
 */
#include "play/modes/edit_mode_menu.h"

#include "engine/animation/motion.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "ui/kit/kit.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

/// A caption that a finger takes for its button.
class CaptionOf final : public Component, public ClickHandler {
public:
    explicit CaptionOf(Handle<Button> button) : m_Button(std::move(button)) {}

    void OnClick(const PointerEvent& /*event*/) override {
        if (m_Button) m_Button->Click();
    }
    // The click sound follows the button's state, so a caption under a disabled button stays
    // silent.
    bool SoundsOnClick() const override { return m_Button && m_Button->IsUsable(); }

private:
    Handle<Button> m_Button;
};

/// A round button with its sign and a caption below, in a holder that shows or hides it.
ui::Element MenuButton(std::string name, std::string_view glyph, std::string_view caption, ui::Hue hue,
                       Handle<Button>& bind) {
    using namespace ui;
    return Column(IconButton(glyph, hue).Named(name + "Button").Bind(bind),
                  Text(caption, kCaptionText.Sized(34)).Named("Caption").Then([&bind](Node& node) {
                      node.Require<Label>().SetTapTarget(true);
                      // The handle was captured by reference and is read when this runs, so the
                      // button has to be bound by then and the caller's variable still alive.
                      node.Add<CaptionOf>(bind);
                  }))
        .Named(std::move(name))
        .Gap(kSmallGap / 2)
        .Width(150);
}

}  // namespace

EditModeMenu& EditModeMenu::AddTo(Node& canvas, Handle<Node> defaultMenu, Handle<Node> topMenu) {
    using namespace ui;
    Handle<Button> move, rotate, store, cancel, exit;
    Node& node = Plate(MenuButton("Move", "glyph_move", "mode_move", Hue::Blue, move),
                       MenuButton("Rotate", "glyph_rotate", "mode_rotate", Hue::Blue, rotate),
                       MenuButton("PutToStorage", "glyph_storage", "mode_put_to_storage", Hue::Gold, store),
                       MenuButton("CancelMove", "glyph_back", "mode_cancel_move", Hue::Red, cancel),
                       MenuButton("Exit", "glyph_check", "mode_exit", Hue::Green, exit))
                     .Named("EditModeMenu")
                     .Gap(kGap)
                     .Padded({.left = kGap, .right = kGap, .top = kGap, .bottom = kGap + 30})
                     .AddTo(canvas);
    node.Require<Box>()
        .SetAnchors({0.5f, 0}, {0.5f, 0})
        .SetPivot({0.5f, 0})
        .SetAnchoredPosition({0, kHiddenY});
    EditModeMenu& menu = node.Add<EditModeMenu>();
    // Start dereferences the button handles, so all of them have to be filled before it runs.
    menu.m_Bar = node;
    menu.m_DefaultMenu = std::move(defaultMenu);
    menu.m_TopMenu = std::move(topMenu);
    menu.m_MoveButton = move;
    menu.m_RotateButton = rotate;
    menu.m_PutToStorageButton = store;
    menu.m_CancelMoveButton = cancel;
    menu.m_ExitButton = exit;
    return menu;
}

void EditModeMenu::Start() {
    Reset();
    // Hide returns at once on a bar that counts as hidden; the flag is set so that it runs in full
    // and switches the bar's node off.
    m_IsVisible = true;
    Hide();
}

// Looks at the holder's own flag only. After Hide the Move button still counts as shown, although
// the bar around it is inactive.
bool EditModeMenu::IsShown(const Button& button) {
    const Node* holder = button.GetNode().Parent();
    return holder && holder->IsActiveSelf();
}

// Switches the holder rather than the button, so that the caption goes with it.
void EditModeMenu::ShowButton(Button& button, bool shown) {
    if (Node* holder = button.GetNode().Parent()) holder->SetActive(shown);
}

void EditModeMenu::ScaleButton(Button& button, float scale) {
    button.GetNode().SetScale(Vec2(scale));
}

// Without an inset the bar rests 30 units lower, which puts the extra 30 of bottom padding from
// AddTo beyond the screen's edge.
float EditModeMenu::RestY() {
    return SafeArea::BottomZone() ? 0 : -30;
}

void EditModeMenu::Slide(bool shown) {
    // Old tweens go first, or two of them would write the same position. This also drops a pending
    // switch-off from an earlier Hide, which would otherwise blank a bar that is opening again.
    m_Slide.Kill();
    for (const Handle<Node>& bar : {m_DefaultMenu, m_TopMenu}) {
        if (bar) Tween::KillAll(*bar);
    }
    const float rest = RestY();
    const auto slideTo = [](const Handle<Node>& bar, float to) {
        // Starts from where the bar is now, so turning back halfway does not make it jump.
        return Motion::Between<float>(bar->Require<Box>().AnchoredPosition().y, to, 0.5f, Ease::OutQuad,
                                      [bar](float y) {
                                          // The tween holds a handle and checks it at each step,
                                          // since the bar may be destroyed within the half second.
                                          if (bar) bar->Require<Box>().SetAnchoredY(y);
                                      });
    };
    // The bottom bar makes way as this menu comes, and comes back as it goes.
    std::vector<Motion> both{slideTo(m_Bar, shown ? rest : kHiddenY)};
    if (m_DefaultMenu) both.push_back(slideTo(m_DefaultMenu, shown ? kHiddenY : rest));
    std::vector<Motion> steps{Motion::Together(std::move(both))};
    // Only hiding has this last step, and it comes after the slide so that the bar stays visible
    // on its way down.
    if (!shown)
        steps.push_back(Motion::Call([bar = m_Bar] {
            if (bar) bar->SetActive(false);
        }));
    m_Slide = Tween::Play(*this, Motion::Sequence(std::move(steps)));
}

void EditModeMenu::SetLittleOffsetY(float offset) const {
    if (BottomMenu* bottom = m_DefaultMenu ? m_DefaultMenu->Get<BottomMenu>() : nullptr)
        bottom->SetLittleOffsetY(offset);
}

void EditModeMenu::Show() {
    if (m_IsVisible) return;
    // The end of the last Hide left the node inactive.
    m_Bar->SetActive(true);
    m_IsVisible = true;
    Slide(true);
    SetLittleOffsetY(0);
}

void EditModeMenu::Hide() {
    if (!m_IsVisible) return;
    Reset();
    m_IsVisible = false;
    Slide(false);
    SetLittleOffsetY(RestY());
}

// Leaves the Rotate button's interactable state alone, because both setters that show that button
// also set it.
void EditModeMenu::Reset() {
    ScaleButton(*m_MoveButton, 1);
    ScaleButton(*m_PutToStorageButton, 1);
    ShowButton(*m_CancelMoveButton, false);
    ShowButton(*m_MoveButton, true);
    ShowButton(*m_RotateButton, false);
    m_MoveButton->SetInteractable(true);
    m_PutToStorageButton->SetInteractable(true);
}

// While an object is carried, Rotate and Cancel take the place of Move, and storage is blocked.
// With (false, false) Move stands alone and enlarged, ready for the next object.
void EditModeMenu::SetMoveMode(bool moving, bool canRotate) {
    ScaleButton(*m_MoveButton, 1.3f);
    ScaleButton(*m_PutToStorageButton, 1);
    m_PutToStorageButton->SetInteractable(!moving);
    ShowButton(*m_MoveButton, !moving);
    ShowButton(*m_RotateButton, moving);
    m_RotateButton->SetInteractable(canRotate);
    ShowButton(*m_CancelMoveButton, moving);
}

void EditModeMenu::SetPutFromStorage(bool canRotate) {
    ScaleButton(*m_MoveButton, 1.3f);
    ShowButton(*m_RotateButton, true);
    m_RotateButton->SetInteractable(canRotate);
    m_PutToStorageButton->SetInteractable(false);
    // Move stays in view, enlarged as the mode's mark, but takes no presses until Reset turns it
    // back on.
    m_MoveButton->SetInteractable(false);
}

void EditModeMenu::SetPutToStorageMode() {
    ShowButton(*m_MoveButton, true);
    ShowButton(*m_RotateButton, false);
    ShowButton(*m_CancelMoveButton, false);
    ScaleButton(*m_MoveButton, 1);
    ScaleButton(*m_PutToStorageButton, 1.3f);
}

}  // namespace quoffles
