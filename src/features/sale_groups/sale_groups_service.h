#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/clock/timed_service.h"
#include "core/values/nkind.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/tasks/task.h"

namespace quoffles {

namespace Data {
struct SaleGroupVariantInfo;
}
struct SaveParticipant;

/// The sale groups that the player has been offered: timed offers of store products, each of a kind of the
/// table SaleGroups with its variants in SaleGroupVariants. A group is activated by a moment of play or by
/// the admin's tools, takes the store purchases of its variants, and once a second the groups that are bought
/// out or whose time is up are ended. Ended groups are kept for good, so that a purchase that arrives late
/// still finds its group.
///
/// It keeps its state in "sale_groups.sv" through the save participants and writes nothing by itself. Its
/// clock is the game clock without the admin fast-forward, which moves the open groups' end times instead.
/// The own valley's scene holds it.
class SaleGroupsService final : public TimedService<SaleGroupsService> {
public:
    SaleGroupsService() : TimedService("The sale groups start afresh, since their save could not be read") {}

    enum class SaleGroupState { Unset = 0, AllNeededPurchased = 1, TimeOver = 2, CanOpenSlot = 3 };

    /// One offered group. Its id is unique for the player and tells it apart from other groups of its kind.
    struct SaleGroupSD {
        int id = 0;
        std::string kind;
        /// In the service's clock.
        double endTime = 0;
        /// The variants bought, in purchase order, without repeats.
        std::optional<std::vector<int>> purchasedVariantIds;
        /// Its offer dialog has been shown once.
        bool wasDialogShown = false;

        /// False while the list is missing.
        bool IsPurchasedVariantId(int variantId) const;
        void WasDialogShown(bool value) { wasDialogShown = value; }
        std::string ToString() const;

        void Members(JsonMembers& m);
    };

    /// The record of "sale_groups.sv" and the member "sale_groups" of the whole-valley record.
    struct SerializationData {
        /// Offered and still open, in activation order.
        std::optional<std::vector<SaleGroupSD>> activeSaleGroups;
        /// In the order they ended.
        std::optional<std::vector<SaleGroupSD>> endedSaleGroups;
        /// The id of the next activation.
        int newSaleGroupId = 0;
        /// The one-time group for a player out of energy has been given.
        bool wasEv1 = false;

        void AddActiveSaleGroup(SaleGroupSD group);
        /// Moves every active entry of that id to the end of the ended list. False when there was none.
        bool RemoveActiveSaleGroup(int id);
        /// The first ended group of the kind that has not bought the variant goes back to the end of the
        /// active list, unchanged. Its id, or none.
        std::optional<int> TryMoveEndedSaleGroupToActive(std::string_view saleGroupKind, int variantId,
                                                         std::string_view productId);

        void Members(JsonMembers& m);
    };

    /// What a purchase gave.
    struct AcceptPurchaseResult {
        /// The id of the group that got the slot, or none.
        std::optional<int> saleGroupId;
        std::vector<NKind> items;
    };

    /// The game clock without the admin fast-forward, in whole seconds.
    static int CurrentTime();

    /// In activation order.
    const std::vector<SaleGroupSD>& ActiveSaleGroups() const;
    const std::vector<SaleGroupSD>& EndedSaleGroups() const;
    /// By end time, earliest first; equal end times keep activation order.
    std::vector<const SaleGroupSD*> SortedActiveSaleGroups() const;
    const SaleGroupSD* GetFirstActiveSaleGroup(bool sort) const;
    /// (kind, id) of the active groups, in the same order as above.
    std::vector<std::pair<std::string, int>> GetActiveSaleGroupKinds(bool sort) const;
    /// The active group of that id, or null.
    const SaleGroupSD* FindActiveSaleGroup(int id) const;
    bool HasInActiveSaleGroups(int id) const { return FindActiveSaleGroup(id) != nullptr; }

    bool WasEv1() const { return m_Data.wasEv1; }
    void SetWasEv1(bool value) { m_Data.wasEv1 = value; }

    SaleGroupState GetSaleGroupState(const SaleGroupSD& saleGroup) const;

    /// Offers a new group of the kind. Throws std::invalid_argument, changing nothing, for a kind that
    /// SaleGroups lacks.
    const SaleGroupSD& AddActiveSaleGroup(std::string_view kind);
    /// Sets the flag of the active group of that id; nothing for an id that is not active.
    void SetWasDialogShown(int id, bool value);

    /// A store purchase of a variant's product: marks the slot in the open group of its kind that ends
    /// first, or in an ended one that comes back for it, and pays the variant's items. Throws
    /// std::invalid_argument, giving nothing, for a product that SaleGroupVariants lacks. The items are paid
    /// also when no group is found for them, since the player has paid.
    AcceptPurchaseResult AcceptPurchase(std::string_view productId);
    /// Appends the variant to the group's purchased list. False, with the reason, without a group, without a
    /// list, or when it is there already.
    static bool TryCompleteSlot(SaleGroupSD* saleGroup, int variantId, std::string& error);
    /// Pays the variant's items, each with its floating pop-up. All of them, in row order.
    static std::vector<NKind> AddRewards(const Data::SaleGroupVariantInfo& variantInfo);

    static bool ContainsInfiniteEnergy(const Data::SaleGroupVariantInfo& variantInfo);
    /// Some variant of the group's kind gives infinite energy.
    static bool ContainsInfiniteEnergy(std::string_view saleGroupKind);
    /// Not infinite energy; a kind without variants counts as a pack.
    static bool IsItemsPack(std::string_view saleGroupKind) { return !ContainsInfiniteEnergy(saleGroupKind); }

    const SerializationData& GetSerializationData() const { return m_Data; }
    void Save() const;
    static void Save(const SerializationData& data);
    /// Throws what reading or parsing threw, after taking a fresh record in place of the bad one.
    void Load() override;
    /// Deletes the save text and starts afresh.
    void Clear();
    /// How the groups are saved. A whole-valley record without them gives a fresh state.
    static SaveParticipant Participant();

    /// One check of the open groups, as the timer makes it each second.
    void CheckActiveSaleGroups();

    /// Raised with the group that was activated or ended, and with null after a fast-forward. The pointer
    /// lasts for the raise alone.
    Signal<const SaleGroupSD*> evActiveSaleGroupsChanged;

private:
    void RemoveActiveSaleGroup(const SaleGroupSD& saleGroup, bool isCompleted);
    void OnTimeFastForwarded(int seconds) override;
    void CheckOnce() override { CheckActiveSaleGroups(); }
    SaleGroupSD* FindActive(int id);

    SerializationData m_Data;
    bool m_Loaded = false;
};

}  // namespace quoffles
