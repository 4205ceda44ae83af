#pragma once

#include <string_view>

#include "core/level/areas.h"

namespace quoffles {

/// Reads the ground of a level from a picture of it in text, one character for each cell:
///
///     # A comment. Blank lines are skipped.
///     origin -52 -65          the cell of the first character of the first row
///     cells A 1 expansion     what a character means: its area and what the cell allows
///     cells a 1 path
///     cells = 1 road
///     map                     every further line is a row, with x growing to the right and y downwards
///     ..AAAA..
///     .AAaaAA.
///
/// "." and blanks are no part of the valley. Areas are numbered from 1, and each gets one entry even when
/// no character names it. Throws FormatError that gives the line and the column of a mistake.
LevelAreasData ReadLevelMap(std::string_view text);

}  // namespace quoffles
