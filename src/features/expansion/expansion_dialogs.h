#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "play/camera/camera_ports.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Board;
class Image;
class Label;

namespace ui {
class ButtonView;
}

/// Asks for the list of what an area that has just opened holds.
struct ShowExpansionUnlockedDialog {
    int area = 0;
};

/// Tells the player what keeps a locked area shut: the picture and texts of the area's unlock details.
class ExpansionLockedDialog final : public SwipePanelDialog {
public:
    /// Nothing opens for an area that the tables do not know.
    void Open(const ShowExpansionLockedDialog& request);

    /// The unlock details shown: a kind whose picture, name and description say what opens the area.
    const std::string& Kind() const { return m_Kind; }

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }

    std::string m_Kind;
    Handle<Image> m_Icon;
    Handle<Label> m_Message;
    Handle<ui::ButtonView> m_Button;
};

/// Celebrates an area that has just opened, with a line for each thing that it holds.
class ExpansionUnlockedDialog final : public SwipePanelDialog {
public:
    void Open(const ShowExpansionUnlockedDialog& request);

    int AreaID() const { return m_AreaID; }
    /// The kinds listed now, in order.
    std::vector<std::string> ListedKinds() const;

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }

    int m_AreaID = 0;
    Handle<Node> m_Items;
    Handle<ui::ButtonView> m_Button;
};

/// Opens the unlocked-area dialog for each area that opens in the valley being played. It listens only once
/// the level stands, so the areas that loading opens again are not announced.
class AreaUnlockAnnouncer final : public Component {
private:
    void Update() override;

    Handle<Board> m_Board;
    bool m_Listening = false;
    Connection m_Unlocks;
};

}  // namespace quoffles
