#pragma once

#include <string_view>

#include "board/objects/board_object.h"

namespace quoffles {

/// A floor tile: it lies under everything, never hinders walking, can be moved and put back into
/// storage, and adds its row's comfort to the valley. A kind may draw several looks of itself, of which
/// each tile shows one, drawn anew whenever it is made.
class Tile : public BoardObject {
public:
    static constexpr std::string_view kPrefix = "tl";

    /// The row's; 0 without one.
    int Comfort() const;
    static int ComfortOf(std::string_view kind);

    bool IsTile() const override { return true; }
    bool CanMove() const override { return true; }
    bool CanSelect() const override { return GetValleyMode() == ValleyMode::SELF; }
    bool CanPutToStorage() const override { return true; }
    std::string Group() const override { return "tile"; }
    AnimationPtr MainAnimation() const override { return AnimationOf(C_GROUND); }
    Json GetLevelObjectParams() const override { return nullptr; }

protected:
    void OnCreate() override;
    void OnAddedToBoard() override;
    void OnRemovedFromBoard() override;
    std::vector<std::string> GetHighlightedClips() const override { return {std::string(C_GROUND)}; }
};

}  // namespace quoffles
