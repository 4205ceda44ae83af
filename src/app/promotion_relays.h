#pragma once

namespace quoffles {

/// Tells the HUD's promotion buttons which offers the player has not been shown yet, from each offer's
/// service, for the whole run.
void RelayPromotionPorts();

}  // namespace quoffles
