#pragma once

#include <optional>
#include <string>

#include "core/values/price.h"
#include "play/modes/mode_manager.h"

// The interaction modes, each a step-by-step answer to the player's taps while it is current.

namespace quoffles {

class Storage;

namespace ModeSupport {

/// What the player's storage holds of `kind`; 0 without a player.
int StorageCount(std::string_view kind);
/// Speech bubbles, the quest list and the top HUD step aside while the valley is rearranged.
void HideBubbles();
void ShowHiddenBubbles();
void SetQuestListShown(bool shown);
void SetTopHudShown(bool shown);
void PlayVoiceDecor();
/// Takes a new object that could not be paid for off the board again.
void Unplace(BoardObject& obj);

}  // namespace ModeSupport

/// A seed in hand: tapping a seedbed that is ready plants it.
class ModePlant final : public AbstractMode {
public:
    ModePlant(ModeManager& manager, const Data::PlantItem& plant) : AbstractMode(manager), m_Plant(&plant) {}

    void Enter() override;
    void Exit() override;
    void OnStorageChange(std::string_view kind, int vold, int vnew) override;
    ModeManager::Payload ContextPayload() const override { return m_Plant; }

private:
    const Data::PlantItem* m_Plant;
};

/// A fertiliser in hand: one that hastens growing things, or one that lets garbage grow (`garbage`), which
/// shows the patch it will cover.
class ModeFertilize final : public AbstractMode {
public:
    ModeFertilize(ModeManager& manager, const Data::FertilizerItem& fertilizer, bool garbage)
        : AbstractMode(manager), m_Fertilizer(&fertilizer), m_Garbage(garbage) {}

    void Enter() override;
    void Exit() override;
    void OnStorageChange(std::string_view kind, int vold, int vnew) override;
    ModeManager::Payload ContextPayload() const override { return m_Fertilizer; }

private:
    const Data::FertilizerItem* m_Fertilizer;
    bool m_Garbage;
};

/// Rearranging the valley: a tap selects a movable object and the next lifts it.
class ModeMoveObject final : public AbstractMode {
public:
    using AbstractMode::AbstractMode;

    void Enter() override;
    void Exit() override;
    void OnObjectBeginMove(BoardObject& o) override;
    void OnObjectEndMove(BoardObject& o) override;

private:
    bool m_Moving = false;
};

/// A tap selects an object that can go to storage and the next stores it.
class ModePutToStorage final : public AbstractMode {
public:
    using AbstractMode::AbstractMode;

    void Enter() override;
    void Exit() override;
};

/// Places items one after another, from storage or bought with `price` while there are none.
class ModePlaceStorageItem final : public AbstractMode {
public:
    /// `item` may be null, for a kind that has no storage item.
    ModePlaceStorageItem(ModeManager& manager, std::string kind, const Data::StorageItem* item,
                         std::optional<Price> price)
        : AbstractMode(manager), m_Kind(std::move(kind)), m_Price(std::move(price)), m_Item(item) {}

    void Enter() override;
    void Exit() override;
    void OnStorageChange(std::string_view kind, int vold, int vnew) override;
    void OnObjectEndMove(BoardObject& o) override;
    ModeManager::Payload ContextPayload() const override { return m_Kind; }

private:
    void StartPlacing();
    bool Pay(const BoardObject& o);

    std::string m_Kind;
    std::optional<Price> m_Price;
    bool m_Purchasing = false;
    Handle<BoardObject> m_Object;
    const Data::StorageItem* m_Item;
    /// The quest list and the bubbles were put away as placing began.
    bool m_Covered = false;
};

/// Places a gift box bought in the shop, paid for once it stands.
class ModePlaceGiftbox final : public AbstractMode {
public:
    static constexpr char kGiftBoxKind[] = "gb_gift_box";

    ModePlaceGiftbox(ModeManager& manager, const Data::ShopTreasureItem& giftbox, Price price)
        : AbstractMode(manager), m_Giftbox(&giftbox), m_GiftboxPrice(std::move(price)) {}

    void Enter() override;
    void Exit() override;
    void OnObjectEndMove(BoardObject& o) override;
    ModeManager::Payload ContextPayload() const override { return m_Giftbox; }

    /// What the player pays: the price after a running sale.
    Price DiscountedPrice() const;

private:
    void StartPlacing();

    const Data::ShopTreasureItem* m_Giftbox;
    Price m_GiftboxPrice;  ///< In full; the purchase applies the sale itself.
    Handle<BoardObject> m_Object;
    /// The quest list and the bubbles were put away as placing began.
    bool m_Covered = false;
};

/// A building bought in the workshop is placed as ruins, and its repair begins once it stands.
class ModeAddBuilding final : public AbstractMode {
public:
    static constexpr char kRuinsParam[] = "{ \"state\" : \"ruins\" }";

    ModeAddBuilding(ModeManager& manager, std::string kind)
        : AbstractMode(manager), m_BuildingKind(std::move(kind)) {}

    void Enter() override;
    void Exit() override;
    void OnObjectBeginMove(BoardObject& o) override;
    void OnObjectEndMove(BoardObject& o) override;
    ModeManager::Payload ContextPayload() const override { return m_Building.Get(); }

private:
    std::string m_BuildingKind;
    Handle<BoardObject> m_Building;  ///< The new object; a Building, or empty.
    bool m_Moving = false;
};

/// The view closes in on the hedgehog at a fishing spot, and the board takes no taps, until fishing ends.
class ModeFishing final : public AbstractMode {
public:
    /// Where every kind but the two below puts the view, from the hedgehog.
    static constexpr Vec2 kDefaultViewOffset{-0.5f, -0.5f};
    /// Where a board object lies in the way of the view; it is hidden while fishing.
    static constexpr Cell kAnnoyingPlace{100, 110};

    ModeFishing(ModeManager& manager, std::string buildingKind)
        : AbstractMode(manager), m_BuildingKind(std::move(buildingKind)) {}

    void Enter() override;
    void Exit() override;

    /// Whether the hedgehog faces the other way at that spot.
    static bool IsMirrored(std::string_view kind);

private:
    std::string m_BuildingKind;
    float m_CameraSize = 0;
    Vec3 m_CameraPosition{};
    Handle<Node> m_HedgehogTransform;
    Vec3 m_SavedHedgehogPosition{};
    Handle<Node> m_AnnoyingGiftBox;
    bool m_Locked = false;
};

}  // namespace quoffles
