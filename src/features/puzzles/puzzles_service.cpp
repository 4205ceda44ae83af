/*
 * Keeps the list of running puzzles and takes each from its start, through the opening of its
 * slots, to its removal as finished or timed out. Free taps and purchases both end in CompleteSlot
 * and then AddRewards, while CheckActivePuzzles drops what GetPuzzleState finds ended. A start or
 * a removal raises evActivePuzzlesChanged, but opening a slot does not. The puzzle pointers handed
 * out lead into the vector itself, so they must not be kept across a start, a removal or a load.
 */
#include "features/puzzles/puzzles_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/storage/save_path.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/tasks/waits.h"
#include "features/puzzles/puzzle_tables.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

using Info = Data::PuzzleItem;
using PuzzleSD = PuzzlesService::PuzzleSD;

std::string Path() {
    return Utils::ToSavePath(SF_PUZZLES);
}

template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list) {
    // The caller gets a reference that must outlive the call, so an absent list is answered with
    // one shared empty vector instead of a temporary.
    static const std::vector<T> kEmpty;
    return list ? *list : kEmpty;
}

}  // namespace

std::string_view StateName(PuzzlesService::PuzzleState state) {
    switch (state) {
        case PuzzlesService::PuzzleState::AllSlotsOpened:
            return "AllSlotsOpened";
        case PuzzlesService::PuzzleState::TimeOver:
            return "TimeOver";
        case PuzzlesService::PuzzleState::CanOpenSlot:
            return "CanOpenSlot";
        case PuzzlesService::PuzzleState::Unset:
            break;
    }
    return "Unset";
}

// ---- The records

bool PuzzlesService::PuzzleSD::HasPurchasedSlots(const Info& puzzleInfo) const {
    // A slot counts as opened once completedSlots reaches its number: with paid slot 3, two
    // completed slots give false and three give true.
    return std::ranges::any_of(puzzleInfo.paidSlots, [this](const Data::PuzzlePaidSlotTuple& paid) {
        return paid.number <= completedSlots;
    });
}

void PuzzlesService::PuzzleSD::Members(JsonMembers& m) {
    m("id", id);
    m("kind", kind);
    m("completedSlots", completedSlots);
    m("endTime", endTime);
    m("wasDialogShown", wasDialogShown);
}

void PuzzlesService::CompletedPuzzleSD::Members(JsonMembers& m) {
    m("id", id);
    m("kind", kind);
}

void PuzzlesService::SerializationData::Members(JsonMembers& m) {
    m.OmitIfNull("activePuzzles", activePuzzles);
    m.OmitIfNull("completedPuzzles", completedPuzzles);
    m("newPuzzleId", newPuzzleId);
    m("wasEv1", wasEv1);
}

// ---- Life

void PuzzlesService::BeforeLoad() {
    Port<OneTimePuzzleOffer>::Provide(*this);
}

// ---- Reading

int PuzzlesService::CurrentTime() {
    return Utils::ServerTime(false);
}

const std::vector<PuzzleSD>& PuzzlesService::ActivePuzzles() const {
    return OrEmpty(m_Data.activePuzzles);
}

const std::vector<PuzzlesService::CompletedPuzzleSD>& PuzzlesService::CompletedPuzzles() const {
    return OrEmpty(m_Data.completedPuzzles);
}

std::vector<PuzzleSD*> PuzzlesService::SortedActivePuzzles() {
    std::vector<PuzzleSD*> sorted;
    if (m_Data.activePuzzles) {
        for (PuzzleSD& puzzle : *m_Data.activePuzzles) sorted.push_back(&puzzle);
    }
    // The puzzles lie in start order, so ties are broken by place.
    std::ranges::sort(sorted, [](const PuzzleSD* a, const PuzzleSD* b) {
        // Pointers into one vector compare by index. Without this second key the sort, which is
        // not stable, could put equal end times in either order.
        return a->endTime != b->endTime ? a->endTime < b->endTime : std::less<>()(a, b);
    });
    return sorted;
}

