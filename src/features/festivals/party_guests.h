#pragma once

namespace quoffles {
class Node;
}

namespace quoffles::Festivals {

class NpcWalk;

/// A party guest under `parent`: the hedgehog's puppet in random clothes, with a path finder, a walk and
/// the seven dance figures that NpcWalk's parameters choose.
NpcWalk& MakePartyGuest(Node& parent);

}  // namespace quoffles::Festivals
