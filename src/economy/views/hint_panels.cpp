/*
 * Fills two hint panels from game data and localized templates, in which a placeholder such as
 * __TITLE__ is replaced by a translated name or a number. The price panel also remembers its item,
 * so that a later click can ask for help with crafting it.
 */
#include "economy/views/hint_panels.h"

#include <stdexcept>

#include "core/data/data_registry.h"
#include "core/data/production/crafts.h"
#include "core/data/production/tools.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"

namespace quoffles::Views {

void RequiredKickPricePanel::SetKickPrice(const NKind& kickPrice) {
    const Data::CraftItem* recipe = DataRegistry::Get<Data::Crafts>().FindItem(kickPrice.kind);
    // Thrown before anything is changed, so the panel keeps its former content.
    if (!recipe) throw std::invalid_argument(fmt::format("'{0}' has no recipe to point to", kickPrice.kind));
    m_KickPrice = kickPrice;
    Images::GetImage(m_PriceIcon, kickPrice.kind);
    if (m_TitleLabel) {
        m_TitleLabel->SetText(
            Lang::GetReplaceString("req_rare", "__TITLE__", Lang::GetString(kickPrice.kind)));
    }
    if (m_CraftBuildingName) {
        m_CraftBuildingName->SetText(
            Lang::GetReplaceString("craft_kick_rare", "__TITLE__", Lang::GetString(recipe->building)));
    }
}

void RequiredKickPricePanel::OnCraftButtonClick() const {
    // With no route registered, the click does nothing.
    if (const auto& route = Port<QuestHelpRoute>::Get()) route->CraftHelp(m_KickPrice.kind);
}

void RequiredToolPanel::SetTool(const Data::ToolItem& item) {
    Images::GetImage(m_ToolIcon, item.kind);
    if (m_ToolEffectText) {
        // The text key is built from the type, so tools of different levels share one template:
        // "axe" gives "axe_effect", with the period as the count.
        m_ToolEffectText->SetText(
            Lang::GetReplaceString(item.type + "_effect", "__COUNT__", std::to_string(item.period)));
    }
    if (m_ToolRequiredText) {
        m_ToolRequiredText->SetText(
            Lang::GetReplaceString("garbage_tool", "__TOOL__", Lang::GetString(item.kind)));
    }
}

}  // namespace quoffles::Views