PuzzleSD* PuzzlesService::GetFirstActivePuzzle(bool sort) {
    if (sort) {
        const auto sorted = SortedActivePuzzles();
        return sorted.empty() ? nullptr : sorted.front();
    }
    // ActivePuzzles() is empty for an absent list too, so the optional is dereferenced only when
    // it holds a puzzle.
    return ActivePuzzles().empty() ? nullptr : &m_Data.activePuzzles->front();
}

std::vector<std::pair<std::string, int>> PuzzlesService::GetActivePuzzleKinds(bool sort) {
    std::vector<std::pair<std::string, int>> kinds;
    if (sort) {
        for (const PuzzleSD* puzzle : SortedActivePuzzles()) kinds.emplace_back(puzzle->kind, puzzle->id);
    } else {
        for (const PuzzleSD& puzzle : ActivePuzzles()) kinds.emplace_back(puzzle.kind, puzzle.id);
    }
    return kinds;
}

PuzzlesService::ActivePuzzle PuzzlesService::GetActivePuzzle(int puzzleId) {
    ActivePuzzle found;
    if (m_Data.activePuzzles) {
        const auto it = std::ranges::find(*m_Data.activePuzzles, puzzleId, &PuzzleSD::id);
        if (it != m_Data.activePuzzles->end()) found.puzzle = &*it;
    }
    if (!found.puzzle) {
        Log::Error("not found {0} in activePuzzles by {1}='{2}'", "puzzle", "puzzleId", puzzleId);
        // Both pointers are null here. A missing row further down leaves only info null, so info
        // is never set without puzzle.
        return found;
    }
    found.info = DataRegistry::Get<Data::Puzzles>().FindItem(found.puzzle->kind);
    if (!found.info) {
        Log::Error("not found {0} by {1}='{2}' ({3}='{4}')", "puzzleInfo", "puzzleKind", found.puzzle->kind,
                   "puzzleId", puzzleId);
    }
    return found;
}

PuzzlesService::PuzzleState PuzzlesService::GetPuzzleState(const PuzzleSD& puzzle) const {
    // Tested before the clock, so a puzzle whose sixth slot is open counts as finished even if its
    // time has run out as well, and CheckActivePuzzles records it as completed.
    if (puzzle.completedSlots >= Info::SlotsCount) return PuzzleState::AllSlotsOpened;
    // The end second itself is already over: with endTime 100 this holds at 99 but not at 100.
    if (puzzle.endTime > CurrentTime()) return PuzzleState::CanOpenSlot;
    // Once the time is over only a bought slot keeps it open. A kind that has left the table has none.
    const Info* info = DataRegistry::Get<Data::Puzzles>().FindItem(puzzle.kind);
    return info && puzzle.HasPurchasedSlots(*info) ? PuzzleState::CanOpenSlot : PuzzleState::TimeOver;
}

// ---- Changes

PuzzleSD& PuzzlesService::StartPuzzle(std::string_view kind) {
    const Info* info = DataRegistry::Get<Data::Puzzles>().FindItem(kind);
    if (!info) throw std::invalid_argument(fmt::format("not found puzzleInfo by kind='{0}'", kind));
    // The id is the counter's present value, which is raised after the push: with newPuzzleId 7
    // this puzzle becomes 7 and the next one 8. The end is now plus the duration, so a start at
    // 1000 with 3600 seconds ends at 4600.
    PuzzleSD puzzle{.id = m_Data.newPuzzleId,
                    .kind = std::string(kind),
                    .completedSlots = 0,
                    .endTime = static_cast<double>(CurrentTime() + info->duration),
                    .wasDialogShown = false};
    if (!m_Data.activePuzzles) m_Data.activePuzzles.emplace();
    m_Data.activePuzzles->push_back(puzzle);
    ++m_Data.newPuzzleId;
    // A copy, since a handler may change the list.
    evActivePuzzlesChanged.RaiseGuarded(&puzzle);
    Corvane::SendEvent("PuzzleStarted", {{"kind", std::string(kind)}});
    // Looked up again by id, because a handler of the signal may have changed the list and moved
    // its elements. The puzzle must still be running after the raise, as the result is
    // dereferenced.
    return *GetActivePuzzle(puzzle.id).puzzle;
}

