/*
 * Runs one tool production at a time in the forge, timed by the server clock. The tool and its
 * start time are the whole state of a run, and the time left is worked out from them, so a
 * speed-up only moves the start back. New orders and restored ones both pass through
 * SetProductionInProgressState; Update then polls until the time is up and CompleteProduction
 * hands the tool over. Each start raises a serial number, by which the speed-up dialog tells its
 * own run from a later one.
 */
#include "objects/forge/forge.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/production/tools.h"
#include "economy/player/player.h"
#include "economy/speedups/speedup_purchase.h"
#include "economy/speedups/speedup_requests.h"
#include "engine/base/log.h"
#include "engine/data/json_members.h"
#include "objects/buildings/building_factory.h"
#include "objects/forge/forge_requests.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

// Shows nothing when there is no FadeAway instance, so callers need not check for one.
void Float(const std::string& text, FadeAway::FontSize size) {
    if (FadeAway* floating = FadeAway::Instance().Get())
        floating->Message(text, FadeAway::FontColor::GREEN, size);
}

}  // namespace

void Forge::ForgeLevelObjectParams::Members(JsonMembers& m) {
    BuildingLevelObjectParams::Members(m);
    m.OmitIfNull("productionToolKind", productionToolKind);
    m("productionStartTime", productionStartTime);
}

// Both parts matter: a tool may be set while the building is in another state, and then it is not
// counted as being made.
bool Forge::ProductionInProgress() const {
    return GetState() == State::FINISHED && m_ToolItem;
}

int Forge::ProductionTimeLeft() const {
    if (!ProductionInProgress()) return 0;
    // A 600-second tool begun at 1000 has 150 seconds left at 1450 and -100 at 1700; the negative
    // value lasts until the next Update completes it.
    return m_ProductionStartTime + m_ToolItem->researchTime - Utils::ServerTime();
}

// ---- Production

void Forge::BeginProduction(std::string_view toolKind) {
    SetProductionInProgressState(toolKind, Utils::ServerTime());
}

void Forge::SetProductionInProgressState(std::string_view toolKind, int startTime) {
    const Data::ToolItem* tool = DataRegistry::Tools().FindItem(toolKind);
    if (!tool)
        throw std::runtime_error(
            fmt::format("The forge cannot make {}, which the tools table lacks", toolKind));
    m_ToolItem = tool;
    // The correction below works backwards from the clock: a start of 1200 seen at 1000 for a
    // 600-second tool becomes 400, which leaves exactly 0 seconds.
    m_ProductionStartTime = startTime;
    // A start after the clock cannot be trusted: the tool is done at the next look.
    if (const int now = Utils::ServerTime(); now < startTime)
        m_ProductionStartTime = now - tool->researchTime;
    // Raised for restored runs too, so a callback that holds an earlier serial fails the test in
    // Runs even if the same tool is made again.
    ++m_ProductionSerial;
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
    m_HintCountdown.Start(*this);
    StartWork(tool->researchTime, true);
}

// Finishes the tool whatever time is left; the time is tested in CheckProductionComplete. The run
// is cleared before the inventory and the quests hear of it, so code they call finds the forge
// idle and a nested call returns at once. The local reference points at the tool's row rather than
// at the member, so it can still be used after the member is null.
void Forge::CompleteProduction() {
    if (!m_ToolItem) return;
    const Data::ToolItem& tool = *m_ToolItem;
    m_HintCountdown.Stop();
    m_ToolItem = nullptr;
    m_ProductionStartTime = 0;
    Player::Instance()->Inventory().UpgradeTool(tool);
    // A quest that asks for a tool counts it as made, as a recipe's goods are.
    ActionBus::ReportToQuests(QuestAction::AC_MAKE_RARE, tool.kind, 1);
    Float(Lang::GetReplaceString("tool_complete", "__TITLE__", Lang::GetString(tool.kind)),
          FadeAway::FontSize::LARGE);
    StopWork();
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
}

