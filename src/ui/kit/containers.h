#pragma once

#include "ui/kit/element.h"

// Containers take any number of elements and of vectors of them. They centre their children and keep kGap
// between them. To fill one later, bind its node and call AddTo.

namespace quoffles::ui {

Element Row();
Element Column();
/// A column upright, and a row on its side.
Element Stack();
/// Each child in front of the one before: a list and its empty note, or the pages behind tabs.
Element Layers();
/// Equal cells over the whole width. It takes fewer columns where the children would not fit.
Element Grid(ByOrientation<int> columns);
/// A column that scrolls in the room left over. For a long list use a ScrollPanel.
Element Scroll();

/// A raised white column: one thing on offer.
Element Tile();
/// A sunken column, which sets a group apart from the card.
Element Well();
/// A raised white row over the whole width.
Element ListRow();
/// A flat pill around a short row.
Element Plate();

/// Pushes its neighbours in a row or a column apart.
Element Spacer();
/// A line across a column.
Element Divider();

// clang-format off
Element Row(auto... children) { return Row().Holding(Children(std::move(children)...)); }
Element Column(auto... children) { return Column().Holding(Children(std::move(children)...)); }
Element Stack(auto... children) { return Stack().Holding(Children(std::move(children)...)); }
Element Layers(auto... children) { return Layers().Holding(Children(std::move(children)...)); }
Element Scroll(auto... children) { return Scroll().Holding(Children(std::move(children)...)); }
Element Tile(auto... children) { return Tile().Holding(Children(std::move(children)...)); }
Element Well(auto... children) { return Well().Holding(Children(std::move(children)...)); }
Element ListRow(auto... children) { return ListRow().Holding(Children(std::move(children)...)); }
Element Plate(auto... children) { return Plate().Holding(Children(std::move(children)...)); }
// clang-format on
Element Grid(ByOrientation<int> columns, auto... children) {
    return Grid(columns).Holding(Children(std::move(children)...));
}

}  // namespace quoffles::ui