void PuzzlesService::OpenPuzzleFreeSlot(int puzzleId, int slotIndex, bool addRewards) {
    const ActivePuzzle active = GetActivePuzzle(puzzleId);
    if (!active.puzzle) throw std::runtime_error(fmt::format("no running puzzle has id {0}", puzzleId));
    const PuzzleState state = GetPuzzleState(*active.puzzle);
    if (state != PuzzleState::CanOpenSlot) {
        throw std::runtime_error(fmt::format("cannot open slot ({0})", StateName(state)));
    }
    // Stops a repeated request from paying twice: once index 2 has been opened completedSlots is
    // 3, and a second call for index 2 throws.
    if (slotIndex != active.puzzle->completedSlots) {
        throw std::runtime_error(fmt::format("diff index, {0}={1}, {2}={3}", "currentSlotIndex",
                                             active.puzzle->completedSlots, "slotIndex", slotIndex));
    }
    // GetPuzzleState can answer CanOpenSlot from the time alone, without looking for the row, so
    // the row may still be missing at this point.
    if (!active.info) throw std::runtime_error(fmt::format("the puzzle {0} has no row", active.puzzle->kind));
    // Indices count from 0 and paid numbers from 1, so index 2 asks for paid slot 3.
    if (active.info->PaidSlot(slotIndex + 1))
        throw std::runtime_error("cannot open paid slot, use other logic");
    CompleteSlot(active.puzzle, slotIndex);
    if (addRewards) AddRewards(active.info, slotIndex, true);
}

void PuzzlesService::CompleteSlot(PuzzleSD* puzzle, int slotIndex) {
    if (!puzzle) {
        Log::Error("null puzzle");
        return;
    }
    // The count is set rather than incremented, and it can only rise: index 3 makes it 4, while a
    // puzzle already at 4 or more is left alone and logged.
    if (puzzle->completedSlots < slotIndex + 1) {
        puzzle->completedSlots = slotIndex + 1;
    } else {
        Log::Error("bad completedSlots, cur={0}, new={1}", puzzle->completedSlots, slotIndex + 1);
    }
}

void PuzzlesService::AddRewards(const Info* puzzleInfo, int slotIndex, bool visualize) {
    if (!puzzleInfo) {
        Log::Error("null puzzleInfo");
        return;
    }
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= puzzleInfo->slots.size()) {
        throw std::out_of_range(fmt::format("the puzzle {0} has no slot {1}", puzzleInfo->kind, slotIndex));
    }
    // The index and the player are both checked ahead of the loop, so neither failure can leave a
    // slot's rewards half given.
    const auto& player = Player::Instance();
    if (!player) throw std::logic_error("The puzzle's rewards need the player");
    const Visualize shown = visualize ? Visualize::Yes : Visualize::No;
    for (const NKind& reward : puzzleInfo->slots[static_cast<std::size_t>(slotIndex)].rewards) {
        // Resources other than gold are added without a logger context. For gold from index 2 of a
        // kind "owl" the argument is "owl_2", counted from 0 unlike the paid slot numbers.
        if (reward.kind != Kinds::kGold) {
            player->AddResources(reward, shown);
            continue;
        }
        // Gold is explained to the audit as the slot of its puzzle.
        const Player::GoldLoggerContext context{
            .Action = "open_puzzle_slot", .Arg = {fmt::format("{0}_{1}", puzzleInfo->kind, slotIndex), 1}};
        player->AddResources(reward, shown, context);
    }
}

