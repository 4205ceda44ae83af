/*
 * Assembles the economy views from kit elements. Each builder lays out named parts, then a Then
 * callback adds the view component to the root node and finds the parts by those names. A name in
 * the layout and the same name in the callback therefore have to change together.
 */
#include "economy/views/view_elements.h"

#include <stdexcept>

#include "economy/views/amount_views.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/visual.h"
#include "ui/effects/shake.h"
#include "ui/hints/item_hints.h"
#include "ui/kit/kit.h"

namespace quoffles::Views {
namespace {

using namespace ui;

constexpr float kStrokeWidth = 4;
constexpr float kPipSize = 36;

Node& Named(const Node& node, std::string_view name) {
    return Element::Below(node, name);
}

// Goes by both name and component type, so a part that is renamed or built from another widget no
// longer fits its lookup.
Label& LabelAt(const Node& node, std::string_view name) {
    return Element::Part<Label>(Named(node, name));
}

Image& ImageAt(const Node& node, std::string_view name) {
    return Element::Part<Image>(Named(node, name));
}

/// The button for getting more: it covers the whole picture, over its tooltip, with a plus on the corner.
void AddMoreCover(Node& slot) {
    constexpr float kPlusSize = 56;
    constexpr float kInward = 10;
    Node& more = slot.AddChild("More");
    // Anchored to two opposite corners with no extra size, the cover takes on the size of the
    // slot, whatever that is.
    more.Add<Box>().SetIgnoresLayout(true).SetAnchors(Spot::kBottomLeft, Spot::kTopRight).SetSizeDelta({});
    more.Add<TapArea>();
    more.Add<Button>();
    Node& plus = Picture("glyph_plus", kPlusSize).Named("Plus").AddTo(more);
    // Anchor and pivot are the same corner, so the plus stays at that corner for any slot size.
    plus.Require<Box>()
        .SetIgnoresLayout(true)
        .SetAnchors(Spot::kTopRight, Spot::kTopRight)
        .SetPivot(Spot::kTopRight)
        .SetAnchoredPosition({kInward, kInward})
        .SetSize({kPlusSize, kPlusSize});
    Element::Part<Image>(plus).SetColor(kGreenInk);
    // Off at first. AvailabilitySlot hands this node to its view as m_AuxButton, together with the
    // rule for when it shows.
    more.SetActive(false);
}

}  // namespace

/// A line through the middle of an old price.
void AddStrike(Node& label) {
    Node& line = label.AddChild("Strike");
    // Kept out of the layout, so the line takes no room beside the text.
    line.Add<Box>().SetIgnoresLayout(true);
    // The anchors run from -5% to 105% of the label's width, so on a label 100 wide the line is
    // 110 long. Both vertical anchors are at the middle, which makes the size delta the line's
    // whole thickness.
    line.Add<Image>(kRedInk)
        .GetBox()
        .SetAnchors({-0.05f, 0.5f}, {1.05f, 0.5f})
        .SetSizeDelta({0, kStrokeWidth});
}

Element NKindSlot() {
    return Slot(kPortraitSize).Then([](Node& node) {
        // The picture is on the slot's root itself, while the count is a named part below it.
        node.Add<NKindView>(Element::Part<Image>(node), LabelAt(node, "Count"));
        node.Add<HintController>();
    });
}

Element AvailabilitySlot(ByOrientation<float> size) {
    // The cover is added to the icon slot and not to the column, so it leaves the amount below
    // uncovered.
    return Column(Slot(size).Named("Icon").Then(AddMoreCover), Text(kNameText).Named("Amount"))
        .Gap(kStrokeWidth)
        .Then([](Node& node) {
            node.Add<Shake>();
            auto& view = node.Add<NKindAvailabilityView>();
            view.m_Icon = ImageAt(node, "Icon");
            view.m_AmountLabel = LabelAt(node, "Amount");
            view.m_AvailableAmountMaterial = kGreenLook;
            view.m_UnavailableAmountMaterial = kRedLook;
            // Made by AddMoreCover inside Icon, so it lies two levels below this root.
            view.m_AuxButton = Named(node, "More");
            view.m_AuxButtonVisibility = AuxButtonVisibility::VisibleWhenUnavailable;
            node.Add<HintController>();
        });
}

Element PriceButton() {
    // The strike is a child of the old price's label, so it is hidden and shown along with it.
    return Column(Text(kNoteText).Named("Crossed").Hidden().Then(AddStrike), PriceFrame().Named("Price"))
        .Then([](Node& node) {
            auto& view = node.Add<PriceView>();
            // Icon and Amount belong to the price frame, so they are looked up from there and not
            // from the button's root.
            const Node& price = Named(node, "Price");
            view.m_Icon = ImageAt(price, "Icon");
            view.m_Label = LabelAt(price, "Amount");
            view.m_CrossedLabel = LabelAt(node, "Crossed");
        });
}

Element Timer() {
    return TimerPlate().Then(
        [](Node& node) { node.Add<TimerView>().m_TimerLabel = Element::Part<Label>(node); });
}

Element PurchaseRow() {
    return Row(Slot().Named("Item"), Column(Text(kNameText).Named("Name"), Text(kNoteText).Named("Amount")),
               Picture().Named("Resource"), Text(kNameText).Named("ResourceName"))
        .Then([](Node& node) {
            // Name and Amount sit a level deeper than the other parts, in their own column, but
            // are looked up from the row's root all the same.
            auto& view = node.Add<PurchaseView>();
            view.m_ItemIcon = ImageAt(node, "Item");
            view.m_ItemName = LabelAt(node, "Name");
            view.m_PurchasedAmount = LabelAt(node, "Amount");
            view.m_ResourceIcon = ImageAt(node, "Resource");
            view.m_ResourceName = LabelAt(node, "ResourceName");
        });
}

Element ActionPoints(int pips) {
    std::vector<Element> row;
    // A negative count cast straight to size_t would ask for an enormous reserve. Clamped to 0, it
    // gives an empty row, as neither loop runs.
    row.reserve(static_cast<std::size_t>(std::max(pips, 0)));
    for (int i = 0; i < pips; ++i) {
        row.push_back(Picture("glyph_check", kPipSize).Named(fmt::format("Pip{0}", i)));
    }
    return Row().Holding(std::move(row)).Then([pips](Node& node) {
        auto& view = node.Add<ActionPointsView>();
        // Repeats the names given above, so for 3 pips the view gets Pip0, Pip1 and Pip2 in the
        // order of the row.
        for (int i = 0; i < pips; ++i)
            view.m_ActionPointImages.emplace_back(Named(node, fmt::format("Pip{0}", i)));
    });
}

}  // namespace quoffles::Views
