#pragma once

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

/// A button that shows one of several options, and on a tap lists them all in front of its dialog.
class DropdownView final : public Component {
public:
    struct Option {
        std::string text;
        /// A sprite's name, or empty.
        std::string icon;
    };

    DropdownView(Label& caption, Image& icon) : m_Caption(caption), m_Icon(icon) {}

    const std::vector<Option>& Options() const { return m_Options; }
    /// Selects the first.
    void SetOptions(std::vector<Option> options);

    int Selected() const { return m_Selected; }
    /// The nearest option that there is. Raises nothing.
    void Select(int index);

    void Open();
    void Close();

    /// The player has chosen another option.
    Signal<int> evSelected;

private:
    void OnDisable() override { Close(); }

    Element Entry(int index);
    void Choose(int index);

    Handle<Label> m_Caption;
    Handle<Image> m_Icon;
    Handle<Node> m_List;
    std::vector<Option> m_Options;
    int m_Selected = 0;
};

/// Bind it to a DropdownView.
Element Dropdown();

}  // namespace quoffles::ui