void PuzzlesService::CheckActivePuzzles() {
    // Walks a copy, because RemoveActivePuzzle erases from the live list and the handlers it
    // raises may change that list too.
    const std::vector<PuzzleSD> puzzles = ActivePuzzles();
    for (const PuzzleSD& puzzle : puzzles) {
        const PuzzleState state = GetPuzzleState(puzzle);
        switch (state) {
            case PuzzleState::CanOpenSlot:
                break;
            case PuzzleState::TimeOver:
                RemoveActivePuzzle(puzzle, false);
                break;
            case PuzzleState::AllSlotsOpened:
                RemoveActivePuzzle(puzzle, true);
                break;
            // GetPuzzleState returns only the other three states, so this case is reached only if
            // that changes.
            case PuzzleState::Unset:
                Log::Error("unexpected {0}='{1}'", "puzzleState", StateName(state));
                break;
        }
    }
}

void PuzzlesService::RemoveActivePuzzle(const PuzzleSD& puzzle, bool isCompleted) {
    // A copy: `puzzle` may be one of the active ones, which the removal erases.
    const PuzzleSD removed = puzzle;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!m_Data.activePuzzles) return;
    // Matched by id and not by kind, since several puzzles of one kind may run at the same time.
    const auto erased =
        std::erase_if(*m_Data.activePuzzles, [&](const PuzzleSD& p) { return p.id == removed.id; });
    // Nothing erased means that the puzzle has already gone, for instance through a handler during
    // the same check. It is then neither recorded nor announced a second time.
    if (erased == 0) return;
    if (isCompleted) {
        if (!m_Data.completedPuzzles) m_Data.completedPuzzles.emplace();
        // Recorded before the signal is raised, so handlers already find the puzzle among the
        // completed ones.
        m_Data.completedPuzzles->push_back({.id = removed.id, .kind = removed.kind});
    }
    evActivePuzzlesChanged.RaiseGuarded(&removed);
    Corvane::SendEvent(isCompleted ? "PuzzleDone" : "PuzzleTimeOut", {{"kind", removed.kind}});
}

void PuzzlesService::OnTimeFastForwarded(int seconds) {
    if (m_Data.activePuzzles) {
        // An earlier end has the same effect as a later clock: a puzzle ending at 500 when the
        // time is 400 has 100 seconds left, and 40 after a fast-forward of 60. One that this
        // brings to its end stays in the list until the next CheckActivePuzzles.
        for (PuzzleSD& puzzle : *m_Data.activePuzzles) puzzle.endTime -= seconds;
    }
    evActivePuzzlesChanged.RaiseGuarded(nullptr);
}

// ---- Purchases

