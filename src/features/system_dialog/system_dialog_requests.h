#pragma once

// The dialogs that the admin tools ask for, through DialogManager::Open.

namespace quoffles {

/// The old full-screen admin dialog, for testers. It opens on its first tab.
struct ShowSystemDialog {};

}  // namespace quoffles
