#pragma once

#include <string_view>

#include "ui/dialogs/base_dialog.h"
#include "ui/kit/card.h"

namespace quoffles {

class Image;
class SwipePanel;
class SwipeGnd;

/// The base of most dialogs: a card on a dimmed screen that slides up from the bottom, and closes when it
/// is dragged down, when its close button is pressed, or when the dialog is closed. The dialog's node is
/// the swipe panel. For one with a result, derive from `ResultDialog<T, SwipePanelDialog>`.
///
///     class SellDialog : public ResultDialog<int, SwipePanelDialog> {
///         void BuildCard(ui::Card& card) override { m_View = BuildSellView(card); }
///         void UpdateContext() override { ... }
///     };
class SwipePanelDialog : public BaseDialog {
public:
    SwipePanel& Panel() const { return *m_Panel; }
    ui::Card& Card() const { return *m_Card; }
    SwipeGnd& Ground() const { return *m_Ground; }

    /// For a title that is no key. An empty one takes the ribbon away.
    void UpdateTitle(std::string_view title);

protected:
    /// Describes the card, once, before the dialog is first shown.
    virtual void BuildCard(ui::Card& card) = 0;
    virtual ui::CardSize Size() const { return ui::CardSize::Medium; }

    void Build() override;
    /// Springs the card up.
    void DialogShow() override;
    /// Sends the card away, unless it is leaving already.
    void DialogHide() override;

private:
    Handle<SwipePanel> m_Panel;
    Handle<ui::Card> m_Card;
    Handle<SwipeGnd> m_Ground;
    Handle<Image> m_Dim;
};

}  // namespace quoffles
