#pragma once

namespace quoffles {

class StartupOfferSources;

/// Joins the news to the start-up offers: the mailbox opens by itself on its news tab while some news has
/// not been seen, its building stands finished on the board and it allows the tab.
void JoinNewsStartupOffer(StartupOfferSources& sources);

/// The test of that join: whether the mailbox would open on its news now.
bool ShouldShowNewNews();

}  // namespace quoffles
