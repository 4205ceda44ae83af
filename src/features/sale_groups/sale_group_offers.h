#pragma once

#include <string_view>

namespace quoffles {

class HudPromotions;
class SaleGroupsService;
class StartupOfferSources;

/// Where the open sale groups are put before the player.
namespace SaleGroupOffers {

/// The node names of the two buttons in the HUD's promotions panel and their pictures.
inline constexpr std::string_view kInfiniteEnergyPromotion = "SaleGroupInfiniteEnergy";
inline constexpr std::string_view kInfiniteEnergyIcon = "promo_infinite_energy";
inline constexpr std::string_view kItemsPackPromotion = "SaleGroupItemsPack";
inline constexpr std::string_view kItemsPackIcon = "promo_items_pack";

/// Joins the start-up offers: the first open group, earliest to end first, whose dialog has not been shown
/// opens by itself. Once a run.
void JoinStartupOffer(StartupOfferSources& sources);
/// Joins the two buttons to the promotions panel, each shown while a group of its type is open, with the
/// countdown to the first of them to end and a glare while one has not been shown. Once a run, before the
/// first HUD is built.
void AddTo(HudPromotions& promotions);
/// Opens the dialog of the group's type. False for a kind that has no open group.
bool ShowOffer(std::string_view saleGroupKind, std::string_view showReason);
/// Tells the promotions panel of each change of the open groups, for as long as the service lives.
void Watch(SaleGroupsService& service);

/// Some open group of infinite energy, or of items, whose dialog has not been shown yet.
bool HasInfiniteEnergyNotPresented();
bool HasItemsPackNotPresented();

}  // namespace SaleGroupOffers

}  // namespace quoffles
