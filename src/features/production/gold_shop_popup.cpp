/*
 * Shows one item for sale with its price and reports whether the player wants to find it elsewhere
 * or buy it. Open stores the offer before it shows the card, because UpdateContext fills the name,
 * picture, count and price from that stored offer. The two buttons only close the dialog with an
 * answer; no payment is made here.
 */
#include "features/production/gold_shop_popup.h"

#include <algorithm>
#include <cctype>

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

// Empty text counts as blank too, since all_of is true for an empty range, so an unset price
// format falls back to the default.
bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

/// A sprite's name is the kind in lower case.
std::string SpriteName(std::string_view kind) {
    std::string name(kind);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace

// While the popup is up a second request is ignored: the offer on screen and its callback stay.
void GoldShopPopupDialog::Open(const ShowGoldShopPopup& request) {
    if (IsOpen()) return;
    itemForSale = request.itemForSale;
    Show(request.onResult);
}

std::string_view GoldShopPopupDialog::PriceFormat() const {
    return IsBlank(m_PriceFormat) ? m_DefaultPriceFormat : std::string_view(m_PriceFormat);
}

void GoldShopPopupDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    card.Title("gold_shop_popup_title")
        .Body(Stack(Slot(kPortraitSize)
                        .Named("Item")
                        .Bind(m_ItemIcon)
                        .Corner(Spot::kBottomRight, Plate(Text(kNameText).Named("Count").Bind(m_CountLabel))),
                    Column(Text(kHeadingText).Named("Name").Bind(m_ItemName),
                           Text("gold_shop_popup_desc", kNoteText).Wide())
                        .Wide()),
              Row(TextButton("bt_find", Hue::Blue)
                      .Named("Find")
                      .OnClick(*this, [this] { OnFindButtonClick(); })
                      .Share(),
                  ButtonOf(Hue::Gold, Verbatim("", kCaptionText).Named("Price").Bind(m_PriceLabel))
                      .Named("Buy")
                      .OnClick(*this, [this] { OnBuyButtonClick(); })
                      .Share())
                  .Wide());
}

void GoldShopPopupDialog::UpdateContext() {
    m_ItemName->SetText(Lang::GetString(itemForSale.kind));
    Images::GetImage(m_ItemIcon, itemForSale.kind);
    m_CountLabel->SetText(fmt::format("x{0}", itemForSale.contents.count));
    const NKind& price = itemForSale.price.nkind;
    // The format is chosen at run time, hence fmt::runtime. By default, 50 of a kind "Gold" gives
    // the sprite "gold" followed by 50.
    m_PriceLabel->SetText(fmt::format(fmt::runtime(PriceFormat()), SpriteName(price.kind), price.count));
}

}  // namespace quoffles
