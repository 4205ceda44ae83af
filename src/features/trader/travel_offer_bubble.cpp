#include "features/trader/travel_offer_bubble.h"

#include "ui/kit/kit.h"

namespace quoffles {

ui::Element TravelOfferBubble::Template() {
    using namespace ui;
    const auto background = [](const char* name, std::string_view sprite) {
        return Element(name, [sprite](Node& node) { AddBackground(node, sprite); }).Fill();
    };
    // A small tile behind the basket carries the rare look; the words beside it sit on the bubble itself,
    // so that the bubble stays a bubble over the valley rather than a panel.
    const Element basket =
        Layers(background("DefaultBackground", "tile"), background("RareBackground", "tile_rare").Hidden(),
               Row(Picture("trade_basket", kIconSize).Named("Basket"))
                   .Padded({kSmallGap / 2, kSmallGap / 2, kSmallGap / 2, kSmallGap / 2}));
    return Row(basket, Text("trade_bubble", kNameText.Sized(34).OnOneLine()))
        .Gap(kSmallGap)
        .Named("TravelOfferBubble")
        .Then([](Node& node) { node.Add<TravelOfferBubble>(); });
}

void TravelOfferBubble::Wake() {
    FindParts();
}

void TravelOfferBubble::FindParts() {
    if (m_DefaultBackground) return;
    m_DefaultBackground = ui::Element::Below(GetNode(), "DefaultBackground").Require<Image>();
    m_RareBackground = ui::Element::Below(GetNode(), "RareBackground").Require<Image>();
}

void TravelOfferBubble::SetRareBackground(bool rare) {
    FindParts();
    m_RareBackground->GetNode().SetActive(rare);
    m_DefaultBackground->GetNode().SetActive(!rare);
}

}  // namespace quoffles
