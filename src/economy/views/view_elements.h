#pragma once

#include "ui/kit/element.h"

// The views as the kit builds them. Each element puts its view on its root node, wired to its parts, so a
// dialog binds the view: `PriceButton().Bind(m_Price)`.

namespace quoffles::Views {

/// An item in a frame, with its count below: an NKindView. A tap on it shows its tooltip.
ui::Element NKindSlot();
/// What the player has of an item against what is needed: an NKindAvailabilityView. While the player is
/// short, its button for getting more covers the picture, with a plus on the corner.
ui::Element AvailabilitySlot(ByOrientation<float> size = ui::kSlotSize);
/// A green button with the coin and the amount, and room above for an old price crossed out: a PriceView.
ui::Element PriceButton();
/// Crosses out the old amount or price that `label` shows, with a line through its middle.
void AddStrike(Node& label);
/// A clock and the time left: a TimerView.
ui::Element Timer();
/// What a purchase gave: the item, its name, and what came with it: a PurchaseView.
ui::Element PurchaseRow();
/// A row of `pips` points: an ActionPointsView.
ui::Element ActionPoints(int pips);

}  // namespace quoffles::Views
