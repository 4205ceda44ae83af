#pragma once

#include <functional>
#include <string>

#include "features/news/news_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

namespace Data {
struct NewsOfferInfo;
}

namespace Views {
class PriceView;
}

/// The one-time offer of a news item: its name, the items it holds with their counts, the crossed-out price
/// and what is paid, and the buy button. A bought offer is marked in the player's storage, so the mark goes
/// with the valley's save; the first decoration or tile bought is put on the board at once.
class NewsOfferDialog final : public SwipePanelDialog {
public:
    /// Keeps the request until the dialog closes, and shows it.
    void Open(const ShowNewsOfferDialog& request);

    void OnBuyButtonClick();
    void OnCloseButtonClick();

    /// "news_offer_" and the offer's id: the storage kind that marks it as bought.
    static std::string GetNewsOfferStorageKind(const Data::NewsOfferInfo& offerInfo);
    /// The player's storage holds the offer's mark. False without a storage.
    static bool IsNewsOfferPurchased(const Data::NewsOfferInfo& offerInfo);

    int OfferId() const { return m_OfferId; }
    /// The offer shown, or null.
    const Data::NewsOfferInfo* OfferInfo() const;

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Medium; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    /// Puts the first decoration or tile of the bought items on the board.
    static void PlaceFirstPlaceable(const Data::NewsOfferInfo& offer,
                                    const std::function<void()>& onWillPlace);

    int m_OfferId = 0;
    std::function<void()> m_OnPurchasedCallback;
    std::function<void()> m_OnWillPlaceOnBoardCallback;

    Handle<Label> m_NameText;
    Handle<Image> m_Banner;
    Handle<Views::PriceView> m_Price;
    Handle<Node> m_RewardsContainer;
    Handle<Image> m_PriceIcon;
};

}  // namespace quoffles
