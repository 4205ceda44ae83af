#pragma once

#include <functional>
#include <string>

#include "ui/kit/element.h"
#include "ui/lists/list_element.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {

class Button;
class Image;
class Label;
class TextInput;

/// A row of the admin dialog's lists: a kind, a save or a quest, with its localised name unless the row hides
/// it, its picture when there is one, a count to type and a button. What the button does is the list's.
class FilteredItem final : public BaseElement<std::string> {
public:
    /// How the rows of one list look.
    struct Look {
        /// Only the text, without its localised name.
        bool hideLang = false;
        bool withCount = true;
        bool withIcon = true;
        /// Plain text on the button.
        std::string button = "Add";
    };

    /// A row of that look whose button calls `onButton` with the row.
    static ui::Element Template(const Look& look, std::function<void(FilteredItem&)> onButton);

    void AssignData(const std::string& kind) override;

    bool HideLang = false;
    Handle<Image> m_KindIcon;
    Handle<Label> m_KindText;
    Handle<TextInput> m_InputCount;
    Handle<Button> m_BtAdd;

    Image* kindIcon() const { return m_KindIcon.Get(); }
    Label& kindText() const { return *m_KindText; }
    /// Null for a row without a count.
    TextInput* inputCount() const { return m_InputCount.Get(); }
    Button& btAdd() const { return *m_BtAdd; }
    const std::string& kind() const { return m_Kind; }

private:
    void FindParts();

    std::string m_Kind;
};

/// The admin dialog's scrolling list of texts, each shown by a FilteredItem.
class AdminDialogScrollPanel final : public ScrollPanelVertical<std::string> {
public:
    static constexpr float kRowHeight = 132;

    using ScrollPanelVertical::ScrollPanelVertical;

    /// The list, filling what room is left, with rows of that look.
    static ui::Element Make(std::string name, FilteredItem::Look look,
                            std::function<void(FilteredItem&)> onButton,
                            Handle<AdminDialogScrollPanel>& bound);

    /// Shows `items` from the top.
    void Show(const std::vector<std::string>& items) { UpdateItems(items, /*resetPosition=*/true); }
};

}  // namespace quoffles
