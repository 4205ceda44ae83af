#pragma once

#include <string>

#include "core/identity/auth_info.h"

// The player's identity as analytics, crash reports and support get to see it.

namespace quoffles {

/// Tells the SDK the social id, the farm id and whether the screen may rotate. Throws without the SDK's
/// facade.
void UpdateQuofflesUserProfileAttributes(const AuthInfo& auth = AuthInfo::Load());

namespace Utils {

/// For crash reports: "device:farm:social", the last two cut short.
std::string GetFullUserProfileId();
/// For the player to quote: "farm::device::social".
std::string GetComplexUserIDString();

/// Opens a mail to support that names the device and the valley.
void ShowContactSupportEmailWindow();

/// The user id, if any, that boot found on the clipboard before it put the player's own there.
std::string& InitialClipboardValue();

}  // namespace Utils

}  // namespace quoffles
