#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ui/kit/element.h"

namespace quoffles {

class Image;
class Label;

/// What a hint says: a title, and a text below it.
struct HintData {
    std::string header;
    std::string body;
};

/// The plate of a hint: its title, its text and a row of item pictures. Both the board's info panel and
/// the tooltips of items are made of one.
class HintText final : public Component {
public:
    /// The plate, with this on its root.
    static ui::Element Plate();

    /// An icon, when given, stands at the start of the text. True when the text changed.
    bool SetText(std::string_view header, std::string_view body, std::string_view icon = {});
    /// The row shows while it has a picture; names beyond its room are logged and left out.
    void SetIcons(const std::vector<std::string>& names);

    std::string Header() const;
    std::string Body() const;
    /// The names shown in the row, in order.
    const std::vector<std::string>& Icons() const { return m_Shown; }

private:
    Handle<Label> m_Header;
    Handle<Label> m_Body;
    Handle<Node> m_IconRow;
    std::vector<Handle<Image>> m_Icons;
    std::vector<std::string> m_Shown;
};

}  // namespace quoffles
