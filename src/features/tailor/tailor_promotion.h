#pragma once

#include <string_view>

namespace quoffles {

class HudPromotions;

/// The competition's button on the HUD: shown while the valley has the tailor's building, with the time left
/// while a competition runs, and springing up while a prize or the yarn's exchange waits in the dialog.
namespace TailorPromotion {

inline constexpr std::string_view kName = "TailorCompetition";
inline constexpr std::string_view kIcon = "promo_tailor";

void AddTo(HudPromotions& promotions);

}  // namespace TailorPromotion
}  // namespace quoffles
