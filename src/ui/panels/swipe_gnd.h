#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace quoffles {

class Box;
class Visual;

/// The ground of a card: it springs the card up into place and away, lets the player drag it (it follows a
/// third of the finger, and tilts), and hides its panel when dragged down far enough and let go.
///
/// The spring is worked in fixed steps, so the card moves alike at any frame rate.
class SwipeGnd final : public Component, public DragHandler {
public:
    /// Units of the card's parent; a drag farther down than this closes the card when let go.
    static constexpr float kCloseDistance = 100;
    /// A drag that is shorter when it ends never closes the card.
    static constexpr float kShortDrag = 50;
    /// A frame that is longer moves the spring as far as one of this length.
    static constexpr float kLongestStep = 0.05f;
    /// The length of one step of the spring.
    static constexpr double kSpringStep = 1.0 / 240;

    /// Fade as the card nears its hidden position. Their present colours are those at rest.
    void SetHideImages(std::vector<Handle<Visual>> images);

    void SetDraggingEnabled(bool enabled) { m_DraggingEnabled = enabled; }

    /// Puts the card at its hidden position and springs it up into place.
    void Show();
    /// Springs the card to its hidden position.
    void Hide();

    /// No spring motion is running.
    bool MoveReady() const { return m_MoveReady; }
    bool IsDragging() const { return m_Dragging; }
    Vec2 Speed() const { return m_Speed; }

protected:
    void Update() override;

    bool AcceptsDrag(const PointerEvent& /*event*/) const override { return m_DraggingEnabled; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    friend class SwipePanel;

    Box& CardBox();
    Vec2 BaseAnchoredPosition();
    /// From the press, in units of the card's parent.
    Vec2 Travelled(Vec2 pointer) const;
    void DragStep(Vec2 pointer);
    void DragEnd(bool hide);
    /// Starts a motion toward `target`.
    void SpringTo(Vec2 target, bool hideMode);
    /// One step of the spring; true once it has arrived.
    bool SpringStep();
    void Tilt(float degrees);
    void Fade();

    std::vector<Handle<Visual>> m_HideImages;
    std::vector<Color> m_BaseColor;
    bool m_DraggingEnabled = true;
    bool m_MoveReady = true;
    bool m_HideMode = false;
    Handle<Box> m_RectTransform;
    std::optional<Vec2> m_BaseAnchoredPosition;
    Vec2 m_HideAnchoredPosition{0, -2500};
    Vec2 m_NeedAnchoredPosition;
    Vec2 m_Speed;
    /// The spring's time that the frames have given it and its steps have not used.
    double m_SpringTime = 0;
    bool m_Dragging = false;
    bool m_EnableClose = false;
    /// How many pixels of a drag move the card by one.
    static constexpr float kDragScale = 3;
    Vec2 m_BeginDrag;
    Vec2 m_CurrentDrag;
    /// As it was before the frame in which the pointer last moved.
    Vec2 m_DragBeforeFrame;
    std::int64_t m_DragFrame = -1;
};

}  // namespace quoffles
