#pragma once

#include <string_view>

#include "features/hud/hud_promotions.h"

namespace quoffles {

class Object;

/// The promotion button of a running double-gold event: while SalesService holds one, the button counts down
/// to its end, and a tap opens the bank, where every pack shows its double.
namespace DoubleGoldPromotion {

inline constexpr std::string_view kName = "DoubleGold";
inline constexpr std::string_view kIcon = "glyph_double_gold";
/// What the bank is told of who opened it.
inline constexpr std::string_view kBankSource = "DoubleGoldEvent";

/// Joins the promotions panel. Once a run, before the first HUD is built.
void AddTo(HudPromotions& promotions);
/// Shown with the time left while a double-gold event runs; hidden otherwise and without the sales.
PromotionState State();
/// Lets the panel know as each event of the sales service starts and ends, for as long as `owner` lives.
void Watch(const Object& owner);

}  // namespace DoubleGoldPromotion

}  // namespace quoffles
