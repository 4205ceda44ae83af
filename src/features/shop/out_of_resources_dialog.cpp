#include "features/shop/out_of_resources_dialog.h"

#include <algorithm>

#include "core/data/data_registry.h"
#include "core/data/items/shop_entries.h"
#include "core/values/kinds.h"
#include "economy/views/nkind_view.h"
#include "economy/views/view_elements.h"
#include "engine/text/label.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "ui/kit/kit.h"

namespace quoffles {

void OutOfResourcesDialog::Open(const ShowOutOfResources& request) {
    m_Items = request.items;
    // Opened again over itself, as when a second payment fails, it shows the later list.
    if (IsOpen()) {
        UpdateContext();
        return;
    }
    Show();
}

bool OutOfResourcesDialog::CanBeBought(std::string_view kind) {
    if (kind == Kinds::kGold || kind == Kinds::kEnergy || kind == Kinds::kCoins) return true;
    const auto& treasures = DataRegistry::Get<Data::ShopTreasures>();
    return std::ranges::any_of(treasures.Items(),
                               [&](const Data::ShopTreasureItem& row) { return row.kind == kind; });
}

void OutOfResourcesDialog::BuildCard(ui::Card& card) {
    card.Title("not_enough_title")
        .Body(ui::Grid({4, 6}).Named("Missing").Bind(m_Container).Wide(),
              ui::Text().Named("Description").Bind(m_DescriptionLabel).Wide().Hidden(),
              ui::TextButton("bt_buy").Named("Buy").Bind(m_BuyButton).OnClick(*this, [this] {
                  OnBuyButtonClick();
              }));
}

void OutOfResourcesDialog::UpdateContext() {
    m_BuyButton->GetNode().SetActive(false);
    m_DescriptionLabel->GetNode().SetActive(false);
    // What goes stays until the frame ends, so it is hidden at once.
    for (Node* entry : m_Container->Children()) entry->SetActive(false);
    m_Container->DestroyChildren();
    m_Container->SetActive(!m_Items.empty());
    if (m_Items.empty()) return;
    for (const NKind& item : m_Items) {
        // The grid's cell is wider than the slot, which keeps its square in the middle of it.
        Node& entry = ui::Column(Views::NKindSlot()).Named(item.kind).AddTo(*m_Container);
        entry.FindInChildren<Views::NKindView>()->SetNKind(item);
    }
    if (m_Items.size() != 1) return;
    const std::string& kind = m_Items.front().kind;
    m_DescriptionLabel->SetText(Lang::GetString(Kinds::DescriptionKey(kind)));
    m_DescriptionLabel->GetNode().SetActive(true);
    m_BuyButton->GetNode().SetActive(CanBeBought(kind));
}

void OutOfResourcesDialog::OnBuyButtonClick() {
    if (m_Items.empty()) return;
    const std::string kind = m_Items.front().kind;
    Dismiss();
    QuestHelp::OpenShop(kind);
}

}  // namespace quoffles
