#pragma once

#include <array>

#include "engine/base/signal.h"
#include "engine/input/pinch_detector.h"
#include "engine/input/pointer_track.h"

namespace quoffles {

class Input;
struct Touch;

/// Turns each frame's Input into calls of the handlers in pointer.h. A Service.
///
/// Two fingers take part at most; a third is ignored from its press to its release. The second makes a
/// pinch, so neither of them clicks. The mouse rests while a finger is on the screen.
class PointerDispatcher : public Object {
public:
    PointerDispatcher();

    /// While it is off, a finger that joins another is ignored as a third one is.
    void SetMultiTouch(bool enabled) { m_MultiTouch = enabled; }
    bool IsMultiTouch() const { return m_MultiTouch; }

    /// A node with a click handler is about to be clicked, whether or not the control is switched on.
    /// The install's first tap is reported from here.
    Signal<Node&> evClicking;
    /// Follows evClicking for the clicks that are to be heard.
    Signal<> evAudibleClick;

private:
    void Dispatch();
    void DispatchMouse();
    void MoveFingers();
    void PressFinger(const Touch& touch);
    void ReleaseFinger(PointerTrack& finger);
    void Press(PointerTrack& pointer);
    void Release(PointerTrack& pointer);
    void CancelAll();

    /// The track of a finger that takes part, or null.
    PointerTrack* TrackOf(const Touch& touch);
    PointerTrack& OtherFinger(const PointerTrack& finger);
    float FingerDistance() const;

    Input& m_Input;
    PointerTrack m_Mouse;
    std::array<PointerTrack, 2> m_Fingers;
    PinchDetector m_Pinch;
    bool m_MultiTouch = true;
};

}  // namespace quoffles
