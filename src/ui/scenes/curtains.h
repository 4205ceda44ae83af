#pragma once

#include "engine/animation/motion.h"
#include "engine/scene/node.h"

namespace quoffles {

class Box;
class WidgetGroup;

/// The canvas that covers the game while scenes switch: two curtains, and in front of them the ground
/// that carries the loading screen. A fade begins when those asked for before it are over.
class Curtains final : public Component {
public:
    /// Above every dialog. What must show over a covered screen sorts higher.
    static constexpr int kSortOrder = 10'000;

    /// Adds the canvas below `parent`, hidden, with an empty ground.
    static Curtains& AddTo(Node& parent);
    Curtains(Node& canvas, Box& topPanel, Box& bottomPanel, WidgetGroup& gndPanel);

    /// The curtains close and the ground fades in over them. The canvas stays.
    StartedTask<> Close();
    /// The ground fades, the curtains part and the canvas goes.
    StartedTask<> Open();
    /// Whether the fade asked for last was an opening, over or not.
    bool IsOpen() const { return m_IsOpen; }

    /// Shows the canvas as it is, without a fade.
    void ShowCanvas() const { m_Canvas->SetActive(true); }
    bool IsCanvasShown() const { return m_Canvas->IsActiveSelf(); }
    Node& Ground() const;

private:
    StartedTask<> Enqueue(bool open);
    Routine FadeAfter(Routine earlier, bool open);
    Motion Closing();
    Motion Opening();

    /// At 0 both are rolled up at their edges; at 1 each covers the screen.
    void Draw(float reach) const;
    void ShowCurtains(bool shown) const;
    void SetGroundOpacity(float opacity) const;

    Handle<Node> m_Canvas;
    Handle<Box> m_TopPanel;
    Handle<Box> m_BottomPanel;
    Handle<WidgetGroup> m_GndPanel;
    Routine m_LastFade;
    bool m_IsOpen = false;
};

}  // namespace quoffles
