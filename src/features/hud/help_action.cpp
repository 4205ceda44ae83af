/*
 * Keeps one on-screen button in step with what is selected on the board. AddTo builds it hidden;
 * the first Update connects it to the managers, and every Update then runs TryShow, which rebuilds
 * the content only when the selection or its action has changed or the last result was not kept.
 * ShowObject picks the picture, Correct may shift the button toward the last touch, and DrawLine
 * lays the dots from wherever the button then stands, so the position must be settled before the
 * line is drawn.
 */
#include "features/hud/help_action.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "economy/player/player.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_manager.h"
#include "engine/platform/device.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "objects/active/active_object.h"
#include "objects/animals/npc.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_tasks.h"
#include "objects/crops/fertile.h"
#include "objects/crops/flowerbed.h"
#include "objects/crops/seedbed.h"
#include "objects/scene/game_scene_port.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/taps/action_manager.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/kit.h"
#include "ui/layout/screen_cover.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

using Mode = ModeManager::Mode;

/// The picture is a kind's or a tool's, which Images finds; the pointer sets it.
constexpr std::string_view kPictureLater;
constexpr std::string_view kFastGrowIcon = "fe_fast_grown50";
// An action type, compared with ActionType(), and not a picture's name. Objects with this action
// may lack a picture without a warning in the log.
constexpr std::string_view kKickGift = "ac_kick_gift";
// In the interface's units, while the spacing below is in screen pixels.
constexpr float kDotSize = 22;
/// Screen pixels along the curve for each of its dots.
constexpr float kDotSpacing = 36;

// Null without a mode manager, and also when the mode's payload holds something other than a
// plant.
const Data::PlantItem* PlantPayload() {
    if (!ModeManager::HasInstance()) return nullptr;
    const ModeManager::Payload payload = ModeManager::Instance()->GetContextPayload();
    const auto* plant = std::get_if<const Data::PlantItem*>(&payload);
    return plant ? *plant : nullptr;
}

// Without a scene in the port this is false, so the limits on a friend's valley do not apply.
bool InFriendValley() {
    const auto& scene = Port<IGameScene>::Get();
    return scene && scene->GetValleyMode() == ValleyMode::FRIEND;
}

/// The screen point of a widget's middle.
Vec2 ScreenCentre(const Node& node) {
    // A node without a Box is measured at its own origin.
    const Box* box = node.Get<Box>();
    return WidgetToScreen(node).Apply(box ? box->LocalRect().Center() : Vec2{});
}

}  // namespace

HelpAction& HelpAction::AddTo(Node& root) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "HelpActionHud", kSortOrder);
    Node& line = canvas.AddChild("Line");
    line.Add<Box>().Stretch();
    Node& zone = canvas.AddChild("SafeZone");
    zone.Add<Box>().Stretch();
    zone.Add<SafeArea>();
    Handle<Button> button;
    Handle<Image> raw;
    Handle<Label> text;
    Handle<Node> content;
    Node& pointer = IconButton(kPictureLater, Hue::Cream)
                        .Named("HelpAction")
                        .Bind(button)
                        .Then([&raw, &text, &content](Node& node) {
                            // The glyph's place holds the two ways of showing what is needed.
                            Node& glyph = *node.Find("Glyph");
                            // Only the glyph's own image is switched off. Its node stays as the
                            // parent of both icons and becomes m_RootNode, so hiding the content
                            // leaves the button itself alone.
                            glyph.Require<Image>().SetEnabled(false);
                            content = glyph;
                            Image& picture = AddWidget<Image>(glyph, "RawIcon");
                            picture.GetBox().Stretch();
                            picture.SetKeepsAspect(true);
                            picture.SetTapTarget(false);
                            raw = picture;
                            Label& label = AddWidget<Label>(glyph, "TextIcon", "", kHeadingText.format,
                                                            kHeadingText.look);
                            label.GetBox().Stretch();
                            label.SetAlign(TextAlign::Center);
                            text = label;
                        })
                        .AddTo(canvas);
    // With the pivot in the middle, the anchored position is that of the button's centre, the same
    // point that ScreenCentre gives and Correct moves.
    pointer.Require<Box>().SetAnchors({1, 0}, {1, 0}).SetPivot({0.5f, 0.5f});
    HelpAction& help = pointer.Add<HelpAction>();
    help.m_Pointer = pointer;
    help.m_RootNode = content;
    help.m_RawIcon = raw;
    help.m_TextIcon = text;
    help.m_Line = line;
    help.m_SafeZone = zone;
    for (int i = 0; i < kLineDots; ++i) {
        Image& dot = AddWidget<Image>(line, fmt::format("Dot{}", i));
        dot.SetSprite(ui::KitSprite("help_line_dot"));
        dot.SetTapTarget(false);
        dot.GetBox().SetIgnoresLayout(true).SetSize({kDotSize, kDotSize});
        help.m_Dots.emplace_back(dot.GetNode());
    }
    button->evClicked.Connect(help, [] {
        if (const auto& view = AreaManager::Instance()) view->OnHelpActionClick();
    });
    content->SetActive(false);
    line.SetActive(false);
    pointer.SetActive(false);
    // Served while hidden too: the board camera shows it through the port.
    Port<HelpActionPointer>::Provide(help);
    return help;
}

