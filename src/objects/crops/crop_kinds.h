#pragma once

namespace quoffles {

class BoardObjectKinds;

/// Seedbeds ("sb"), fruit trees ("te") and flowerbeds ("fl") join the kinds of the board. A tree or a bed
/// whose kind has no row is refused with std::invalid_argument.
void RegisterCropKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
