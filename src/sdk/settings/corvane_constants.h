/*
 * Names the preference entries for the SDK's install id, the admin's switches and the
 * advertisement flags.
 */
#pragma once

#include <string_view>

/// The SDK's keys in the device's preferences.
namespace quoffles::CorvaneConstants {

// The quoted text, not the constant's name, is what finds a stored value. Renaming the constant is
// harmless, but changing the text loses sight of values that devices already hold.
inline constexpr std::string_view kInstallId = "UUID";

// The admin's switches. Only their presence counts.
inline constexpr std::string_view kAdminPanelSendStatisticsKey = "AdminSendStatistics";
inline constexpr std::string_view kUseDevelServer = "CV_DEVEL_SERVER";
inline constexpr std::string_view kIsSandbox = "IS_SANDBOX";

inline constexpr std::string_view kShowAds = "CV_SHOWADS";
inline constexpr std::string_view kAdvertisementEnabledKey = "ADV_ENABLED";
inline constexpr std::string_view kAdvertisementRewardedEnabledKey = "ADV_REWARDED_ENABLED";
inline constexpr std::string_view kAdvertisementInterstitialEnabledKey = "ADV_INTERSTITIAL_ENABLED";
inline constexpr std::string_view kAdvertisementBannerEnabledKey = "ADV_BANNER_ENABLED";

}  // namespace quoffles::CorvaneConstants
