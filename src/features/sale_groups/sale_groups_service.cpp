/*
 * Keeps the player's sale groups in m_Data as two lists, active and ended, with a counter for new
 * ids. AddActiveSaleGroup opens a group, CheckActiveSaleGroups moves finished ones to the ended
 * list, and AcceptPurchase marks a bought variant and gives its items. Whether a group is finished
 * is worked out from its purchases, the tables and the clock instead of being stored. These
 * changes touch memory only, and Save must follow to put them in the file that Load reads.
 * Listeners learn of changes to the active list through evActiveSaleGroupsChanged.
 */
#include "features/sale_groups/sale_groups_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/storage/save_path.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "features/sale_groups/sale_group_tables.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

using Info = Data::SaleGroupInfo;
using Variant = Data::SaleGroupVariantInfo;

std::string Path() {
    return Utils::ToSavePath(SF_SALE_GROUPS);
}

const std::vector<SaleGroupsService::SaleGroupSD>& OrEmpty(
    const std::optional<std::vector<SaleGroupsService::SaleGroupSD>>& list) {
    // Static, because the function returns a reference that has to outlive the call when the list
    // is null.
    static const std::vector<SaleGroupsService::SaleGroupSD> kEmpty;
    return list ? *list : kEmpty;
}

std::string_view StateText(SaleGroupsService::SaleGroupState state) {
    switch (state) {
        case SaleGroupsService::SaleGroupState::AllNeededPurchased:
            return "AllNeededPurchased";
        case SaleGroupsService::SaleGroupState::TimeOver:
            return "TimeOver";
        case SaleGroupsService::SaleGroupState::CanOpenSlot:
            return "CanOpenSlot";
        case SaleGroupsService::SaleGroupState::Unset:
            break;
    }
    return "Unset";
}

}  // namespace

// ---- The records

bool SaleGroupsService::SaleGroupSD::IsPurchasedVariantId(int variantId) const {
    // A null list counts as nothing purchased. TryCompleteSlot tells that case apart and refuses
    // it.
    return purchasedVariantIds &&
           std::ranges::find(*purchasedVariantIds, variantId) != purchasedVariantIds->end();
}

std::string SaleGroupsService::SaleGroupSD::ToString() const {
    return fmt::format("[SaleGroupSD: id={0}, kind='{1}', endTime={2}, purchased={3}, wasDialogShown={4}]",
                       id, kind, endTime, purchasedVariantIds ? purchasedVariantIds->size() : 0,
                       wasDialogShown);
}

void SaleGroupsService::SaleGroupSD::Members(JsonMembers& m) {
    m("id", id);
    m("kind", kind);
    m("endTime", endTime);
    m("purchasedVariantIds", purchasedVariantIds);
    m("wasDialogShown", wasDialogShown);
}

void SaleGroupsService::SerializationData::AddActiveSaleGroup(SaleGroupSD group) {
    if (!activeSaleGroups) activeSaleGroups.emplace();
    activeSaleGroups->push_back(std::move(group));
}

bool SaleGroupsService::SerializationData::RemoveActiveSaleGroup(int id) {
    if (!activeSaleGroups) return false;
    const auto found = std::ranges::find(*activeSaleGroups, id, &SaleGroupSD::id);
    if (found == activeSaleGroups->end()) return false;
    // Copied out before the erase, which leaves `found` invalid. The erase takes out all entries
    // with that id, while just one goes to the ended list.
    SaleGroupSD group = *found;
    std::erase_if(*activeSaleGroups, [id](const SaleGroupSD& active) { return active.id == id; });
    if (!endedSaleGroups) endedSaleGroups.emplace();
    endedSaleGroups->push_back(std::move(group));
    return true;
}

