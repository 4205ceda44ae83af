#pragma once

namespace quoffles {

/// The preference that marks the hedgehog's greeting as reported, once for each installation.
inline constexpr char kGreetingBubbleTracked[] = "kGreetingBubbleTracked";

/// Tells the maker's analytics at which of his texts the player closed the hedgehog's first greeting:
/// "A_bubble_greeting_3", or "A_bubble_greeting_10" from the tenth on. Once for each installation.
void TrackGreetingBubbleTextIndex(int index);

}  // namespace quoffles
