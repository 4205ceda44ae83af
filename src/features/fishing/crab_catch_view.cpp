/*
 * Builds a row of two crab slots with a word between them and fills it from a fishing order.
 * Create makes the widgets and hands their handles to the view; SetOrder then hides or shows the
 * second half.
 */
#include "features/fishing/crab_catch_view.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "features/fishing/fishing_order.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Fishing {

CrabCatchView& CrabCatchView::Create(Node& parent) {
    using namespace ui;
    Handle<Image> first, second;
    Handle<Node> secondSlot;
    Handle<Label> orText;
    Node& node =
        Row(Slot().Named("Crab1").Bind(first), Text("crab_catch_or", kHeadingText).Named("Or").Bind(orText),
            Slot().Named("Crab2").Bind(second).Bind(secondSlot))
            .Named("CrabCatchView")
            .Gap(kGap)
            .AddTo(parent);
    CrabCatchView& view = node.Add<CrabCatchView>();
    view.m_Fish_1 = first;
    view.m_Fish_2 = second;
    view.m_Fish_2_Slot = secondSlot;
    view.m_OR_Text = orText;
    return view;
}

void CrabCatchView::SetOrder(const Order& order) {
    const auto& fishes = order.PossibleFishes();
    // A surprise order counts as single however many crabs it lists, even none. Another kind needs
    // one or two, and a wrong count throws before anything in the view has changed.
    const bool single = order.Kind() == "fs_random_base_crab" || fishes.size() == 1;
    if (!single && fishes.size() != 2)
        throw std::invalid_argument(
            fmt::format("Unexpected length [{0}] of possible fishes array", fishes.size()));
    m_Fish_2_Slot->SetActive(!single);
    m_OR_Text->GetNode().SetActive(!single);
    // The surprise crab's picture goes by the order's kind, so the list is not touched and may be
    // empty.
    Images::GetImage(m_Fish_1,
                     single && order.Kind() == "fs_random_base_crab" ? order.Kind() : fishes.front());
    if (!single) Images::GetImage(m_Fish_2, fishes[1]);
}

}  // namespace quoffles::Fishing