void HelpAction::OnEnable() {
    m_Orientation.Disconnect();
    if (OrientationService::HasInstance()) {
        // LayOut puts the button back at the fixed place for the new orientation and sets
        // m_UseLine, so an earlier correction is dropped. The line must follow, as its start has
        // moved.
        m_Orientation = OrientationService::Instance()->evOrientationChanged.Connect(*this, [this] {
            LayOut();
            if (HasContent() && m_UseLine) DrawLine();
        });
    } else {
        Log::Error("no {0}, this={1}", "OrientationService", ToString());
    }
}

void HelpAction::OnDisable() {
    m_Orientation.Disconnect();
    HideLine();
}

// OnDisable leaves the first two connected, so a mode change still reaches ChangeMode, which can
// show the pointer again. They end only here.
void HelpAction::OnDestroy() {
    m_SelectNpc.Disconnect();
    m_Mode.Disconnect();
    m_Punch.Kill();
}

// Runs once, from the first Update. The flag is set whether or not the managers exist, so both
// must be there by then for their events to arrive.
void HelpAction::Attach() {
    m_Init = true;
    if (const auto& actions = ActionManager::Instance())
        m_SelectNpc = actions->evSelectNpc.Connect(*this, &HelpAction::SetNPC);
    if (const auto& modes = ModeManager::Instance())
        m_Mode = modes->evChangeMode.Connect(*this, &HelpAction::ChangeMode);
}

bool HelpAction::IsHelpShown() const {
    return m_Pointer->IsActiveSelf();
}

// The order matters. LayOut comes first because TryShow may correct the position, which a later
// LayOut would undo. TryShow draws no line while the pointer is still inactive, so the line is
// drawn here once it is active.
void HelpAction::ShowHelp() {
    LayOut();
    TryShow();
    m_Pointer->SetActive(true);
    if (HasContent() && m_UseLine) DrawLine();
}

void HelpAction::HideHelp() {
    m_Pointer->SetActive(false);
    // The line is the pointer's sibling, not its child, so it has to be hidden separately.
    HideLine();
}

void HelpAction::ResetSelectObject() {
    // Makes the next TryShow rebuild even for the same object. Correct runs only in such a
    // rebuild, so CanUseCorrection alone does not move the button.
    m_Forgotten = true;
}

bool HelpAction::IsLineShown() const {
    return m_Line && m_Line->IsActiveSelf();
}

bool HelpAction::HasContent() const {
    return m_RootNode->IsActiveSelf();
}

Vec2 HelpAction::HelpPosition() const {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(ScreenCentre(*m_Pointer)) : Vec2{};
}

