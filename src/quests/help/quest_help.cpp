/*
 * Looks up the help registered for a quest's action, runs it, and supplies what the routes share:
 * messages with a button, the camera's move to an object, and the arrows that point at it. A quest
 * target is kept in m_Context for the length of its help, and the route receives its kinds as one
 * comma-separated string. Building help presets a dialog first and then calls ToBuild, which
 * points at the building or offers the workshop when it is missing. Arrows live in m_LearnArrows
 * until they expire or their object goes, and LateUpdate clears them away.
 */
#include "quests/help/quest_help.h"

#include <ranges>

#include "board/grid/isometric.h"
#include "board/path/walk_ports.h"
#include "core/data/data_registry.h"
#include "core/storage/istorage.h"
#include "economy/tools/player_inventory.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "objects/buildings/building.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "quests/engine/quest.h"
#include "quests/help/board_learn_arrow.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles {

// The registry is filled before the ports are provided, so whoever reaches help through a port
// finds the actions already there.
void QuestHelp::OnAwake() {
    FillRegistry();
    Port<QuestHelpRoute>::Provide(*this);
    Port<BuildingHelp>::Provide(*this);
    Port<BubbleKeepClear>::Provide(*this);
}

void QuestHelp::LateUpdate() {
    ExpireLearnArrows();
}

void QuestHelp::OnDestroy() {
    for (LearnArrow& entry : m_LearnArrows) {
        if (entry.arrow) entry.arrow->Destroy();
    }
    m_LearnArrows.clear();
    Singleton::OnDestroy();
}

// ---- The registry

const QuestHelp::IActionInfo* QuestHelp::Find(std::string_view action) const {
    const auto found = m_Hash.find(action);
    return found == m_Hash.end() ? nullptr : found->second.get();
}

HelpTarget QuestHelp::ToHelpTarget(const Quests::QuestTarget& target) {
    HelpTarget help{.action = target.Action(), .count = target.Count(), .progress = target.Progress()};
    for (const StringId& kind : target.Kinds()) help.kinds.push_back(kind.ToString());
    return help;
}

std::string QuestHelp::CaptionKey(int index) {
    return std::string(kCaptionKey) + std::to_string(index);
}

// An unknown action yields 0, which callers cannot tell apart from a real index of 0. Only the
// target's first kind takes part in the choice.
int QuestHelp::GetIndex(const HelpTarget& target) const {
    const IActionInfo* info = Find(target.action);
    if (!info) {
        Log::Info("Target not found: {0}", target.action);
        return 0;
    }
    Log::Info("Got info {0}!", target.action);
    return info->GetIndex(target.kinds.empty() ? std::string_view() : std::string_view(target.kinds.front()));
}

// Kinds "a" and "b" reach the route as "a,b". The context is cleared even if the route throws, and
// a callback that runs after this returns no longer finds it.
void QuestHelp::RunHelp(const HelpTarget& target) {
    std::string kinds;
    for (const std::string& kind : target.kinds) {
        if (!kinds.empty()) kinds += ",";
        kinds += kind;
    }
    m_Context = target;
    try {
        RunHelp(target.action, kinds);
    } catch (...) {
        m_Context.reset();
        throw;
    }
    m_Context.reset();
}

void QuestHelp::RunHelp(std::string_view action, std::string_view kind) {
    const IActionInfo* info = Find(action);
    if (!info) {
        Log::Warning("Help not implemented for {}", action);
        return;
    }
    Log::Info("Running help for {} ({})", action, kind);
    info->RunHelp(kind);
}

// ---- Messages

void QuestHelp::ShowInfo(std::string message, std::function<void()> func, std::string_view btKey,
                         std::optional<std::string> title) {
    const Handle<MessageDialog> dialog =
        DialogManager::CreateMessageDialog(std::move(title), std::move(message));
    if (!dialog) return;
    // Without an action there is just an OK button to close the message. With one, the custom
    // button reports RT_YES, and closing the dialog in another way does not run the action.
    if (!func) {
        dialog->AddOKButton();
        dialog->Show();
        return;
    }
    dialog->AddCustomButton(Lang::GetString(btKey.empty() ? "bt_help" : btKey),
                            MessageDialog::Retval::RT_YES);
    dialog->Show([func = std::move(func)](const MessageDialog::Retval& result) {
        if (result == MessageDialog::Retval::RT_YES) func();
        return true;
    });
}

