#pragma once

namespace quoffles {

class BoardObjectKinds;

/// Decorations ("dc_") and tiles ("tl_") join the board's kinds.
void RegisterDecorKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