std::optional<int> SaleGroupsService::SerializationData::TryMoveEndedSaleGroupToActive(
    std::string_view saleGroupKind, int variantId, std::string_view productId) {
    std::vector<SaleGroupSD> none;
    // With no ended list the search runs over an empty local one, finds nothing and returns before
    // anything could be changed in it.
    std::vector<SaleGroupSD>& ended = endedSaleGroups ? *endedSaleGroups : none;
    // Takes the first ended group of the kind that still lacks this variant. A group that already
    // has it is passed over, since the same variant cannot be marked twice.
    const auto found = std::ranges::find_if(ended, [&](const SaleGroupSD& group) {
        return group.kind == saleGroupKind && !group.IsPurchasedVariantId(variantId);
    });
    if (found == ended.end()) {
        Log::Warning("not found {0}, {1}='{2}', {3}='{4}', {5}='{6}'", "endedSaleGroup", "saleGroupKind",
                     saleGroupKind, "variantId", variantId, "productId", productId);
        return std::nullopt;
    }
    Log::Warning("move {0} to active list, {1}='{2}', {3}='{4}', {5}='{6}'", "endedSaleGroup",
                 "saleGroupKind", saleGroupKind, "variantId", variantId, "productId", productId);
    SaleGroupSD group = std::move(*found);
    ended.erase(found);
    // Read before the group is moved away. The caller gets an id and not a pointer, because adding
    // to the active list may reallocate it.
    const int id = group.id;
    AddActiveSaleGroup(std::move(group));
    return id;
}

void SaleGroupsService::SerializationData::Members(JsonMembers& m) {
    m.OmitIfNull("activeSaleGroups", activeSaleGroups);
    m.OmitIfNull("endedSaleGroups", endedSaleGroups);
    m("newSaleGroupId", newSaleGroupId);
    m("wasEv1", wasEv1);
}

// ---- Life

// ---- Reading

int SaleGroupsService::CurrentTime() {
    return Utils::ServerTime(false);
}

const std::vector<SaleGroupsService::SaleGroupSD>& SaleGroupsService::ActiveSaleGroups() const {
    return OrEmpty(m_Data.activeSaleGroups);
}

const std::vector<SaleGroupsService::SaleGroupSD>& SaleGroupsService::EndedSaleGroups() const {
    return OrEmpty(m_Data.endedSaleGroups);
}

std::vector<const SaleGroupsService::SaleGroupSD*> SaleGroupsService::SortedActiveSaleGroups() const {
    // The pointers lead into m_Data and hold only until the active list changes. Groups ending at
    // 500, 300 and 300 come out as the second, the third and the first.
    std::vector<const SaleGroupSD*> sorted;
    for (const SaleGroupSD& group : ActiveSaleGroups()) sorted.push_back(&group);
    // The groups lie in activation order, so ties are broken by place.
    std::ranges::sort(sorted, [](const SaleGroupSD* a, const SaleGroupSD* b) {
        return a->endTime != b->endTime ? a->endTime < b->endTime : std::less<>()(a, b);
    });
    return sorted;
}

const SaleGroupsService::SaleGroupSD* SaleGroupsService::GetFirstActiveSaleGroup(bool sort) const {
    // Sorted, this is the group that ends soonest; unsorted, the one at the front of the list.
    // Null when none is active.
    if (sort) {
        const auto sorted = SortedActiveSaleGroups();
        return sorted.empty() ? nullptr : sorted.front();
    }
    return ActiveSaleGroups().empty() ? nullptr : &ActiveSaleGroups().front();
}

std::vector<std::pair<std::string, int>> SaleGroupsService::GetActiveSaleGroupKinds(bool sort) const {
    // Kinds and ids are copied, so the result stays usable after the groups change.
    std::vector<std::pair<std::string, int>> kinds;
    if (sort) {
        for (const SaleGroupSD* group : SortedActiveSaleGroups()) kinds.emplace_back(group->kind, group->id);
    } else {
        for (const SaleGroupSD& group : ActiveSaleGroups()) kinds.emplace_back(group.kind, group.id);
    }
    return kinds;
}

const SaleGroupsService::SaleGroupSD* SaleGroupsService::FindActiveSaleGroup(int id) const {
    const auto& active = ActiveSaleGroups();
    const auto found = std::ranges::find(active, id, &SaleGroupSD::id);
    return found == active.end() ? nullptr : &*found;
}

SaleGroupsService::SaleGroupSD* SaleGroupsService::FindActive(int id) {
    // Casting const away is allowed here: a group that is found lies in m_Data, which this
    // non-const method may change. The shared empty list can only yield null.
    return const_cast<SaleGroupSD*>(FindActiveSaleGroup(id));
}

