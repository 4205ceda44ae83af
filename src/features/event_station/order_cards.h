#pragma once

namespace quoffles::EventStation {

// Which card of the order board is selected. The board has one card per open order, then one empty card
// while a slot is free; cards are counted from 0.

/// After the board changed: `orders` open orders of `slots`, `previous` the card selected before, or -1.
/// The empty card stays selected while it is there; a card past the last order falls back to the first.
int CardAfterRefresh(int orders, int slots, int previous);

/// The card that an arrow of `step` (-1 or +1) leads to from `selected`, which stays within the cards.
int CardAfterArrow(int orders, int slots, int selected, int step);

}  // namespace quoffles::EventStation