void QuestHelp::ShowSimpleInfo(std::string_view key) {
    ShowInfo(Lang::GetString(key));
}

// ---- Pointing at the board

Board* QuestHelp::CurrentBoard() {
    const auto& level = Port<LoadedBoard>::Get();
    return level ? level->GetLoadedBoard() : nullptr;
}

Building* QuestHelp::FindBuilding(std::string_view kind) {
    Board* board = CurrentBoard();
    return board ? board->GetBoardObjectOf<Building>(kind) : nullptr;
}

// Missing storage counts as holding none, so the routes lead to making or buying instead of
// failing.
int QuestHelp::StorageCount(std::string_view kind) {
    const auto& storage = Port<IStorage>::Get();
    return storage ? storage->GetValue(kind) : 0;
}

// Without a camera the home cell stands in, so callers get a usable point in either case.
Vec2 QuestHelp::ScreenCentrePoint() {
    const Vec2 centre(Service<Screen>().Size() / 2);
    const Camera* camera = Camera::Main();
    if (!camera) return Vec2(AreaManager::kHomeCell);
    return Isometric::ScreenToPoint(camera->ScreenToWorld(centre));
}

void QuestHelp::ToHelpObject(BoardObject& bo) {
    const auto& taps = Port<BoardTaps>::Get();
    // The old selection is dropped before the camera moves; the object is selected only after the
    // view has arrived.
    if (taps) taps->SelectObject(nullptr, true);
    if (const auto& view = AreaManager::Instance()) {
        const Handle<BoardObject> target(bo);
        // Near the valley's edge the view stops as close as the map lets it, with the object still in sight.
        view->ShowTarget(view->ReachablePoint(bo.CursorPoint()), false, [target](bool arrived) {
            // The move takes time, so the object may be gone or the move broken off by the time
            // this runs. The handle shows the first case and the flag the second.
            if (!arrived || !target) return;
            if (const auto& select = Port<BoardTaps>::Get()) select->SelectObject(target.Get(), true);
        });
    }
    ShowLearnArrow(bo, kHelpArrowSeconds);
}

// Keeps one arrow for each object: asking again while its arrow is alive only moves the expiry.
// With a duration of 5, a second call 3 seconds later makes the arrow last 8 seconds in all.
void QuestHelp::ShowLearnArrow(BoardObject& bo, float duration) {
    const double expiry = Time::Now() + static_cast<double>(duration);
    for (LearnArrow& entry : m_LearnArrows) {
        if (entry.object.Get() == &bo && entry.arrow) {
            entry.expiry = expiry;
            return;
        }
    }
    // An entry can outlive its arrow. It is removed first, or LearnArrowOf could find the dead
    // entry before the new one.
    std::erase_if(m_LearnArrows, [&](const LearnArrow& entry) { return entry.object.Get() == &bo; });
    Node& arrow = BoardLearnArrow::AddTo(bo);
    m_LearnArrows.push_back({bo, arrow, expiry});
}

Node* QuestHelp::LearnArrowOf(const BoardObject& bo) const {
    for (const LearnArrow& entry : m_LearnArrows) {
        if (entry.object.Get() == &bo) return entry.arrow.Get();
    }
    return nullptr;
}

std::vector<Rect> QuestHelp::KeepClear() const {
    // Around the arrow's tip: the top of what it points at, below it, and the tip of its bob above.
    constexpr float kHalfWidth = 0.3f, kBelow = 0.5f,
                    kAbove = BoardLearnArrow::kBob * BoardLearnArrow::kScale;
    std::vector<Rect> clear;
    for (const LearnArrow& entry : m_LearnArrows) {
        // A hidden arrow covers nothing, so its place is free for bubbles.
        if (!entry.object || !entry.arrow || !entry.arrow->IsActive()) continue;
        const Vec2 tip(entry.arrow->WorldPosition());
        // For a tip at (2, 3) the rectangle runs from (1.7, 2.5) up to (2.3, 3 + kAbove).
        clear.push_back({tip - Vec2(kHalfWidth, kBelow), tip + Vec2(kHalfWidth, kAbove)});
    }
    return clear;
}

