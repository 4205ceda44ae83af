#include "features/trader/travel_offer_bubble.h"

#include "ui/kit/kit.h"

namespace quoffles {

ui::Element TravelOfferBubble::Template() {
    using namespace ui;
    const auto background = [](const char* name, std::string_view sprite) {
        return Element(name, [sprite](Node& node) { AddBackground(node, sprite); }).Fill();
    };
    const Element face =
        Row(Picture("trade_basket", kTapSize).Named("Basket"), Text("trade_bubble", kNameText))
            .Gap(kSmallGap)
            .Padded({kSmallGap, kSmallGap, kSmallGap, kSmallGap});
    return Layers(background("DefaultBackground", "tile"), background("RareBackground", "tile_rare").Hidden(),
                  face)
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
