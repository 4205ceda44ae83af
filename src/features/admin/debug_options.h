#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/admin/admin_methods.h"

namespace quoffles {

/// The game's own admin methods: cheats and test triggers that the admin panel lists by tab. None is
/// called by the game itself.
namespace DebugOptions {

inline constexpr std::string_view AppTabKind = "App";
inline constexpr std::string_view ExtraPacksTabKind = "ExtraPacks";
inline constexpr std::string_view ExternalPaymentsTabKind = "ExternalPayments";
inline constexpr std::string_view TestAdminTabKind = "TestAdmin";
inline constexpr std::string_view NewbiesBonusesTabKind = "NewbiesBonuses";
inline constexpr std::string_view IAPTabKind = "IAP";
inline constexpr std::string_view DialogsTabKind = "Dialogs";

enum class PurchasableItemType { Gold = 0, Puzzle = 1, SaleGroupVariant = 2 };

/// Each name is the store's product id that is bought.
enum class ProductIdType {
    puzzle_1 = 0,
    newbies_bonuses_pack_2 = 1,
    newbies_bonuses_pack_3 = 2,
    slgr_starter_pack_1_v1 = 3,
    slgr_starter_pack_1_v2 = 4,
    slgr_cool_pack_1_v1 = 5,
    slgr_cool_pack_1_v2 = 6,
    slgr_energy_inf_1_v1 = 7,
    slgr_energy_inf_1_v2 = 8,
    test_unknown = 999,
};

/// The screen's orientations as a device reports them, for the panel's widgets of enumerations.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

/// Opens the old full-screen admin dialog, in place of the internal panel.
void ShowOldAdminPanel();
/// Switches pointer input acting as touches; without a value only tells whether it is on.
bool SetTouchSimulation(std::optional<bool> enable);
void ShowVexelVersion();
/// Starts a random puzzle; any kind is refused.
void AddPuzzle(std::string kind);
/// Starts the group of that kind, or a random one for no kind.
void AddSaleGroup(std::string kind);
void AddSaleGroup_slgr_starter_pack_1();
void AddSaleGroup_slgr_cool_pack_1();
void AddSaleGroup_slgr_energy_inf_1();
void GoToExternalShop();
void CompleteXsollaPayments(bool all);
/// Has the game server hold a web-shop payment of 1 to 40 gold for this farm, and fetches it.
void AddXsollaPayment();
std::string TestStr1(std::string arg);
bool TestBool1(bool arg);
bool TestBool2(std::optional<bool> arg);
void TestIntVoid1(int arg);
void TestIntVoid2(std::optional<int> arg);
int TestIntFunc1(int arg);
int TestIntFunc2(std::optional<int> arg);
void TestEnumVoid1(ScreenOrientation arg);
void TestEnumVoid2(std::optional<ScreenOrientation> arg);
ScreenOrientation TestEnumFunc1(ScreenOrientation arg);
ScreenOrientation TestEnumFunc2(std::optional<ScreenOrientation> arg);
void ShowNewbiesBonusesDialog();
void ClearNewbiesBonusesService();
void DisplayErrorMessageOnIAP(PurchasableItemType purchasableItemType);
void TryMakePurchase(ProductIdType productIdType);
void CreateMessageDialog();
void ShowTigerHouseDialog();

/// Adds them to the admin panel, in this order.
void Register(AdminMethodHolders& holders);

}  // namespace DebugOptions

template <>
struct AdminEnum<DebugOptions::PurchasableItemType> {
    using E = DebugOptions::PurchasableItemType;
    static constexpr std::string_view name = "PurchasableItemType";
    static constexpr std::array<std::pair<E, std::string_view>, 3> values = {
        {{E::Gold, "Gold"}, {E::Puzzle, "Puzzle"}, {E::SaleGroupVariant, "SaleGroupVariant"}}};
};

template <>
struct AdminEnum<DebugOptions::ProductIdType> {
    using E = DebugOptions::ProductIdType;
    static constexpr std::string_view name = "ProductIdType";
    static constexpr std::array<std::pair<E, std::string_view>, 10> values = {{
        {E::puzzle_1, "puzzle_1"},
        {E::newbies_bonuses_pack_2, "newbies_bonuses_pack_2"},
        {E::newbies_bonuses_pack_3, "newbies_bonuses_pack_3"},
        {E::slgr_starter_pack_1_v1, "slgr_starter_pack_1_v1"},
        {E::slgr_starter_pack_1_v2, "slgr_starter_pack_1_v2"},
        {E::slgr_cool_pack_1_v1, "slgr_cool_pack_1_v1"},
        {E::slgr_cool_pack_1_v2, "slgr_cool_pack_1_v2"},
        {E::slgr_energy_inf_1_v1, "slgr_energy_inf_1_v1"},
        {E::slgr_energy_inf_1_v2, "slgr_energy_inf_1_v2"},
        {E::test_unknown, "test_unknown"},
    }};
};

template <>
struct AdminEnum<DebugOptions::ScreenOrientation> {
    using E = DebugOptions::ScreenOrientation;
    static constexpr std::string_view name = "ScreenOrientation";
    static constexpr std::array<std::pair<E, std::string_view>, 6> values = {{
        {E::Unknown, "Unknown"},
        {E::Portrait, "Portrait"},
        {E::PortraitUpsideDown, "PortraitUpsideDown"},
        {E::LandscapeLeft, "LandscapeLeft"},
        {E::LandscapeRight, "LandscapeRight"},
        {E::AutoRotation, "AutoRotation"},
    }};
};

}  // namespace quoffles
