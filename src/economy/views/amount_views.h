#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/values/kindable.h"
#include "core/values/nkind.h"
#include "core/values/price.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "ui/skins/key_data.h"
#include "ui/skins/skinnable.h"

namespace quoffles {

class Image;

namespace Views {

enum class AuxButtonVisibility { AlwaysVisible = 0, VisibleWhenUnavailable = 1, Hidden = 2 };

/// How much of an ingredient the player has against what is needed: "3/5", in red while it is short.
/// With skin keys, the label's look comes from the key of the nearest provider above: k_available or
/// k_unavailable, else default_available or default_unavailable.
class NKindAvailabilityView final : public Component, public IKindable, public Skinnables::ISkinnable {
public:
    static constexpr std::string_view s_DefaultFormat = "{0}/{1}";

    /// Takes the label's look from skin keys instead of the two looks below. Set it before the view is shown.
    bool m_IsSkinnableAmountLabel = false;
    std::vector<Handle<Skinnables::Skinnable>> m_AmountLabelSkinnables;

    Handle<Image> m_Icon;
    Handle<Label> m_AmountLabel;
    TextLook m_AvailableAmountMaterial;
    TextLook m_UnavailableAmountMaterial;
    /// Typically one that leads to getting more of the item.
    Handle<Node> m_AuxButton;
    AuxButtonVisibility m_AuxButtonVisibility = AuxButtonVisibility::Hidden;
    std::function<void()> m_OnAvailable;
    std::function<void()> m_OnUnavailable;
    /// With "{0}" for what the player has and "{1}" for what is needed. Empty means s_DefaultFormat.
    std::string format;

    void SetData(std::string kind, int required, int available);
    /// While the player is short: shows the aux button whatever its setting, and shakes the view.
    void PlayUnavailableEffect();

    std::string GetKind() const override { return m_Kind; }
    int required() const { return m_Required; }
    int available() const { return m_Available; }
    Node* auxButton() const { return m_AuxButton.Get(); }

    void OnKeyChanged(const Skinnables::KeyChangedArgs& args) override;
    bool IsManualCallRefresh() const override { return false; }

private:
    bool IsUnavailable() const { return m_Available < m_Required; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RefreshSkinnedLabel();
    Skinnables::KeyHolder& GetKeyHolder();

    std::optional<Skinnables::KeyHolder> m_KeyHolder;
    Connection m_KeySubscription;

    std::string m_Kind;
    int m_Required = 0;
    int m_Available = 0;
};

/// A price, with the old one crossed out beside a discount.
class PriceView final : public Component, public IKindable {
public:
    Handle<Image> m_Icon;
    Handle<Label> m_Label;
    Handle<Label> m_CrossedLabel;
    /// Shown and hidden with the old price; when empty, the crossed label's own node is.
    Handle<Node> m_CrossedPlate;

    void SetPrice(const Price& price, const std::optional<Price>& discounted = std::nullopt);
    std::string GetKind() const override { return kind; }

    std::string kind;
};

/// What a purchase gave. Any part may be missing.
class PurchaseView final : public Component {
public:
    Handle<Image> m_ItemIcon;
    Handle<Label> m_ItemName;
    Handle<Image> m_ResourceIcon;
    Handle<Label> m_ResourceName;
    Handle<Label> m_PurchasedAmount;

    /// The resource's picture and name show only when the purchase gave another kind than the one bought.
    void SetPurchase(const std::string& kind, const NKind& purchase, const NKind& price);
};

/// A row of pips, as many lit as there are points.
class ActionPointsView final : public Component {
public:
    std::vector<Handle<Node>> m_ActionPointImages;

    void SetActionPoints(int value);
    int ActionPoints() const { return m_ActionPoints; }

private:
    int m_ActionPoints = 0;
};

}  // namespace Views
}  // namespace quoffles
