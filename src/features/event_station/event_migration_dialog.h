#pragma once

#include <functional>

#include "features/event_station/event_station_requests.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;

namespace Views {
class NKindPanel;
}

namespace EventStation {

/// Tells the player what the last event's leftovers were turned into: the coins and the kcal, and on request
/// every item that was taken. The next event starts once it has gone.
class EventMigrationDialog final : public SwipePanelDialog {
public:
    void Open(const ShowEventMigration& request);

    void OnSeeAllItemsButtonClick();
    void OnCloseAllItemsViewButtonClick();

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogDidClose(bool dismissed) override;

    EventMigration m_Migration;
    std::function<void()> m_OnClosed;

    Handle<Node> m_CoinsPanel;
    Handle<Label> m_CoinsLabel;
    Handle<Node> m_KCalsPanel;
    Handle<Label> m_KCalsLabel;
    Handle<Node> m_Summary;
    Handle<Node> m_AllItemsView;
    Handle<Views::NKindPanel> m_AllItems;
};

}  // namespace EventStation
}  // namespace quoffles