bool HelpAction::ActOnSelectedNpc() {
    Npc* npc = m_HelpSelectNpc.Get();
    if (!npc) return false;
    npc->Action();
    return true;
}

void HelpAction::SetNPC(Npc* npc) {
    // An object selected wins, and a friend's animals are not offered.
    if (SelectedObject() || InFriendValley()) return;
    // When the guard above returns, the call is dropped and the animal stored earlier stays.
    // TryShow ranks a selected object above it. A null npc that gets here clears the choice.
    m_HelpSelectNpc = npc;
}

void HelpAction::ChangeMode(Mode mode) {
    if (!Player::HasInstance() || Player::Instance()->GetControlMode() != ControlMode::HelpAction) {
        HideHelp();
        return;
    }
    Log::Info("Change mode: {}", static_cast<int>(mode));
    ShowHelp();
    if (mode == Mode::PLANT) {
        // TryShow returns early for an unchanged object, so the seed's picture is set here rather
        // than left to a rebuild.
        if (const Data::PlantItem* plant = PlantPayload()) ShowRawIcon(plant->kind);
    } else if (mode == Mode::PLACE_STORAGE_ITEM || mode == Mode::MOVE_OBJECT) {
        // With these forgotten, an object still selected counts as new at the next TryShow and is
        // rebuilt.
        m_PrevShowActiveObject = nullptr;
        m_PrevShowNpc = nullptr;
        HideHelp();
    }
}

void HelpAction::Update() {
    if (!m_Init) Attach();
    // The timer starts at 0, so the first frame with a positive delta punches at once. Later, 0.01
    // left and a frame of 0.016 give -0.006: it punches and goes back to 3.
    if (m_PunchTimer >= 0) {
        m_PunchTimer -= Time::Delta();
        if (m_PunchTimer < 0) PunchHelpActionButton();
    }
    TryShow();
}

void HelpAction::PunchHelpActionButton() {
    m_PunchTimer = kHelpActionButtonTime;
    // A running punch is finished and the scale reset before the next starts, so a punch called
    // early never builds on a half-swung size.
    m_Punch.Complete();
    m_Pointer->SetScale({1, 1});
    m_Punch = Tween::Play(*this, Motion::PunchScale(*m_Pointer, {0.2f, 0.2f}, kPunchSeconds, 10, 1));
}

// Null when there is no BoardTaps, when nothing is selected, or when the selection is not an
// ActiveObject.
ActiveObject* HelpAction::SelectedObject() {
    const auto& taps = Port<BoardTaps>::Get();
    return taps ? dynamic_cast<ActiveObject*>(taps->LastSelectObject()) : nullptr;
}

