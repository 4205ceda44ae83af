#pragma once

#include <string_view>

#include "core/values/nkind.h"
#include "economy/help/quest_help_route.h"
#include "engine/scene/component.h"

namespace quoffles {

class Image;
class Label;

namespace Data {
struct ToolItem;
}

namespace Views {

/// Says which rare item an object needs and where it is made. Only for kinds that have a recipe.
class RequiredKickPricePanel final : public Component {
public:
    Handle<Image> m_PriceIcon;
    Handle<Label> m_TitleLabel;
    Handle<Label> m_CraftBuildingName;

    /// Throws std::invalid_argument for a kind without a recipe.
    void SetKickPrice(const NKind& kickPrice);
    /// For the panel's craft button.
    void OnCraftButtonClick() const;

private:
    NKind m_KickPrice;
};

/// Says which hand tool an object needs, and what the tool does.
class RequiredToolPanel final : public Component {
public:
    Handle<Image> m_ToolIcon;
    Handle<Label> m_ToolEffectText;
    Handle<Label> m_ToolRequiredText;

    void SetTool(const Data::ToolItem& item);
};

}  // namespace Views
}  // namespace quoffles
