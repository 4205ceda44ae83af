/*
 * Stacks entries in a container and refits the background around them after each addition. LayOut
 * also works out the arrow's x from the new background width, which CalcArrowPosition reads, so
 * the arrow is placed after the last entry is added. An entry shows its icon only when the name is
 * found among its atlas's sprites.
 */
#include "ui/controls/list_panel.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/runtime/service.h"

namespace quoffles::BaseInterface {
namespace {

/// The background reaches this far beyond the entries, and the arrow stands this far in from its middle.
constexpr Vec2 kBackgroundMargins{90, 70};
constexpr float kArrowInset = 22;

bool HasName(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void ListPanel::AddItem(Node& item) {
    item.SetParent(m_ContentContainer->GetNode(), Keep::LocalTransform);
    LayOut();
}

void ListPanel::AddSeparator() {
    Node& separator = m_ContentContainer->GetNode().AddChild("Separator", m_SeparatorTemplate);
    separator.SetActive(true);
    LayOut();
}

void ListPanel::CalcArrowPosition(const Box& caller) {
    // The caller may stand under another parent, so its world position is brought into the panel's
    // own space.
    const Vec2 local = GetNode().LocalToWorld().Inverse().Apply(Vec2(caller.GetNode().WorldPosition()));
    m_ArrowRect->GetNode().SetPosition(
        Vec3(m_BaseArrowPos.x, local.y + caller.Height() * 0.5f, m_BaseArrowPos.z));
}

void ListPanel::LayOut() {
    // Comes before the size is read, which would otherwise not yet count the new entry.
    m_ContentContainer->RebuildLayout();
    const Vec2 content = m_ContentContainer->Size();
    m_BackgroundRect->SetSize(content + kBackgroundMargins);
    // With content 300 wide, the background is 390 and the arrow's x is 195 - 22 = 173.
    m_BaseArrowPos = {m_BackgroundRect->Width() * 0.5f - kArrowInset, 0, m_ArrowRect->GetNode().Position().z};
}

void ListPanelElement::AssignData(std::string_view text, bool isActive, std::string_view iconName) {
    m_Label->SetText(text);
    m_ActiveFrame->SetActive(isActive);
    RefreshIcon(iconName);
}

void ListPanelElement::RefreshIcon(std::string_view iconName) {
    if (!m_HasIcon) return;
    if (!m_Icon) {
        Log::Error("stop because null {0} (but {1}={2}), this={3}", "m_Icon", "m_HasIcon", true, ToString());
        return;
    }
    Assets& assets = Service<Assets>();
    const bool inAtlas = !iconName.empty() && !m_IconSpriteAtlas.empty() && assets.HasSprite(iconName) &&
                         HasName(assets.WithLabel(m_IconSpriteAtlas), iconName);
    m_Icon->GetNode().SetActive(inAtlas);
    if (inAtlas) m_Icon->SetSprite(assets.GetSprite(iconName));
}

}  // namespace quoffles::BaseInterface