PuzzlesService::ActivePuzzle PuzzlesService::AcceptPurchase(std::string_view productId) {
    std::vector<const Info*> infos = DataRegistry::Get<Data::Puzzles>().FindAll([=](const Info& row) {
        return std::ranges::any_of(row.paidSlots, [=](const Data::PuzzlePaidSlotTuple& paid) {
            return paid.productId == productId;
        });
    });
    // Several rows that sell the product are logged and the first one is used; only the lack of
    // any row stops the purchase.
    if (infos.size() != 1) {
        Log::Error("bad count of {0}={1} by {2}='{3}', this={4}", "puzzleInfos", infos.size(), "productId",
                   productId, ToString());
    }
    if (infos.empty()) {
        throw std::invalid_argument(fmt::format("stop, null {0} by {1}='{2}', this={3}", "puzzleInfo",
                                                "productId", productId, ToString()));
    }
    const Info& info = *infos.front();
    std::vector<const Data::PuzzlePaidSlotTuple*> paidSlots;
    for (const Data::PuzzlePaidSlotTuple& paid : info.paidSlots) {
        if (paid.productId == productId) paidSlots.push_back(&paid);
    }
    // The table lets a slot be sold once, but one product could still sell two slots of a row.
    if (paidSlots.size() != 1) {
        Log::Error("bad count of {0}={1} by {2}='{3}', this={4}", "paidSlotInfos", paidSlots.size(),
                   "productId", productId, ToString());
    }
    // The row was picked for selling this product, so there is at least one entry to take. If
    // there are several, the first listed wins.
    const int number = paidSlots.front()->number;

    PuzzleSD* puzzle = nullptr;
    // Earliest end first. A puzzle with three slots open can take paid slot 4, one with four
    // cannot. The state is not asked for, so a puzzle that is out of time but not yet dropped can
    // still take the purchase, and the opened paid slot then keeps it running.
    for (PuzzleSD* active : SortedActivePuzzles()) {
        if (active->kind == info.kind && active->completedSlots < number) {
            puzzle = active;
            break;
        }
    }
    if (!puzzle) {
        Log::Warning(
            "create new puzzle for AcceptPurchase because not found {0} in active and uncompleted, "
            "{1}='{2}', "
            "{3}='{4}', {5}='{6}', this={7}",
            "puzzle", "puzzleKind", info.kind, "slotNumber", number, "productId", productId, ToString());
        const int id = StartPuzzle(info.kind).id;
        // Covers the indices before the bought slot: number 4 opens 0, 1 and 2 without rewards,
        // and number 1 opens none.
        for (int i = 0; i <= number - 2; ++i) {
            Log::Warning("auto open prev slot, {0}='{1}', puzzle.id='{2}'", "prevIndex", i, id);
            OpenPuzzleFreeSlot(id, i, false);
        }
        // Found anew by its id, so that no reference from StartPuzzle has to stay valid across the
        // calls above.
        puzzle = GetActivePuzzle(id).puzzle;
    }
    // Back from number to index: slot 4 is index 3, which brings completedSlots to 4 and pays the
    // fourth entry of the row's slots.
    CompleteSlot(puzzle, number - 1);
    AddRewards(&info, number - 1, true);
    return {.puzzle = puzzle, .info = &info};
}

// ---- Saving

void PuzzlesService::Save() const {
    Save(&m_Data);
}

void PuzzlesService::Save(const SerializationData* data) {
    // For a null record the file exists and holds the text null, which Load reads as an empty
    // record.
    FileCrypt::WriteAllText(Path(), data ? ToJsonText(*data) : std::string("null"));
}

void PuzzlesService::Load() {
    if (m_Loaded) Log::Warning("Load: already has {0}, reset ..., this={1}", "m_Data", ToString());
    // Emptied before the file is touched, and filled only after the whole text has been converted.
    // A missing file, a null or an exception on the way thus leaves an empty record and never a
    // half-read one.
    m_Data = {};
    m_Loaded = true;
    if (!FileCrypt::Exists(Path())) return;
    const std::string text = FileCrypt::ReadAllText(Path());
    // An unreadable text reads as empty, and a whole-valley record without the member writes null.
    const Json json = Json::Parse(text.empty() ? "null" : text);
    if (json.IsNull()) return;
    m_Data = FromJson<SerializationData>(json);
}

SaveParticipant PuzzlesService::Participant() {
    SaveParticipant participant = SaveParticipant::Of<PuzzlesService>();
    // Writes the file alone and does not touch the record of a live service, which sees the new
    // state only through Load. The member is converted first, so if that throws, the old file has
    // not been overwritten.
    participant.replace = [](const Json& member) {
        if (member.IsNull()) {
            Save(nullptr);
        } else {
            Save(FromJson<SerializationData>(member));
        }
    };
    return participant;
}

void PuzzlesService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    // Reset so that Load does not warn about replacing a record. With the file gone Load stops at
    // the empty record, which also loses the completed puzzles and sets the id counter back to 0.
    m_Loaded = false;
    Load();
    evActivePuzzlesChanged.RaiseGuarded(nullptr);
}

}  // namespace quoffles