SaleGroupsService::SaleGroupState SaleGroupsService::GetSaleGroupState(const SaleGroupSD& saleGroup) const {
    // A group whose kind has left the table can no longer be bought out, and ends with its time.
    const Info* info = DataRegistry::Get<Data::SaleGroups>().FindItem(saleGroup.kind);
    const auto variants = DataRegistry::Get<Data::SaleGroupVariants>().VariantsOf(saleGroup.kind);
    // TryCompleteSlot refuses repeats, so this number is that of different variants bought. With
    // three variants under All, two purchases leave the decision to the clock and the third
    // completes the group. Under Any the first one does.
    const std::size_t purchased = saleGroup.purchasedVariantIds ? saleGroup.purchasedVariantIds->size() : 0;
    if (info) {
        // Bought out counts before the clock, so a late purchase completes a group that had timed out.
        if (info->whatBuyToComplete == Info::WhatBuyToCompleteType::All && purchased >= variants.size()) {
            return SaleGroupState::AllNeededPurchased;
        }
        if (info->whatBuyToComplete == Info::WhatBuyToCompleteType::Any && purchased >= 1) {
            return SaleGroupState::AllNeededPurchased;
        }
    }
    // The end second itself is already over: with endTime 4600 the group is open at 4599 and timed
    // out at 4600.
    return saleGroup.endTime <= CurrentTime() ? SaleGroupState::TimeOver : SaleGroupState::CanOpenSlot;
}

// ---- Changes

const SaleGroupsService::SaleGroupSD& SaleGroupsService::AddActiveSaleGroup(std::string_view kind) {
    const Info* info = DataRegistry::Get<Data::SaleGroups>().FindItem(kind);
    // Thrown before anything has changed, so an unknown kind uses up no id and leaves the lists
    // alone.
    if (!info) throw std::invalid_argument(fmt::format("not found saleGroupInfo by kind='{0}'", kind));
    // The end is fixed now from the table's duration: 3600 seconds offered at 1000 give 4600, and
    // a later change of the table does not move it. The purchased list starts empty and not null,
    // since TryCompleteSlot rejects a null one.
    SaleGroupSD group{.id = m_Data.newSaleGroupId,
                      .kind = std::string(kind),
                      .endTime = static_cast<double>(CurrentTime() + info->duration),
                      .purchasedVariantIds = std::vector<int>{},
                      .wasDialogShown = false};
    m_Data.AddActiveSaleGroup(group);
    // The group is stored and the counter moved on before the event, so a handler sees the new
    // group and may add another without reusing its id.
    ++m_Data.newSaleGroupId;
    // A copy, since a handler may change the lists.
    evActiveSaleGroupsChanged.RaiseGuarded(&group);
    Corvane::SendEvent("SaleGroupStarted", {{"kind", std::string(kind)}});
    return *FindActiveSaleGroup(group.id);
}

void SaleGroupsService::SetWasDialogShown(int id, bool value) {
    // An id that is no longer active is ignored, as the group may have ended while its dialog was
    // open.
    if (SaleGroupSD* group = FindActive(id)) group->WasDialogShown(value);
}

void SaleGroupsService::CheckActiveSaleGroups() {
    // Works on a copy, because each removal erases from the active list and its event handlers may
    // change it too. Finished groups stay active until this runs, including one that a purchase
    // has just completed.
    const std::vector<SaleGroupSD> groups = ActiveSaleGroups();
    for (const SaleGroupSD& group : groups) {
        const SaleGroupState state = GetSaleGroupState(group);
        switch (state) {
            case SaleGroupState::CanOpenSlot:
                break;
            case SaleGroupState::TimeOver:
                RemoveActiveSaleGroup(group, false);
                break;
            case SaleGroupState::AllNeededPurchased:
                RemoveActiveSaleGroup(group, true);
                break;
            case SaleGroupState::Unset:
                Log::Error("unexpected {0}='{1}'", "saleGroupState", StateText(state));
                break;
        }
    }
}

