#pragma once

namespace quoffles {

/// What happens when scrolling reaches an end.
enum class ScrollEdge { Elastic, Hard };

/// The way that scrolled content can travel along one axis, and how it moves there. The motion is solved
/// exactly, so it does not depend on how time is cut into frames.
struct ScrollTrack {
    struct State {
        float position = 0;
        float velocity = 0;
    };

    /// The ends, as positions of the content. They are equal when all of it is in view.
    float low = 0;
    float high = 0;
    /// No pull stretches the content this far past an end.
    float viewLength = 0;
    ScrollEdge edge = ScrollEdge::Elastic;
    /// Coasting content goes as far as its velocity divided by this. Positive.
    float friction = 2;

    float Clamp(float position) const;
    /// Where a finger that moves by `distance` takes the content.
    float Pull(float position, float distance) const;
    /// The state of content that is left to itself for `seconds`. It comes to a true rest.
    State Advance(State state, float seconds) const;

private:
    // Each runs until its time is up or the other must take over, and answers the time that it used.
    float Coast(State& state, float seconds) const;
    float Spring(State& state, float seconds) const;
};

}  // namespace quoffles