void QuestHelp::ExpireLearnArrows() {
    if (m_LearnArrows.empty()) return;
    const double now = Time::Now();
    // Gathered in one pass, taken away after it.
    std::vector<std::size_t> expired;
    for (std::size_t i = 0; i < m_LearnArrows.size(); ++i) {
        const LearnArrow& entry = m_LearnArrows[i];
        if (!entry.object || !entry.arrow || entry.expiry < now) expired.push_back(i);
    }
    // Goes from the last index to the first, because an erase shifts what follows it. With 1 and 3
    // expired, removing 1 first would move entry 3 to index 2, and the wrong arrow would go.
    for (const std::size_t i : std::views::reverse(expired)) {
        if (m_LearnArrows[i].arrow) m_LearnArrows[i].arrow->Destroy();
        m_LearnArrows.erase(m_LearnArrows.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// ---- Buildings

void QuestHelp::ToBuild(std::string_view kind, std::string_view reasonKey) {
    if (Building* building = FindBuilding(kind)) {
        ToHelpObject(*building);
        return;
    }
    // An owned copy, since the view may have ended by the time the player presses the button.
    const std::string target(kind);
    ShowInfo(
        NoBuildingText(reasonKey.empty() ? "q_help_no_build" : reasonKey, kind),
        [this, target] { ToWorkshop(target, false); }, "q_help_bt1");
}

std::string QuestHelp::NoBuildingText(std::string_view key, std::string_view kind) {
    // A building that has no name yet is not named.
    if (!Lang::IsKey(kind)) return Lang::GetString("q_help_no_build_unknown");
    return Lang::GetPatternString(key, "__BUILD__", kind, true);
}

// The preset is made whether or not the building stands, so the dialog still shows the right entry
// if the player gets the building first.
void QuestHelp::ToWorkshop(std::string_view kind, bool isPlantsMode) {
    if (isPlantsMode) {
        DialogManager::Preset(PresetGreenhouse{std::string(kind)});
        ToBuild("bl_greenhouse");
    } else {
        DialogManager::Preset(PresetWorkshop{std::string(kind)});
        ToBuild("bl_workshop");
    }
}

void QuestHelp::BeeHelp(BeeTab tab) {
    DialogManager::Preset(PresetBeeGarden{tab});
    ToBuild("bl_bee_garden");
}

void QuestHelp::AskGiftHelp(std::string_view kind) {
    DialogManager::Preset(PresetMailboxAsk{std::string(kind)});
    MailBoxHelp();
}

void QuestHelp::ScienceHelp(std::string_view kind) {
    DialogManager::Preset(PresetResearches{std::string(kind)});
    ToBuild("bl_science_machine");
}

void QuestHelp::ForgeHelp(std::string_view toolKind) {
    // The forge makes a tool a level at a time, and offers only the next level of each type.
    std::string wanted(toolKind);
    const Data::Tools& tools = DataRegistry::Tools();
    if (const Data::ToolItem* tool = tools.FindItem(toolKind)) {
        // Storage holds the level reached for each tool type, so the next one is that plus one.
        // With level 1 held and a level 3 tool wanted, the forge is preset to level 2; if level 2
        // is wanted, it is already the next step and stays as asked.
        const int next = StorageCount(PlayerInventory::LevelKey(tool->type)) + 1;
        const Data::ToolItem* step = tools.FindFirst(
            [&](const Data::ToolItem& row) { return row.type == tool->type && row.level == next; });
        if (step && next < tool->level) wanted = step->kind;
    }
    DialogManager::Preset(PresetForge{std::move(wanted)});
    ToBuild("bl_forge");
}

void QuestHelp::FestivalHelp(std::string_view festivalKind) {
    ToBuild(festivalKind.empty() ? std::string_view("bl_cooking_festival") : festivalKind);
}

void QuestHelp::SpeedupEventHelp() {
    // Must come before the building is pointed at, so that the station's dialog finds the choice
    // of cards when it opens.
    DialogManager::Preset(PresetEventStation{EventStationCards::WithoutOrder});
    FestivalHelp("bl_event_station");
}

}  // namespace quoffles
