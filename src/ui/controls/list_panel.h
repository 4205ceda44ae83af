#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"

namespace quoffles::BaseInterface {

/// A list that grows to fit its entries and points an arrow at the control that opened it. It only grows:
/// its caller builds the entries once and then shows or hides the whole panel.
class ListPanel final : public Component {
public:
    /// `arrow` is a child of the panel's node; `content` has a layout that stacks the entries.
    ListPanel(Box& background, Box& arrow, Box& content, NodeTemplate separator)
        : m_BackgroundRect(background),
          m_ArrowRect(arrow),
          m_ContentContainer(content),
          m_SeparatorTemplate(std::move(separator)) {}

    /// Moves `item` below the content, keeping its local place rather than its place in the world.
    void AddItem(Node& item);
    void AddSeparator();
    /// Puts the arrow beside `caller`, the control that opened the list.
    void CalcArrowPosition(const Box& caller);

    /// The arrow's local position as the last layout left it.
    Vec3 BaseArrowPos() const { return m_BaseArrowPos; }
    Box& Content() const { return *m_ContentContainer; }

private:
    void LayOut();

    Handle<Box> m_BackgroundRect;
    Handle<Box> m_ArrowRect;
    Handle<Box> m_ContentContainer;
    NodeTemplate m_SeparatorTemplate;
    Vec3 m_BaseArrowPos;
};

/// One entry of a ListPanel: a text, a frame around the current choice, and perhaps an icon.
class ListPanelElement final : public Component {
public:
    /// `iconAtlas` is the label of the sprites that name the icons, or empty when there is none.
    ListPanelElement(Label& label, Node& activeFrame, Button& button, bool hasIcon, Image* icon,
                     std::string iconAtlas)
        : m_Label(label),
          m_ActiveFrame(activeFrame),
          m_ThisButton(button),
          m_HasIcon(hasIcon),
          m_Icon(icon),
          m_IconSpriteAtlas(std::move(iconAtlas)) {}

    void AssignData(std::string_view text, bool isActive, std::string_view iconName);

    /// The caller adds its click handler to it.
    Button& button() const { return *m_ThisButton; }

private:
    void RefreshIcon(std::string_view iconName);

    Handle<Label> m_Label;
    Handle<Node> m_ActiveFrame;
    Handle<Button> m_ThisButton;
    bool m_HasIcon;
    Handle<Image> m_Icon;
    std::string m_IconSpriteAtlas;
};

}  // namespace quoffles::BaseInterface
