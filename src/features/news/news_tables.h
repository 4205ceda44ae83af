#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// One news item of the mailbox's news: an announcement shown from its start, for a while or for good,
/// which may carry a one-time offer. Its kind is also the key of its title, and with "_desc" of its text.
struct NewsItemInfo : KindItem {
    /// The picture at its head; empty for the picture of its kind.
    std::string banner;
    /// When it is first shown, in the game clock's seconds.
    int startDate = 0;
    /// How long it is shown, in seconds; 0 or less for good.
    int duration = 0;
    /// The id of its offer among NewsOffers; 0 or less for none.
    int offerId = 0;

    /// The banner, or the kind when the banner is empty or blank.
    std::string_view ActualBanner() const;
    bool HasOffer() const { return offerId > 0; }
    bool HasDuration() const { return duration > 0; }
    /// The start plus the duration, held to the range of an int.
    int EndDate() const;
    /// It has started at `nowTime` and has not yet ended.
    bool IsVisible(int nowTime) const;

    void Members(JsonMembers& m);
};

/// content/tables/news.json.
struct News : BaseKindItemsDataTable<NewsItemInfo> {
    static constexpr std::string_view kName = "news";

    /// The items visible at `nowTime`, earliest start first, and those of equal start in the table's order.
    std::vector<const NewsItemInfo*> GetActualItems(int nowTime) const;
};

/// A set of items that a news item sells once, at a price below the crossed-out one.
struct NewsOfferInfo : DataItem {
    int id = 0;
    /// The text key of the offer's name, which is also its picture.
    std::string banner;
    std::vector<NKind> items;
    /// The crossed-out price.
    NKind fullPrice;
    /// What is paid.
    NKind realPrice;

    void Members(JsonMembers& m);
};

/// content/tables/news_offers.json.
struct NewsOffers : BaseDataTable<NewsOfferInfo> {
    static constexpr std::string_view kName = "news_offers";

    /// The first row of that id, or null.
    const NewsOfferInfo* FindOffer(int id) const;
};

}  // namespace quoffles::Data
