#pragma once

#include <string_view>

namespace quoffles {

class HudPromotions;
class StartupOfferSources;

/// Where the newcomers' ladder is put before the player.
namespace NewbiesBonusesOffers {

/// The node name of its button in the HUD's promotions panel.
inline constexpr std::string_view kPromotionName = "NewbiesBonuses";
inline constexpr std::string_view kPromotionIcon = "newbies_bonuses";
/// The reason its dialog is given when the HUD's button opens it.
inline constexpr std::string_view kHudReason = "Hud";

/// Joins the ladder to the start-up offers: its dialog opens by itself once while it runs. Once a run.
void JoinStartupOffer(StartupOfferSources& sources);
/// Joins its button to the promotions panel: shown while the ladder runs, with the count of what can be
/// taken and the countdown to its closing. Once a run, before the first HUD is built.
void AddTo(HudPromotions& promotions);

}  // namespace NewbiesBonusesOffers

}  // namespace quoffles
