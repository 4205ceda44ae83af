#pragma once

#include <string_view>

#include "board/objects/board_object.h"

namespace quoffles {

class BoardObjectFactory;

/// A decoration: it does nothing when tapped, can be moved, turned where its row allows and put back into
/// storage, and adds its row's comfort to the valley. Its art may draw both sides itself: a second base
/// ("base2") or a pair "left"/"right", each with its shadow ("sh1", "sh2").
class DecorObject : public BoardObject {
public:
    static constexpr std::string_view C_FLIP = "FLIP";
    static constexpr std::string_view kPrefix = "dc";

    /// A decoration for the record; in a friend's valley, the garbage that its row names as its mirror, if
    /// any class makes that kind.
    static BoardObject& Create(BoardObjectFactory& factory, LevelObjectPtr record);

    /// The row's; 0 without one.
    int Comfort() const;
    static int ComfortOf(std::string_view kind);

    bool UseLeftRight() const override { return m_UseLeftRight || m_UseBase2; }
    bool CanMove() const override { return true; }
    bool CanSelect() const override { return GetValleyMode() == ValleyMode::SELF; }
    bool CanRotate() const override;
    bool CanPutToStorage() const override { return true; }
    std::string Group() const override { return "decor"; }
    AnimationPtr MainAnimation() const override { return AnimationOf(C_GROUND); }
    Json GetLevelObjectParams() const override { return nullptr; }

protected:
    void OnCreate() override;
    void OnAddedToBoard() override;
    void OnRemovedFromBoard() override;
    std::vector<std::string> GetHighlightedClips() const override {
        return {std::string(C_GROUND), std::string(C_FLIP)};
    }
    void UpdateFlip() override;

private:
    bool m_UseLeftRight = false;
    bool m_UseBase2 = false;
};

}  // namespace quoffles