void HelpAction::TryShow() {
    ActiveObject* selected = SelectedObject();
    Npc* npc = m_HelpSelectNpc.Get();
    // The same object may come to ask for something else. m_Action holds what it asked for when
    // ShowObject last ran, and a difference forces a rebuild.
    if (!m_Forgotten && selected && m_PrevShowActiveObject.Get() == selected &&
        selected->ActionType() != m_Action)
        m_Forgotten = true;
    if (!m_Forgotten && m_PrevShowActiveObject.Get() == selected && m_PrevShowNpc.Get() == npc) {
        if (!selected && !npc) SetContentShown(false);
        return;
    }
    // Returns before anything is remembered, so the same selection is looked at again on the next
    // call and appears once there are points.
    if (InFriendValley() && Player::HasInstance() &&
        Player::Instance()->FriendFarmActionPoints().Value() == 0) {
        SetContentShown(false);
        return;
    }
    m_Forgotten = false;
    m_PrevShowActiveObject = selected;
    m_PrevShowNpc = npc;
    if (!selected && !npc) {
        SetContentShown(false);
        return;
    }
    if (selected) {
        if (const std::optional<Progress> progress = selected->GetTaskScheduledProgress();
            progress && progress->IsComplete()) {
            // All of its work is queued: nothing is left to offer.
            SetContentShown(false);
            // Clearing this makes the object look new on each following call, so its progress is
            // read again and its icon returns when the work is no longer all queued.
            m_PrevShowActiveObject = nullptr;
            return;
        }
        if (ModeManager::HasInstance()) {
            const Mode mode = ModeManager::Instance()->mode();
            const auto* fertile = dynamic_cast<const IFertile*>(selected);
            const bool takesFertiliser = fertile && fertile->IsGrowing() && fertile->CanUseFertilizer();
            // NONE and PLANT let every object through, FAST_GROW_FERTILIZE only one that is
            // growing and can take fertiliser, and any other mode hides the content.
            if ((mode == Mode::FAST_GROW_FERTILIZE && !takesFertiliser) ||
                (mode != Mode::NONE && mode != Mode::PLANT && mode != Mode::FAST_GROW_FERTILIZE)) {
                SetContentShown(false);
                return;
            }
        }
        ShowObject(*selected);
        // Only an object moves the button toward the touch; an animal leaves the position as it
        // is.
        Correct();
    } else {
        ClearIcons();
        m_RootNode->SetName("npc");
        ShowRawIcon(npc->IconName());
    }
    // An object may end up with neither icon, and then the content is hidden rather than left
    // blank. The picture's own flag is read, so this works while its parent is still inactive.
    SetContentShown(!m_TextIcon->Text().empty() || m_RawIcon->GetNode().IsActiveSelf());
    // Correct may have moved the button, so the curve is laid anew. While the pointer is hidden
    // this is left to ShowHelp.
    if (HasContent() && IsHelpShown() && m_UseLine) DrawLine();
}

// Chooses one icon, or none, by rank: a building's craft comes first, then the blank for a growing
// plant that can take no fertiliser, then the price or tool, and last a picture by kind and mode.
// A price wins over a tool.
void HelpAction::ShowObject(ActiveObject& obj) {
    m_RootNode->SetName(obj.ActionType());
    m_Action = obj.ActionType();
    std::string iconName;
    if (const std::optional<NKind> price = obj.ActionPrice(); price && !price->kind.empty()) {
        iconName = price->kind;
    } else if (const HandTool& tool = obj.RequiredTool(); !tool.IsNullTool()) {
        iconName = tool.IconName();
    }
    // A new object gets a full interval before the button punches.
    m_PunchTimer = kHelpActionButtonTime;

    // Several branches below show nothing and rely on both icons being off already.
    ClearIcons();
    const auto* fertile = dynamic_cast<const IFertile*>(&obj);
    const auto* building = dynamic_cast<const Building*>(&obj);
    if (const auto* craft = building ? dynamic_cast<const CraftTask*>(obj.AssignedTask()) : nullptr) {
        ShowRawIcon(craft->Item().kind);
    } else if (!building && fertile && fertile->IsGrowing() && !fertile->CanUseFertilizer()) {
        // Growing and beyond help: nothing to show.
    } else if (!iconName.empty()) {
        ShowTextIcon(iconName);
    } else if (ModeManager::HasInstance()) {
        const std::string kind(std::string_view(obj.Kind()));
        if (ModeManager::Instance()->mode() != Mode::PLANT) {
            if (const auto* seedbed = dynamic_cast<const Seedbed*>(&obj)) {
                ShowKindIcon(
                    seedbed->GetStatus() == Seedbed::Status::Growth ? kFastGrowIcon : Seedbed::kArtKind,
                    false);
            } else if (kind.starts_with("fl_")) {
                // A growing flowerbed shows the fertiliser it names, any other its own picture.
                // Neither logs a missing one.
                ShowKindIcon(fertile && fertile->IsGrowing() ? fertile->HalfGrowthFertilize() : kind, false);
            } else if (!ShowKindIcon(kind, obj.ActionType() != kKickGift) && obj.ActionType() == kKickGift) {
                ShowRawIcon(kind);
            }
        } else if (const auto* seedbed = dynamic_cast<const Seedbed*>(&obj);
                   seedbed && seedbed->GetStatus() == Seedbed::Status::ReadyForPlant) {
            if (const Data::PlantItem* plant = PlantPayload()) ShowRawIcon(plant->kind);
        }
    }
}

