#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace quoffles {

class Button;

/// The HUD's bottom bar as the menu that makes way for it sees it: told how far below its rest it lies.
class BottomMenu {
public:
    virtual ~BottomMenu() = default;
    virtual void SetLittleOffsetY(float offset) = 0;
};

/// The bar of the modes that move objects: move, rotate, put to storage, cancel the move and exit. It slides
/// up from below the screen in place of the bottom menu. A button that marks the current edit mode stands
/// larger.
class EditModeMenu final : public Component {
public:
    /// Where the bar rests while hidden, below the screen's edge, in reference units.
    static constexpr float kHiddenY = -240;

    /// Builds it on `canvas`, at the bottom of the screen, hidden. `defaultMenu` and `topMenu` are the HUD's
    /// bars that make room for it, and may be empty.
    static EditModeMenu& AddTo(Node& canvas, Handle<Node> defaultMenu = {}, Handle<Node> topMenu = {});

    void Show();
    void Hide();
    /// The HUD's bottom bar, which slides below the screen while the menu is open. A BottomMenu on it hears
    /// of its offset.
    void SetDefaultMenu(Handle<Node> defaultMenu) { m_DefaultMenu = std::move(defaultMenu); }
    void SetMoveMode(bool moving, bool canRotate);
    void SetPutFromStorage(bool canRotate);
    void SetPutToStorageMode();

    bool IsVisible() const { return m_IsVisible; }
    Button& MoveButton() const { return *m_MoveButton; }
    Button& RotateButton() const { return *m_RotateButton; }
    Button& PutToStorageButton() const { return *m_PutToStorageButton; }
    Button& CancelMoveButton() const { return *m_CancelMoveButton; }
    Button& ExitButton() const { return *m_ExitButton; }
    /// Shown means its parent is active.
    static bool IsShown(const Button& button);

private:
    void Start() override;

    void Reset();
    /// 0 when the screen has a bottom safe-area inset, -30 otherwise.
    static float RestY();
    void Slide(bool shown);
    /// Tells the bottom bar, when it is one, of its offset.
    void SetLittleOffsetY(float offset) const;
    static void ShowButton(Button& button, bool shown);
    static void ScaleButton(Button& button, float scale);

    Handle<Node> m_DefaultMenu;
    Handle<Node> m_TopMenu;
    Handle<Node> m_Bar;
    Handle<Button> m_MoveButton;
    Handle<Button> m_RotateButton;
    Handle<Button> m_PutToStorageButton;
    Handle<Button> m_CancelMoveButton;
    Handle<Button> m_ExitButton;
    bool m_IsVisible = true;
    Tween m_Slide;
};

}  // namespace quoffles