void SaleGroupsService::RemoveActiveSaleGroup(const SaleGroupSD& saleGroup, bool isCompleted) {
    // A copy: `saleGroup` may be one of the active ones, which the removal erases.
    const SaleGroupSD removed = saleGroup;  // NOLINT(performance-unnecessary-copy-initialization)
    // False means the group is no longer active, perhaps because a handler removed it first.
    // Stopping here keeps the event and the analytics from being sent twice for one ending.
    if (!m_Data.RemoveActiveSaleGroup(removed.id)) return;
    evActiveSaleGroupsChanged.RaiseGuarded(&removed);
    Corvane::SendEvent(isCompleted ? "SaleGroupDone" : "SaleGroupTimeOut", {{"kind", removed.kind}});
}

void SaleGroupsService::OnTimeFastForwarded(int seconds) {
    if (m_Data.activeSaleGroups) {
        // Skipped time is taken off the end: a group ending at 5000 ends at 4400 after 600
        // seconds. Groups that are now over remain in the list until CheckActiveSaleGroups.
        for (SaleGroupSD& group : *m_Data.activeSaleGroups) group.endTime -= seconds;
    }
    // Null, since the change concerns no single group.
    evActiveSaleGroupsChanged.RaiseGuarded(nullptr);
}

// ---- Purchases

SaleGroupsService::AcceptPurchaseResult SaleGroupsService::AcceptPurchase(std::string_view productId) {
    const auto& variants = DataRegistry::Get<Data::SaleGroupVariants>();
    const Variant* slotInfo = variants.FindByProduct(productId);
    if (!slotInfo) throw std::invalid_argument(fmt::format("null slotInfo by productId='{0}'", productId));
    const std::string kind = slotInfo->groupKind();
    const int variantId = slotInfo->variantId();

    SaleGroupSD* saleGroup = nullptr;
    // The group that ends soonest gets the purchase, if it still lacks the variant. When one group
    // ending at 300 already has variant 3 and another of the kind ends at 500, a second purchase
    // of variant 3 goes to the later one.
    for (const SaleGroupSD* group : SortedActiveSaleGroups()) {
        if (group->kind == kind && !group->IsPurchasedVariantId(variantId)) {
            saleGroup = FindActive(group->id);
            break;
        }
    }
    if (!saleGroup) {
        Log::Warning("no {0}, {1}='{2}', {3}='{4}', {5}='{6}', this={7}", "activeSaleGroup", "saleGroupKind",
                     kind, "variantId", variantId, "productId", productId, ToString());
        // A payment may arrive after its group has ended, so an ended group is brought back to
        // take it. It keeps its old end time, and the next check ends it again, as completed if
        // this purchase was enough and as timed out if not.
        if (const std::optional<int> moved =
                m_Data.TryMoveEndedSaleGroupToActive(kind, variantId, productId)) {
            saleGroup = FindActive(*moved);
        }
    }

    std::string error;
    // Also called with a null group, which it reports as an error. A failure is logged and does
    // not stop the rewards below.
    if (!TryCompleteSlot(saleGroup, variantId, error)) {
        // The player has paid, so the items are given all the same.
        Log::Error(
            "TryCompleteSlot is false, error: '{0}', in active and unpurchased by {1}='{2}', {3}='{4}', "
            "{5}='{6}'",
            error, "productId", productId, "saleGroupKind", kind, "variantId", variantId);
    }
    // Empty when neither list had a fitting group. SaleGroupPurchasingHandler then shows a message
    // instead of updating the offer dialog.
    const std::optional<int> groupId = saleGroup ? std::optional<int>(saleGroup->id) : std::nullopt;

    const Variant* variantInfo = variants.FindItem(kind, variantId);
    if (!variantInfo) {
        throw std::logic_error(fmt::format(
            "can't AddRewards because null {0} by {1}='{2}', {3}='{4}', {5}='{6}'", "saleGroupVariantInfo",
            "productId", productId, "saleGroupKind", kind, "variantId", variantId));
    }
    // The items are given before the analytics event, so an exception from AddRewards, as without
    // a player, sends none.
    AcceptPurchaseResult result{.saleGroupId = groupId, .items = AddRewards(*variantInfo)};
    Corvane::SendEvent("SaleGroupSlotDone", {{"ProductId", std::string(productId)}});
    Log::Info("CV.SendEvent: SaleGroupSlotDone, ProductId: '{0}'", productId);
    return result;
}

