#pragma once

#include <string_view>

namespace quoffles {

class HudPromotions;
class PuzzlesService;
class StartupOfferSources;

/// Where the running puzzles are put before the player.
namespace PuzzleOffers {

/// The node name of the button in the HUD's promotions panel, and its picture.
inline constexpr std::string_view kPromotion = "Puzzles";
inline constexpr std::string_view kPromotionIcon = "promo_puzzle";

/// Joins the start-up offers: the first running puzzle, earliest to end first, whose dialog has not been
/// shown opens by itself. Once a run.
void JoinStartupOffer(StartupOfferSources& sources);
/// Joins the button to the promotions panel, shown while a puzzle runs, with the countdown of the first to
/// end and a glare while one has not been shown. Once a run, before the first HUD is built.
void AddTo(HudPromotions& promotions);
/// Tells the promotions panel of each change of the running puzzles, and has each saved, for as long as the
/// service lives.
void Watch(PuzzlesService& service);

/// Some running puzzle whose dialog has not been shown yet.
bool HasPuzzleNotPresented();

}  // namespace PuzzleOffers

}  // namespace quoffles
