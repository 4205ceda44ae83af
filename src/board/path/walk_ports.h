#pragma once

#include "board/grid/board.h"

namespace quoffles {

/// The level being played, whose board characters walk. A Port; without a provider no level is loaded.
class LoadedBoard {
public:
    virtual Board* GetLoadedBoard() = 0;

protected:
    ~LoadedBoard() = default;
};

/// Whether a cell shows on screen, or a tall object is drawn in front of it. A Port; without a provider
/// nothing hides a cell.
class CellVisibility {
public:
    virtual bool IsCellVisible(Cell cell) = 0;

protected:
    ~CellVisibility() = default;
};

/// Where the ground is water, which nobody stands in to wait or to work at an object. A Port; without a
/// provider the whole board is dry.
class GroundWater {
public:
    virtual bool IsWater(Cell cell) const = 0;

protected:
    ~GroundWater() = default;
};

/// A board object that is a building, as far as where one stands to work at it goes. Buildings
/// implement it.
class BuildingSite {
public:
    /// Scaffolded or being built, when one works at it from before its front corner.
    virtual bool IsUnderConstruction() const = 0;

protected:
    ~BuildingSite() = default;
};

}  // namespace quoffles
