#pragma once

#include <vector>

#include "core/values/nkind.h"
#include "features/travel/travel_offers.h"
#include "ui/lists/list_element.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Box;
class Image;
class Label;

namespace ui {
class ButtonView;
}

/// The trade that the valley's owner offers: `offers` carries out the purchase of `offer`'s `rewards`.
/// `offers` outlives the dialog: it is the travel service's.
struct ShowTravelOfferDialog {
    TravelOffers* offers = nullptr;
    TravelOffer offer;
    std::vector<NKind> rewards;
};

/// One reward of a trade: its name, picture and count, on the rare background for a rare trade.
class TravelOfferElement final : public BaseElement<NKind> {
public:
    static ui::Element Template(std::string name);

    void AssignData(const NKind& data) override;
    void SetRare(bool rare);
    bool IsRare() const;

    Handle<Image> m_Background;
    Handle<Image> m_BackgroundRare;
    Handle<Label> m_RewardLabel;
    Handle<Label> m_CountLabel;
    Handle<Image> m_RewardIcon;

private:
    void Wake() override;
    /// The dialog fills its elements as it first shows, which may come before they wake.
    void FindParts();
};

/// The trader's offer: one or two rewards, the player's kcal and the price, with buy and reject. A purchase
/// that fails leaves it open, with nothing paid.
class TravelOfferDialog final : public SwipePanelDialog {
public:
    /// How many texts of "trade_desc1" and on there are.
    static constexpr int kDescriptions = 4;

    void Open(const ShowTravelOfferDialog& request);
    void Show(TravelOffers& offers, const TravelOffer& offer, std::vector<NKind> rewards);

    void OnBuyOffer();
    void OnRejectOffer() { Close(); }

    const TravelOffer& Offer() const { return m_Offer; }
    const std::vector<NKind>& Rewards() const { return m_OfferRewards; }
    TravelOfferElement& FirstElement() const { return *m_OfferElement; }
    TravelOfferElement& SecondElement() const { return *m_OfferElement2; }
    Label& KCalCost() const { return *m_KCalCost; }
    Label& KCalCostOld() const { return *m_KCalCostOld; }
    Label& KCalAvailable() const { return *m_KCalAvaliable; }

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Medium; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    Handle<TravelOfferElement> m_OfferElement;
    Handle<TravelOfferElement> m_OfferElement2;
    Handle<Label> m_KCalAvaliable;
    Handle<Label> m_KCalCost;
    Handle<Label> m_KCalCostOld;
    Handle<Node> m_OldPrice;
    /// The line through the old price.
    Handle<Box> m_Strike;
    Handle<Label> m_DescLabel;
    Handle<ui::ButtonView> m_Buy;
    Handle<ui::ButtonView> m_Reject;
    TravelOffer m_Offer;
    TravelOffers* m_Offers = nullptr;
    std::vector<NKind> m_OfferRewards;
};

}  // namespace quoffles