// On false the icons are left untouched, so the caller may try another.
bool HelpAction::ShowKindIcon(std::string_view kind, bool logMissing) {
    if (!kind.empty() && Images::IsImagePresent(kind)) {
        ShowRawIcon(kind);
        return true;
    }
    if (logMissing) Log::Warning("HelpAction: unknown icon for {}", kind);
    return false;
}

void HelpAction::ShowRawIcon(std::string_view name) {
    // Without a picture of its own it shows none, rather than the last object's.
    const bool present = !name.empty() && Images::IsImagePresent(name);
    m_RawIcon->GetNode().SetActive(present);
    if (!present) return;
    Images::GetImage(*m_RawIcon, name);
    m_ShownIcon = std::string(name);
}

// Unlike ShowRawIcon, this does not check that the sprite exists.
void HelpAction::ShowTextIcon(std::string_view name) {
    m_TextIcon->SetText(fmt::format("<sprite name=\"{}\">", name));
    m_TextIcon->GetNode().SetActive(true);
    m_RawIcon->GetNode().SetActive(false);
    m_ShownIcon = std::string(name);
}

void HelpAction::ClearIcons() {
    // The text has to be emptied as well as hidden, because TryShow takes any text for an icon.
    m_TextIcon->SetText("");
    m_TextIcon->GetNode().SetActive(false);
    m_RawIcon->GetNode().SetActive(false);
    m_ShownIcon.clear();
}

void HelpAction::SetContentShown(bool shown) {
    // TryShow asks for false on every frame with nothing selected, so the node is touched only on
    // a real change.
    if (m_RootNode->IsActiveSelf() != shown) m_RootNode->SetActive(shown);
    if (!shown) {
        m_ShownIcon.clear();
        HideLine();
    }
}

// Also cancels a correction: the button returns to its fixed place and the line is allowed again.
// Without the service neither changes.
void HelpAction::LayOut() {
    if (!OrientationService::HasInstance()) {
        Log::Error("Refresh...: no Instance of OrientationService, this={0}", ToString());
        return;
    }
    const bool upright = OrientationService::Instance()->IsVertical();
    m_Pointer->Require<Box>().SetAnchoredPosition(upright ? kVerticalModePosition : kHorizontalModePosition);
    m_UseLine = true;
}

void HelpAction::Correct() {
    const float dpi = Service<Device>().Dpi();
    // Returning here keeps the permission, so it is not used up while the density or the input is
    // unavailable.
    if (dpi <= 0 || !m_CanUseCorrection || !InputManager::HasInstance()) return;
    m_CanUseCorrection = false;
    // Distances are taken from the fixed place, not from where the last correction left the
    // button.
    LayOut();
    const Vec2 pointer = ScreenCentre(*m_Pointer);
    const Vec2 touch = InputManager::LastPosition();
    const Vec2 away = pointer - touch;
    const float length = glm::length(away);
    // A touch exactly on the centre has no direction, and the zero vector avoids dividing by zero.
    const Vec2 direction = length > 0.00001f ? away / length : Vec2(0);
    Vec2 target = touch + direction * (kCorrectionInches * dpi);
    // Compares the new place, not the touch, with the fixed one. At 160 dpi, a touch 320 pixels
    // away puts the target 120 pixels from the touch and 200 from the fixed place, or 1.25 inches,
    // so the button moves. At 160 pixels the gap is 40, a quarter inch, and it stays.
    if (glm::distance(target, pointer) / dpi <= kCorrectionMinInches) {
        m_UseLine = false;
        HideLine();
        return;
    }
    m_UseLine = true;
    const Rect zone = SafeZone();
    // If the zone is too small its maximum falls below its minimum. Raising the maximum keeps the
    // clamp's bounds in order, and the minimum wins: 60 and 40 become 60 and 60.
    target = glm::clamp(target, zone.min, glm::max(zone.min, zone.max));
    // Its anchors stay; the shift is measured in its parent's space.
    const Affine toParent = WidgetToScreen(*m_Pointer->Parent()).Inverse();
    Box& box = m_Pointer->Require<Box>();
    // Subtracting two converted points cancels the parent's offset and leaves a shift in its
    // units: at two pixels per unit, 100 pixels left is 50 units.
    box.SetAnchoredPosition(box.AnchoredPosition() + toParent.Apply(target) - toParent.Apply(pointer));
}

