#pragma once

#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

enum class CardSize {
    Small,   ///< A message or a question. As high as its body.
    Medium,  ///< Wide enough for two columns on its side. As high as its body.
    Full,    ///< All the room there is, for tabs and lists.
};

/// The framed sheet of a dialog, with a title ribbon and a close button.
///
/// Its node covers the parent, catches no taps, and is the one to move, turn or fade. The sheet keeps to the
/// middle of the safe area within it, and no click on the sheet reaches what is above or behind.
class Card final : public Component {
public:
    /// `parent` covers the screen.
    static Card& AddTo(Node& parent, CardSize size = CardSize::Medium);

    Card& Size(CardSize size);
    /// The text of a key. The ribbon is there once the card has a title.
    Card& Title(std::string_view key);
    Card& WithoutCloseButton();
    /// Adds elements, and vectors of them, to the card's column.
    Card& Body(auto... children) { return AddToBody(Children(std::move(children)...)); }

    /// An empty one takes the ribbon away.
    void SetTitle(std::string_view markup);

    /// The framed part: what the player sees as the card.
    Box& Sheet() const { return *m_Sheet; }
    /// The parent of the ribbon and the close button.
    Node& Header() const { return *m_Header; }
    Label& TitleLabel() const { return *m_Title; }
    Button& CloseButton() const { return *m_Close; }

private:
    Card& AddToBody(const std::vector<Element>& children);
    void Fit(bool isVertical);
    /// The ribbon keeps clear of the close button, and without one may take nearly all the sheet's width.
    void LimitRibbon();

    CardSize m_Size = CardSize::Medium;
    bool m_IsVertical = true;
    Handle<Box> m_Sheet;
    Handle<Node> m_Header;
    Handle<Node> m_Ribbon;
    Handle<Label> m_Title;
    Handle<Button> m_Close;
};

}  // namespace quoffles::ui
