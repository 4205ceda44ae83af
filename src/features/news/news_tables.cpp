#include "features/news/news_tables.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace quoffles::Data {

std::string_view NewsItemInfo::ActualBanner() const {
    const bool blank =
        std::ranges::all_of(banner, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return blank ? std::string_view(kind) : std::string_view(banner);
}

bool NewsItemInfo::IsVisible(int nowTime) const {
    if (nowTime < startDate) return false;
    // Widened, so that a start near the end of the range with a long duration never wraps round.
    return !HasDuration() || static_cast<long long>(nowTime) < static_cast<long long>(startDate) + duration;
}

int NewsItemInfo::EndDate() const {
    const long long end = static_cast<long long>(startDate) + duration;
    return static_cast<int>(
        std::clamp<long long>(end, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void NewsItemInfo::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("banner", banner);
    m("startDate", startDate);
    m("duration", duration);
    m("offerId", offerId);
}

std::vector<const NewsItemInfo*> News::GetActualItems(int nowTime) const {
    std::vector<const NewsItemInfo*> items =
        FindAll([nowTime](const NewsItemInfo& row) { return row.IsVisible(nowTime); });
    // The rows lie in one array in the table's order, so their addresses keep that order among equal starts.
    std::ranges::sort(items, [](const NewsItemInfo* a, const NewsItemInfo* b) {
        return a->startDate != b->startDate ? a->startDate < b->startDate : std::less<>{}(a, b);
    });
    return items;
}

void NewsOfferInfo::Members(JsonMembers& m) {
    m("id", id);
    m("banner", banner);
    m("items", items);
    m("fullPrice", fullPrice);
    m("realPrice", realPrice);
}

const NewsOfferInfo* NewsOffers::FindOffer(int id) const {
    return FindFirst([id](const NewsOfferInfo& row) { return row.id == id; });
}

}  // namespace quoffles::Data