Rect HelpAction::SafeZone() const {
    const Node& zone = *m_SafeZone;
    const Affine toScreen = WidgetToScreen(zone);
    const Rect local = zone.Require<Box>().LocalRect();
    Rect screen{toScreen.Apply(local.min), toScreen.Apply(local.max)};
    // Screen pixels for one unit of the interface.
    const float scale = glm::length(toScreen.Apply(Vec2(1, 0)) - toScreen.Apply(Vec2(0, 0)));
    const Box& pointer = m_Pointer->Require<Box>();
    const Vec2 half = Vec2(pointer.Width(), pointer.Height()) * (scale * 0.5f);
    const float covered = [] {
        const auto& cover = Port<ScreenCover>::Get();
        return cover ? cover->CoveredTop() : 0.0f;
    }();
    const float screenTop = static_cast<float>(Service<Screen>().Size().y);
    // Both limits are heights on the screen, so the lower one wins and they do not add up. On a
    // 2000 pixel screen with the safe area ending at 1920, a cover of 150 gives 1850, while one of
    // 50 leaves 1920.
    screen.max.y = std::min(screen.max.y, screenTop - covered);
    screen.min.y += kBottomBarRoom * scale;
    // Shrunk by half the button, so that keeping its centre inside keeps all of it inside.
    return {screen.min + half, screen.max - half};
}

void HelpAction::DrawLine() {
    Node* line = m_Line.Get();
    if (!line) return;
    line->SetActive(true);
    // From the pointer to the board's centre pointer, which stands somewhat below the middle of the screen,
    // bending through its column (upright) or its row (on its side).
    const Affine toLine = WidgetToScreen(*line).Inverse();
    const Vec2 start = ScreenCentre(*m_Pointer);
    const Camera* camera = Camera::Main();
    const auto& view = AreaManager::Instance();
    // Without a camera or an area manager the curve ends at the middle of the line's own area.
    const Vec2 end =
        camera && view ? camera->WorldToScreen(Vec2(view->PointPosition())) : ScreenCentre(*line);
    const Vec2 mid = (start + end) * 0.5f;
    const bool upright = !OrientationService::HasInstance() || OrientationService::Instance()->IsVertical();
    const Vec2 through = upright ? Vec2(end.x, mid.y) : Vec2(mid.x, end.y);
    // The quadratic curve that passes through `through` halfway.
    const Vec2 control = through * 2.0f - (start + end) * 0.5f;
    // A short curve takes fewer dots, so that they never crowd.
    const float length = glm::distance(start, through) + glm::distance(through, end);
    const std::size_t shown =
        std::min(m_Dots.size(), static_cast<std::size_t>(std::max(0.0f, length / kDotSpacing)));
    // One more than the dots, so none lands on either end: two dots sit at one third and two
    // thirds.
    const auto count = static_cast<float>(shown + 1);
    for (std::size_t i = 0; i < m_Dots.size(); ++i) {
        Node* dot = m_Dots[i].Get();
        if (!dot) continue;
        dot->SetActive(i < shown);
        const float t = static_cast<float>(i + 1) / count;
        const float u = 1 - t;
        const Vec2 point = start * (u * u) + control * (2 * u * t) + end * (t * t);
        // The curve is worked out in screen pixels, while the dots are placed in the line's space.
        dot->SetPosition(toLine.Apply(point));
    }
}

void HelpAction::HideLine() {
    if (Node* line = m_Line.Get()) line->SetActive(false);
}

}  // namespace quoffles
