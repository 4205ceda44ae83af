#pragma once

namespace quoffles {

class BoardObjectKinds;

/// Which class stands for each prefix of kinds, for every valley of the run.
void RegisterObjectKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
