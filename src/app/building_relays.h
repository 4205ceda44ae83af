#pragma once

namespace quoffles {

/// Hands what buildings ask of the modes on to the modes of the game scene, for the whole run.
void RelayBuildingPorts();

}  // namespace quoffles
