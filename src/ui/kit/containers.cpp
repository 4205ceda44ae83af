/*
 * Builds the kit's containers as elements that set up a node when they are added. Line makes the
 * bare rows and columns, and Surface puts a backdrop behind such a layout; most of the public
 * functions only choose the axis, sprite, padding and gap for one of the two. Stack and Grid also
 * register a step that adapts their layout when the screen turns.
 */
#include "ui/kit/containers.h"

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/holder.h"
#include "ui/kit/layouts.h"

namespace quoffles::ui {
namespace {

Element Line(std::string name, Axis axis, float gap = kGap) {
    return Element(std::move(name), [axis, gap](Node& node) { node.Add<StackLayout>(axis, gap); });
}

/// A container on a surface. Its layout speaks for it, so the surface adds nothing to what it measures.
Element Surface(std::string name, std::string_view sprite, Axis axis, Padding padding, float gap) {
    // The sprite's name is copied into the element, because the step may run after the caller's
    // view has ended.
    return Element(std::move(name), [sprite = std::string(sprite), axis, padding, gap](Node& node) {
        node.Add<Backdrop>(KitSprite(sprite));
        node.Add<StackLayout>(axis, gap).SetPadding(padding);
    });
}

}  // namespace

Element Row() {
    return Line("Row", kHorizontal);
}

Element Column() {
    return Line("Column", kVertical);
}

Element Stack() {
    return Line("Stack", kVertical).OnTurn([](Node& node, bool isVertical) {
        // Only the axis of the existing layout changes, so the children stay in place through a
        // turn.
        node.Require<StackLayout>().SetAxis(isVertical ? kVertical : kHorizontal);
    });
}

Element Layers() {
    return Element("Layers", [](Node& node) { node.Add<LayersLayout>(); });
}

Element Grid(ByOrientation<int> columns) {
    // Starts with the upright count, and the turn step replaces it: {2, 4} switches between 2 and
    // 4 columns, while {3, 3} needs no such step.
    Element grid("Grid", [columns](Node& node) { node.Add<CellGrid>(columns.vertical); });
    if (columns.vertical == columns.horizontal) return grid;
    return grid.OnTurn([columns](Node& node, bool isVertical) {
        node.Require<CellGrid>().SetColumns(columns.For(isVertical));
    });
}

Element Scroll() {
    return Element("Scroll", [](Node& node) {
        Box& content = node.Add<ScrollView>(kVertical).AddContent();
        // Only the height follows the children; the width is left to the view, as the scrolling is
        // vertical.
        content.FitContent(kVertical);
        content.GetNode().Add<StackLayout>(kVertical, kGap).SetPadding(Padding::Symmetric(0, kSmallGap));
        // Sends children to the scrolled column and not to the outer node, where they would stand
        // still.
        node.Add<ContentSlot>(content.GetNode());
    });
}

Element Tile() {
    // Tiles side by side start at the top, so that their names line up whatever each holds below.
    return Surface("Tile", "tile", kVertical, Padding::Symmetric(kGap, kGap), kSmallGap).Then([](Node& node) {
        node.Require<StackLayout>().SetAlignment(Spot::kTop);
    });
}

Element Well() {
    return Surface("Well", "well", kVertical, Padding::All(kGap), kSmallGap);
}

Element ListRow() {
    return Surface("ListRow", "list_row", kHorizontal, Padding::Symmetric(kGap, kSmallGap), kGap).Wide();
}

Element Plate() {
    return Surface("Plate", "plate", kHorizontal, Padding::Symmetric(30, 8), kSmallGap);
}

Element Spacer() {
    return Element("Spacer", [](Node& node) { node.Add<SpacerWidget>(); });
}

Element Divider() {
    return Element("Divider", [](Node& node) {
        node.Add<Image>(KitSprite("divider"), ImageMode::Sliced).SetTapTarget(false);
        // Asks for no width and takes what is there, so the line cannot make its column wider than
        // the other children do.
        node.Require<Box>().SetHeight(8).SetHint(kHorizontal, {.min = 0, .preferred = 0, .flexible = 1});
    });
}

}  // namespace quoffles::ui
