/*
 * Fills small widgets with counts, prices and action points that callers push in; nothing here
 * reads the storage. NKindAvailabilityView stores its numbers first, because the button, the
 * label's look and the callbacks are all derived from them. In skinned mode it also follows a key
 * holder, which is subscribed to while the view is enabled and given up when it is destroyed. The
 * other views redraw directly from their arguments.
 */
#include "economy/views/amount_views.h"

#include <fmt/args.h>

#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/effects/shake.h"
#include "ui/images/images.h"

namespace quoffles::Views {
namespace {

constexpr float kShakeSeconds = 0.2f;

void Show(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void NKindAvailabilityView::SetData(std::string kind, int required, int available) {
    m_Kind = std::move(kind);
    m_Required = required;
    m_Available = available;

    // Applies the setting afresh, so a button that PlayUnavailableEffect forced into view is
    // hidden again if the setting says so.
    Show(m_AuxButton,
         m_AuxButtonVisibility == AuxButtonVisibility::AlwaysVisible ||
             (m_AuxButtonVisibility == AuxButtonVisibility::VisibleWhenUnavailable && IsUnavailable()));
    Images::GetImage(m_Icon, m_Kind);
    if (m_IsSkinnableAmountLabel) {
        RefreshSkinnedLabel();
    } else if (m_AmountLabel) {
        m_AmountLabel->SetLook(IsUnavailable() ? m_UnavailableAmountMaterial : m_AvailableAmountMaterial);
    }
    if (m_AmountLabel) {
        const std::string needed = std::to_string(required);
        // From four characters on, the needed count stands alone and the format is ignored: 5 of
        // 999 gives "5/999" by default, while 5 of 1000 gives "1000".
        if (needed.size() >= 4) {
            m_AmountLabel->SetText(needed);
        } else {
            const std::string_view pattern = format.empty() ? s_DefaultFormat : std::string_view(format);
            m_AmountLabel->SetText(
                fmt::vformat(pattern, fmt::make_format_args(std::to_string(available), needed)));
        }
    }
    // Comes last, so that a handler finds the view up to date. It fires on every call, even when
    // availability has not changed.
    const auto& event = IsUnavailable() ? m_OnUnavailable : m_OnAvailable;
    if (event) event();
}

// Covers a skinned refresh that comes before OnEnable has made the holder. OnEnable then keeps
// this one instead of making another.
Skinnables::KeyHolder& NKindAvailabilityView::GetKeyHolder() {
    if (!m_KeyHolder) {
        m_KeyHolder.emplace(GetNode());
        Log::Warning("created {0}, but it should have already been created, this={1}", "m_KeyHolder",
                     ToString());
    }
    return *m_KeyHolder;
}

void NKindAvailabilityView::RefreshSkinnedLabel() {
    const std::string state = IsUnavailable() ? "unavailable" : "available";
    for (const Handle<Skinnables::Skinnable>& skinnable : m_AmountLabelSkinnables) {
        const Skinnables::KeyData* key = GetKeyHolder().GetOrInitKey();
        // Without a key the skinnable keeps the look it had; even the default look is not applied.
        if (!key || key->Value().empty()) {
            Log::Info("skip {0}='{1}' because null {2}, this={3}", "amountLabelSkinnable",
                      skinnable ? skinnable->ToString() : "null", "key", ToString());
            continue;
        }
        if (skinnable) {
            skinnable->OnKeyChanged({.Key = key->Value() + "_" + state,
                                     .IsForceManualCall = true,
                                     .CustomDefaultKey = "default_" + state});
        }
    }
}

// The arguments are not needed, since the refresh asks the holder for the key and adds the state
// itself.
void NKindAvailabilityView::OnKeyChanged(const Skinnables::KeyChangedArgs& /*args*/) {
    RefreshSkinnedLabel();
}

void NKindAvailabilityView::OnEnable() {
    if (!m_IsSkinnableAmountLabel) return;
    if (!m_KeyHolder) m_KeyHolder.emplace(GetNode());
    m_KeySubscription =
        m_KeyHolder->AddKeyChangedListener(*this, [this](const std::string&) { RefreshSkinnedLabel(); });
}

void NKindAvailabilityView::OnDisable() {
    if (!m_IsSkinnableAmountLabel) return;
    if (!m_KeyHolder) Log::Error("OnDisable: null {0}, this={1}", "m_KeyHolder", ToString());
    // The holder outlives this, so enabling the view again only has to subscribe anew.
    m_KeySubscription.Disconnect();
}

void NKindAvailabilityView::OnDestroy() {
    if (!m_IsSkinnableAmountLabel) return;
    if (!m_KeyHolder) {
        Log::Error("OnDestroy: null {0}, this={1}", "m_KeyHolder", ToString());
        return;
    }
    // The key has to be given back while the holder still exists.
    m_KeyHolder->ResetKey();
    m_KeyHolder.reset();
}

void NKindAvailabilityView::PlayUnavailableEffect() {
    if (!IsUnavailable()) return;
    Show(m_AuxButton, true);
    Shake::Send(GetNode(), kShakeSeconds, true);
}

void PriceView::SetPrice(const Price& price, const std::optional<Price>& discounted) {
    kind = price.nkind.kind;
    Images::GetImage(m_Icon, kind);
    // A discount equal to the price counts as none. With 100 reduced to 80, the crossed label
    // reads "100" and the main one "80"; with 100 against 100, the main label reads "100" and
    // nothing is crossed out.
    const bool crossed = discounted && !(discounted->nkind == price.nkind);
    if (m_CrossedPlate) m_CrossedPlate->SetActive(crossed);
    if (m_CrossedLabel) {
        if (!m_CrossedPlate) m_CrossedLabel->GetNode().SetActive(crossed);
        if (crossed) m_CrossedLabel->SetText(std::to_string(price.nkind.count));
    }
    if (m_Label) m_Label->SetText(std::to_string(crossed ? discounted->nkind.count : price.nkind.count));
}

// Each handle is tested by itself, so a layout may have, say, the resource name without its icon.
void PurchaseView::SetPurchase(const std::string& kind, const NKind& purchase, const NKind& /*price*/) {
    if (m_ItemIcon) Images::GetImage(m_ItemIcon, kind);
    if (m_ItemName) m_ItemName->SetText(Lang::GetString(kind));
    // The same kind again would only repeat the item, or show what an earlier purchase left behind.
    const bool other = purchase.kind != kind;
    if (m_ResourceIcon) {
        m_ResourceIcon->GetNode().SetActive(other);
        if (other) Images::GetImage(m_ResourceIcon, purchase.kind);
    }
    if (m_ResourceName) {
        m_ResourceName->GetNode().SetActive(other);
        if (other) m_ResourceName->SetText(Lang::GetString(purchase.kind));
    }
    if (m_PurchasedAmount) m_PurchasedAmount->SetText(std::to_string(purchase.count));
}

void ActionPointsView::SetActionPoints(int value) {
    m_ActionPoints = value;
    // With five pips and a value of 3, indexes 0 to 2 are shown, 3 and 4 hidden. A value above the
    // number of pips lights them all, and one of 0 or less lights none. The index is signed so
    // that the countdown can end below 0, also for an empty row.
    for (int i = static_cast<int>(m_ActionPointImages.size()) - 1; i >= 0; --i) {
        Show(m_ActionPointImages[i], i < value);
    }
}

}  // namespace quoffles::Views
