#pragma once

namespace quoffles {

class HedgehogEffect;
class Node;

/// The hedgehog's particle effects by the names that objects show them by: "dog_a_bed" (a bed dug over),
/// "harvest", "plant", "fertilizer" and "manure". Without another place they rise at `anchor`.
void AddHedgehogEffects(HedgehogEffect& effects, Node& anchor);

}  // namespace quoffles
