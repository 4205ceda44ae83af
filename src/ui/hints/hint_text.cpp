/*
 * Builds the plate of a hint and fills it with a title, a text and up to four pictures. Plate
 * describes the elements first; once they are nodes, its last step adds the component and finds
 * the parts again by name, so the names given and the paths looked up must agree. After that
 * SetText and SetIcons change those same parts, and Header and Body read back from the labels.
 */
#include "ui/hints/hint_text.h"

#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

constexpr int kIconCount = 4;
/// Narrow enough to read at a glance beside what it explains.
constexpr float kWidth = 560;

}  // namespace

ui::Element HintText::Plate() {
    std::vector<ui::Element> icons;
    icons.reserve(kIconCount);
    for (int i = 0; i < kIconCount; ++i) icons.push_back(ui::Picture().Named(fmt::format("Icon{}", i)));
    return ui::Plate(ui::Column(ui::Text(ui::kNameText).Named("Header").Wide(),
                                ui::Text(ui::kBodyText).Named("Body").Wide(),
                                ui::Row().Holding(icons).Named("Icons")))
        .Width(kWidth)
        .Then([](Node& node) {
            HintText& text = node.Add<HintText>();
            text.m_Header = ui::Element::Part<Label>(*node.Find("Column/Header"));
            text.m_Body = ui::Element::Part<Label>(*node.Find("Column/Body"));
            text.m_IconRow = node.Find("Column/Icons");
            for (int i = 0; i < kIconCount; ++i) {
                text.m_Icons.emplace_back(
                    ui::Element::Part<Image>(*text.m_IconRow->Find(fmt::format("Icon{}", i))));
            }
            text.SetIcons({});
        });
}

// The result speaks of the body with its icon, not of the header: a new header over the same body
// gives false.
bool HintText::SetText(std::string_view header, std::string_view body, std::string_view icon) {
    m_Header->SetText(header);
    std::string text = icon.empty() ? std::string(body) : fmt::format("<sprite name=\"{}\">{}", icon, body);
    if (text == m_Body->Text()) return false;
    m_Body->SetText(text);
    return true;
}

// Starts from an empty row and switches on one slot per name, so an empty list leaves the row
// hidden. Of six names the first four are shown; the fifth logs the error and ends the loop.
void HintText::SetIcons(const std::vector<std::string>& names) {
    m_Shown.clear();
    for (const Handle<Image>& icon : m_Icons) icon->GetNode().SetActive(false);
    m_IconRow->SetActive(false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i >= m_Icons.size()) {
            Log::Error("A hint has room for {} pictures, not for {}", m_Icons.size(), names.size());
            break;
        }
        Images::GetImage(m_Icons[i], names[i]);
        m_Icons[i]->GetNode().SetActive(true);
        m_IconRow->SetActive(true);
        m_Shown.push_back(names[i]);
    }
}

std::string HintText::Header() const {
    return m_Header->Text();
}

std::string HintText::Body() const {
    return m_Body->Text();
}

}  // namespace quoffles
