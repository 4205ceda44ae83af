#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "play/camera/camera_ports.h"
#include "play/modes/mode_manager.h"

namespace quoffles {

class ActiveObject;
class Image;
class Label;
class Npc;

/// The help-action control mode's pointer: a button at a fixed place of the screen that shows what the
/// object under the board's centre pointer asks for (a tool, a price, the good a workshop crafts, a seed, a
/// fertiliser, an animal's portrait), joined to the centre pointer by a dotted curve. Tapping it acts as a
/// tap on that object. It punches every few seconds to draw the eye. After a touch on the board it offers
/// the next thing near that touch, three quarters of an inch from it toward its fixed place, when the touch
/// lay farther than half an inch from there: so a thumb that has moved the board finds it at hand. Provides
/// HelpActionPointer, through which the board camera shows and hides it.
class HelpAction final : public Component, public HelpActionPointer {
public:
    /// Anchored from the lower right corner of the screen, upright and on its side.
    static constexpr Vec2 kVerticalModePosition{-100, 400};
    static constexpr Vec2 kHorizontalModePosition{-100, 240};
    /// Seconds between two punches.
    static constexpr float kHelpActionButtonTime = 3;
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr int kLineDots = 12;
    /// Where a correction puts it: this many inches from the touch, toward its fixed place.
    static constexpr float kCorrectionInches = 0.75f;
    /// A touch nearer than this to its fixed place moves it not, and no line is drawn.
    static constexpr float kCorrectionMinInches = 0.5f;
    /// Kept clear above the bottom of the safe area, for the bottom bar's buttons.
    static constexpr float kBottomBarRoom = 180;
    /// Under the modes' canvas.
    static constexpr int kSortOrder = 54;

    /// Builds it, hidden, on a canvas of its own below `root`.
    static HelpAction& AddTo(Node& root);

    // ---- HelpActionPointer
    bool IsHelpShown() const override;
    void ShowHelp() override;
    void HideHelp() override;
    void ResetSelectObject() override;
    void CanUseCorrection() override { m_CanUseCorrection = true; }
    Vec2 HelpPosition() const override;
    bool ActOnSelectedNpc() override;

    void PunchHelpActionButton();

    /// What it shows now: the name of its picture or of the sprite in its text, or empty.
    const std::string& ShownIcon() const { return m_ShownIcon; }
    /// Whether its icons are shown.
    bool HasContent() const;
    Node& Pointer() const { return *m_Pointer; }
    /// Whether the curve to the centre pointer is drawn.
    bool IsLineShown() const;
    /// Seconds until the next punch.
    float PunchTimer() const { return m_PunchTimer; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void Attach();
    void SetNPC(Npc* npc);
    void ChangeMode(ModeManager::Mode mode);
    void TryShow();
    void ShowObject(ActiveObject& obj);
    static ActiveObject* SelectedObject();
    void ShowRawIcon(std::string_view name);
    void ShowTextIcon(std::string_view name);
    void ClearIcons();
    /// The picture of a kind, when there is one; logs the kinds that have none unless told not to.
    bool ShowKindIcon(std::string_view kind, bool logMissing);
    void SetContentShown(bool shown);
    void LayOut();
    /// Brings it near the last touch, once after each CanUseCorrection.
    void Correct();
    /// Where on the screen its middle may go: the safe area, clear of the HUD's strip and the bottom bar.
    Rect SafeZone() const;
    void DrawLine();
    void HideLine();

    Handle<Node> m_Pointer;
    Handle<Node> m_RootNode;
    Handle<Image> m_RawIcon;
    Handle<Label> m_TextIcon;
    Handle<Node> m_Line;
    Handle<Node> m_SafeZone;
    std::vector<Handle<Node>> m_Dots;
    Handle<ActiveObject> m_PrevShowActiveObject;
    Handle<Npc> m_PrevShowNpc;
    Handle<Npc> m_HelpSelectNpc;
    std::string m_Action;
    std::string m_ShownIcon;
    float m_PunchTimer = 0;
    Tween m_Punch;
    Connection m_Orientation;
    Connection m_SelectNpc;
    Connection m_Mode;
    bool m_Init = false;
    bool m_CanUseCorrection = false;
    /// The curve is drawn; a correction to a touch right beside its fixed place leaves it out.
    bool m_UseLine = true;
    /// Nothing was shown yet, or it was forgotten: the next TryShow rebuilds.
    bool m_Forgotten = true;
};

}  // namespace quoffles
