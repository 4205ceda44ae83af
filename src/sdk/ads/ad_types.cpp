/*
 * Formats an ad error as text: code 7 with the description no fill gives 7: 'no fill'.
 */
#include "sdk/ads/ad_types.h"

#include <fmt/format.h>

namespace quoffles::Ads {

std::string AdvertisementError::ToString() const {
    return fmt::format("{0}: '{1}'", Code, Description);
}

}  // namespace quoffles::Ads