bool SaleGroupsService::TryCompleteSlot(SaleGroupSD* saleGroup, int variantId, std::string& error) {
    if (!saleGroup) {
        error = "null saleGroup";
        return false;
    }
    // The checks come before the only change, so a refused purchase leaves the group as it was and
    // `error` says why.
    if (!saleGroup->purchasedVariantIds) {
        error = "null purchasedVariantIds";
        return false;
    }
    if (saleGroup->IsPurchasedVariantId(variantId)) {
        error = fmt::format("already has {0}='{1}' in {2}", "variantId", variantId, "purchasedVariantIds");
        return false;
    }
    saleGroup->purchasedVariantIds->push_back(variantId);
    error.clear();
    return true;
}

std::vector<NKind> SaleGroupsService::AddRewards(const Variant& variantInfo) {
    const auto& player = Player::Instance();
    // The player is required, while the floating pictures and the gold log below are optional and
    // skipped when absent.
    if (!player) throw std::logic_error("The sale group's items need the player");
    for (const NKind& item : variantInfo.items) {
        if (item.kind == Variant::EnergyInfiniteKind) {
            // The count is a duration here, so 7200 switches on two hours and nothing goes into
            // the resources.
            player->ActivateEnergyInfinite(item.count, Visualize::Yes);
            continue;
        }
        player->AddResources(item, Visualize::No);
        if (const auto& fade = FadeAway::Instance()) {
            // Only the picture uses the other kind; AddResources above has already credited the
            // item's own.
            fade->Resource(item.kind == Variant::GoodSeedbedKind ? Variant::BadSeedbedKind : item.kind,
                           item.count);
        }
        if (item.kind == Kinds::kGold) {
            if (const auto& audit = GoldLogger::Instance()) {
                audit->LogOpenSaleGroupSlot(item.count, variantInfo.groupKind(), variantInfo.variantId());
            }
        }
    }
    return variantInfo.items;
}

bool SaleGroupsService::ContainsInfiniteEnergy(const Variant& variantInfo) {
    // One such item is enough, whatever else the variant gives. The purchase handler uses this to
    // choose the dialog.
    return std::ranges::any_of(variantInfo.items,
                               [](const NKind& item) { return item.kind == Variant::EnergyInfiniteKind; });
}

bool SaleGroupsService::ContainsInfiniteEnergy(std::string_view saleGroupKind) {
    const auto variants = DataRegistry::Get<Data::SaleGroupVariants>().VariantsOf(saleGroupKind);
    // One variant with infinite energy makes the whole kind count as such. A kind without variants
    // gives false.
    return std::ranges::any_of(variants,
                               [](const Variant* variant) { return ContainsInfiniteEnergy(*variant); });
}

// ---- Saving

void SaleGroupsService::Save() const {
    Save(m_Data);
}

void SaleGroupsService::Save(const SerializationData& data) {
    // Writes the data it is given and leaves m_Data alone, so Participant can replace the file
    // without a service object.
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void SaleGroupsService::Load() {
    if (m_Loaded) {
        Log::Warning("Load: already has {0}, reset ..., this={1}", "m_Data", ToString());
    }
    // Reset before the file is looked at, so a missing file or a null record leaves a fresh state
    // and not the groups of an earlier load.
    m_Data = {};
    m_Loaded = true;
    if (!FileCrypt::Exists(Path())) return;
    const std::string text = FileCrypt::ReadAllText(Path());
    // A whole-valley record without the member writes null, which is a fresh state.
    const Json json = Json::Parse(text.empty() ? "null" : text);
    if (json.IsNull()) return;
    m_Data = FromJson<SerializationData>(json);
}

SaveParticipant SaleGroupsService::Participant() {
    SaveParticipant participant = SaveParticipant::Of<SaleGroupsService>();
    // Replaces the saved file only; a running service keeps its groups until Load. The member is
    // read into SerializationData and written from there, and a null one is stored as "null",
    // which Load takes as a fresh state.
    participant.replace = [](const Json& member) {
        if (member.IsNull()) {
            FileCrypt::WriteAllText(Path(), "null");
        } else {
            Save(FromJson<SerializationData>(member));
        }
    };
    return participant;
}

void SaleGroupsService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    // The id counter is reset along with both lists. The event comes last, so listeners that ask
    // for the groups find none.
    m_Data = {};
    evActiveSaleGroupsChanged.RaiseGuarded(nullptr);
}

}  // namespace quoffles
