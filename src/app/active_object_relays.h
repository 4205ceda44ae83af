#pragma once

namespace quoffles {

/// Hands what active objects ask of the interaction modes on to the modes of the game scene, and counts the
/// comfort of the valley's decorations and tiles, for the run.
void RelayActiveObjectPorts();

}  // namespace quoffles
