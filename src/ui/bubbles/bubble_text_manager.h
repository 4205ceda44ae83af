#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "ui/bubbles/bubble_text.h"

namespace quoffles {

class WorldCanvas;

/// The layer of speech bubbles over the board, and their maker. It hides them all while the board is in an
/// edit mode, and tells the board whether a tap was meant for a bubble.
class BubbleTextManager final : public Singleton<BubbleTextManager> {
public:
    /// The world canvas's, in front of all that stands on the board.
    static constexpr int kSortLayer = 100;

    /// Adds the manager on a world canvas of its own, in front of the board.
    static BubbleTextManager& AddTo(Node& parent);

    // Set before the manager wakes.
    /// The layer's size on an upright screen, in world units. On its side the two are swapped.
    Vec2 portraitRectSize{8.1f, 19.2f};
    /// World units to a unit of the bubbles, which are drawn in art pixels.
    float referenceScale = 0.01f;
    /// The same while the board is in its fishing mode.
    float fishReferenceScale = 0.01f;

    /// A new bubble, hidden until its Show.
    BubbleText& CreateBubble();
    /// Shown at once at `owner` + `offset`, until something hides it.
    BubbleText& ShowBubble(std::string_view text, const Node& owner, Vec3 offset);
    BubbleText& ShowBubble(std::string_view text, Vec3 position, int options);

    /// For the board's edit modes. Hiding twice in a row loses none.
    void HideAllBubble();
    void ShowAllHiddenBubble();

    /// Whether a bubble is at the screen point. The board asks before it takes a tap as its own.
    bool TestBubble(Vec2 screenPoint);
    /// Lets the bubble that TestBubble found have the tap. True when there was one.
    bool Action();

    /// Sizes and scales the layer for the screen's shape and the board's mode.
    void UpdateOrientation();

private:
    void OnAwake() override;
    void Start() override;

    Handle<WorldCanvas> m_Canvas;
    std::vector<Handle<BubbleText>> m_HiddenBubbles;
    Handle<BubbleText> m_LastSelected;
    Connection m_ModeChanged;
};

}  // namespace quoffles
