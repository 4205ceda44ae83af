#pragma once

#include <optional>
#include <string>

namespace quoffles::Ads {

/// An ad that failed, as the network tells it.
struct AdvertisementError {
    int Code = 0;
    std::string Description;

    /// "code: 'description'".
    std::string ToString() const;
};

/// What the network grants for a rewarded video: the name and amount set up for its placement.
struct RewardedVideoReward {
    std::optional<std::string> Name;
    int Amount = 0;
    std::optional<std::string> Placement;
};

enum class BannerSize { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };

/// There is no 0.
enum class BannerPosition { TOP = 1, BOTTOM = 2 };

}  // namespace quoffles::Ads