void Forge::CheckProductionComplete() {
    if (ProductionInProgress() && ProductionTimeLeft() <= 0) CompleteProduction();
}

void Forge::Update() {
    Building::Update();
    CheckProductionComplete();
}

// ---- Dialogs

void Forge::ShowForgeDialog(std::string helpKind) {
    // The dialog can stay open longer than the forge exists, so its callback holds a handle and
    // tests it instead of keeping a bare pointer.
    const Handle<Forge> self(*this);
    DialogManager::Open(quoffles::ShowForgeDialog{
        .helpKind = std::move(helpKind),
        .onChosen =
            [self](const Data::ToolItem& tool, std::vector<NKind>& unavailable) {
                // A forge that has gone, or is busy with another tool, takes no order.
                if (!self || self->ProductionInProgress()) return true;
                if (!Player::Instance()->BeginToolProduction(*self, tool, &unavailable)) return false;
                // Which now offers to speed it up.
                self->ImplAction();
                return true;
            },
    });
}

void Forge::ShowSpeedupDialog() {
    if (!ProductionInProgress()) return;
    const Data::ToolItem& tool = *m_ToolItem;
    const Handle<Forge> self(*this);
    // The callbacks below keep the serial of this run. Once the run is over the dialog counts 0
    // seconds, even if the forge has begun another tool.
    const int serial = m_ProductionSerial;
    DialogManager::Open(quoffles::ShowSpeedupDialog{
        .title = Lang::GetString(tool.kind),
        .subtitle = Lang::GetString("tool_speedup_time"),
        .action = Lang::GetString("tool_speedup_desc"),
        .remainingSeconds = [self,
                             serial] { return self && self->Runs(serial) ? self->ProductionTimeLeft() : 0; },
        .tenPercent =
            Speedups::Speeduper::TenPercentSpeedup(tool.tenPercentSpeeduper.kind, tool.tenPercentSpeeduper),
        .gold = Speedups::Speeduper::GoldSpeedup("Gold", tool.goldSpeedup),
        .video = std::make_shared<Speedups::RewardedVideoSpeeduper>(RewardedVideoTarget::ForgeSpeedup,
                                                                    Speedups::TimeSpan{kVideoSpeedupSeconds}),
        .onResult =
            [self, serial](const std::shared_ptr<const Speedups::Speeduper>& speeduper) {
                // With the forge gone there is nothing to speed up, and true lets the dialog
                // close.
                return !self || self->OnSpeedupChosen(speeduper, serial);
            },
        .auxView = {},
    });
}

// ---- Speed-ups

bool Forge::Runs(int serial) const {
    // The time must be above 0: a tool that is due but not yet completed by Update no longer
    // counts as running, so no speed-up is offered for it.
    return ProductionInProgress() && m_ProductionSerial == serial && ProductionTimeLeft() > 0;
}

bool Forge::OnSpeedupChosen(const std::shared_ptr<const Speedups::Speeduper>& speeduper, int serial) {
    return Speedups::ChooseSpeedup(*this, speeduper, serial);
}

void Forge::ApplySpeedup(const std::shared_ptr<const Speedups::Speeduper>& speeduper) {
    Speedups::ApplySpeedup(*this, speeduper);
}

Speedups::SpeedupSubject Forge::Subject() const {
    // The kind is empty while the forge is idle, so this can be asked without a run.
    const std::string kind = m_ToolItem ? m_ToolItem->kind : std::string();
    return {.kind = kind, .purchase = "Forge", .payload = {{"kind", kind}}};
}

