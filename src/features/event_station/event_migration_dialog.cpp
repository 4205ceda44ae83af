/*
 * Shows the outcome of an event migration on a card with two views, a summary of coins and kcal
 * and a grid of the items taken, of which one is visible at a time. Open stores the request and
 * shows the card, BuildCard lays out both views and binds their nodes, and UpdateContext fills in
 * the amounts. When the dialog has closed, the callback stored by Open runs, which lets the caller
 * go on.
 */
#include "features/event_station/event_migration_dialog.h"

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/views/nkind_view.h"
#include "economy/views/view_elements.h"
#include "engine/text/label.h"
#include "ui/kit/kit.h"

namespace quoffles::EventStation {
namespace {

using namespace ui;

// "x0" only holds the place until UpdateContext writes the amount. BuildCard finds the label again
// by the name "Amount".
Element Amount(std::string_view sprite, std::string name) {
    return Plate(Picture(sprite), Verbatim("x0", kHeadingText).Named("Amount")).Named(std::move(name));
}

}  // namespace

void EventMigrationDialog::Open(const ShowEventMigration& request) {
    // The check comes before the assignments, so a showing in progress keeps its own migration and
    // callback.
    if (IsOpen()) return;
    m_Migration = request.migration;
    m_OnClosed = request.onClosed;
    Show();
}

void EventMigrationDialog::BuildCard(ui::Card& card) {
    card.Title("event_migration_title")
        .Body(Column(Text("event_migration_text").Wide(),
                     Row(Amount(Kinds::kCoins, "Coins").Bind(m_CoinsPanel),
                         Amount(Kinds::kKcal, "KCals").Bind(m_KCalsPanel))
                         .Gap(kLargeGap),
                     Row(TextButton("bt_see_all_items", Hue::Blue)
                             .Named("SeeAll")
                             .OnClick(*this, [this] { OnSeeAllItemsButtonClick(); }),
                         TextButton("bt_cool").Named("Ok").OnClick(*this, [this] { Dismiss(); }))
                         .Gap(kGap))
                  .Named("Summary")
                  .Gap(kGap)
                  .Wide()
                  .Bind(m_Summary),
              Column(Text("event_migration_items", kHeadingText),
                     Scroll(Grid({4, 7}).Named("Items").Gap(kSmallGap).Then([this](Node& node) {
                         // The panel is only created here. Its items are set when the player asks
                         // to see them.
                         m_AllItems = node.Add<Views::NKindPanel>(NodeTemplate(Views::NKindSlot()), node);
                     }))
                         .Height({520, 360})
                         .Wide(),
                     TextButton("bt_back", Hue::Blue)
                         .Named("CloseItems")
                         .OnClick(*this, [this] { OnCloseAllItemsViewButtonClick(); }))
                  .Named("AllItems")
                  .Gap(kGap)
                  .Wide()
                  .Bind(m_AllItemsView)
                  .Hidden());
    // The lookups must follow the Body call, which binds the two panels they search.
    m_CoinsLabel = Element::Part<Label>(Element::Below(*m_CoinsPanel, "Amount"));
    m_KCalsLabel = Element::Part<Label>(Element::Below(*m_KCalsPanel, "Amount"));
}

void EventMigrationDialog::UpdateContext() {
    // A gain of 0 hides its panel: 30 coins and no kcal show "x30" alone.
    m_CoinsPanel->SetActive(m_Migration.Coins > 0);
    m_KCalsPanel->SetActive(m_Migration.KCals > 0);
    m_CoinsLabel->SetText(fmt::format("x{0}", m_Migration.Coins));
    m_KCalsLabel->SetText(fmt::format("x{0}", m_Migration.KCals));
    // Each refresh returns to the summary, even if the item list was open.
    m_AllItemsView->SetActive(false);
    m_Summary->SetActive(true);
}

void EventMigrationDialog::OnSeeAllItemsButtonClick() {
    m_AllItems->Set(m_Migration.Items);
    m_Summary->SetActive(false);
    m_AllItemsView->SetActive(true);
}

void EventMigrationDialog::OnCloseAllItemsViewButtonClick() {
    m_AllItemsView->SetActive(false);
    m_Summary->SetActive(true);
}

void EventMigrationDialog::DialogDidClose(bool dismissed) {
    // The base class finishes closing first. The stored callback is then emptied before it is
    // called, so a callback that opens this dialog again can store a new one without losing it.
    SwipePanelDialog::DialogDidClose(dismissed);
    // Once for each showing, whichever way it went.
    if (std::function<void()> onClosed = std::exchange(m_OnClosed, {})) onClosed();
}

}  // namespace quoffles::EventStation
