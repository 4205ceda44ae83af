#include "features/event_station/order_cards.h"

#include <algorithm>

namespace quoffles::EventStation {

int CardAfterRefresh(int orders, int slots, int previous) {
    if (orders <= 0 || previous < 0) return 0;
    if (previous == orders && orders < slots) return previous;
    return previous < orders ? previous : 0;
}

int CardAfterArrow(int orders, int slots, int selected, int step) {
    const bool onOrder = selected >= 0 && selected < orders;
    const int from = onOrder ? selected : orders;
    const int last = orders >= slots ? orders - 1 : orders;
    return std::clamp(from + step, 0, std::max(last, 0));
}

}  // namespace quoffles::EventStation