// Needs a tool in the making, because its row is read without a check. Completion is not tested
// here; that is left to CheckComplete or the next Update.
void Forge::SpeedUp(const Speedups::Speeduper& speeduper) {
    const Speedups::TimeSpan delta =
        speeduper.CalculateTimeDelta(Speedups::TimeSpan{static_cast<double>(m_ToolItem->researchTime)},
                                     Speedups::TimeSpan{static_cast<double>(ProductionTimeLeft())});
    // The fraction is dropped, so 90.7 seconds skip 90. For a 600-second tool begun at 1000,
    // skipping 200 moves the start to 800, and at 1100 the time left falls from 500 to 300.
    const int seconds = static_cast<int>(delta.count());
    m_ProductionStartTime -= seconds;
    Float("-" + Lang::GetTimeDesc(seconds, true, false), FadeAway::FontSize::MEDIUM);
    SetDirty(DirtyFlags::HINT | DirtyFlags::PROGRESS | DirtyFlags::MODIFIED);
}

// ---- Hints

void Forge::OnEnable() {
    Building::OnEnable();
    // Its routines stopped with the node; the countdown goes on while a tool is made.
    if (ProductionInProgress()) m_HintCountdown.Start(*this);
}

std::string Forge::GetHintTitle() const {
    if (ProductionInProgress())
        return Lang::GetReplaceString("build_tool_run", "__VALUE__", Lang::GetString(m_ToolItem->kind));
    return Building::GetHintTitle();
}

std::string Forge::GetHintDesc() const {
    // The building's own hint comes first, so the lines below speak only for a finished forge. The
    // time is held at 0 or more there, as it can dip below before Update runs.
    if (GetState() != State::FINISHED) return Building::GetHintDesc();
    if (!m_ToolItem) return Lang::GetString("build_tool_start");
    return Lang::GetReplaceString("science_time", "__TIME__",
                                  Lang::GetTimeDesc(std::max(ProductionTimeLeft(), 0), false, false));
}

// ---- The tap and the record

void Forge::ImplAction() {
    if (ProductionInProgress()) {
        ShowSpeedupDialog();
        return;
    }
    Building::ImplAction();
}

Json Forge::GetLevelObjectParams() const {
    ForgeLevelObjectParams params;
    WriteLevelObjectParams(params);
    if (m_ToolItem) params.productionToolKind = m_ToolItem->kind;
    // The start is saved as speed-ups have left it, so the time they skipped stays skipped after a
    // reload.
    params.productionStartTime = m_ProductionStartTime;
    return ToJson(params);
}

void Forge::ImplRestore(const Json& params) {
    const auto saved = ReadParams<ForgeLevelObjectParams>(params);
    RestoreFrom(saved);
    // In a friend's valley only the building's part is restored: the forge there gets no tool, and
    // so never completes one for the player.
    if (GetValleyMode() == ValleyMode::FRIEND) return;
    const std::string kind = saved.productionToolKind.value_or("");
    if (kind.empty()) return;
    try {
        // A tool whose time ran out in the meantime is set up like any other and is completed by
        // the first Update that finds the building finished. An unknown kind throws before any
        // field is set, so the forge stays idle and the rest of the restored building is kept.
        SetProductionInProgressState(kind, static_cast<int>(saved.productionStartTime));
    } catch (const std::exception& error) {
        Log::Error("{} ({}) was making {}, which cannot go on: {}", Kind().ToString(), Id(), kind,
                   error.what());
    }
}

// ---- The kinds

void RegisterForgeKinds(BoardObjectKinds& /*kinds*/) {
    BuildingKinds& buildings = Service<BuildingKinds>();
    buildings.RegisterGroupClass(BuildingGroup::TOOLS,
                                 [](BoardObjectFactory& factory, LevelObjectPtr record, Cell offset,
                                    std::optional<Vec2i> size, bool realUseOffset) -> Building& {
                                     return factory.Create<Forge>(std::move(record), offset, size,
                                                                  realUseOffset);
                                 });
    buildings.RegisterDefaultAction(std::string(Forge::kKind),
                                    [](Building& building) -> std::function<void()> {
                                        auto* forge = dynamic_cast<Forge*>(&building);
                                        // A building that is not a Forge gets an empty function,
                                        // that is, no action from here.
                                        if (!forge) return {};
                                        return [forge = Handle<Forge>(*forge)] {
                                            if (forge) forge->ShowForgeDialog();
                                        };
                                    });
}

}  // namespace quoffles
