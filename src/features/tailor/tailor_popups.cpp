/*
 * Shows three popups of the tailor: a question before clothes are cut, a prize, and yarn exchanged
 * for something else. In each, Open stores the request before calling Show, BuildCard lays out the
 * card and binds its changing parts to fields, and UpdateContext fills those fields from the
 * stored request. The buttons close the popup with true or false, and the first two hand that
 * answer to the requester's callback. The popups themselves neither take nor give goods.
 */
#include "features/tailor/tailor_popups.h"

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::TailorCompetitions {
namespace {

using namespace ui;

// Builds the row of answer buttons, each closing with its own fixed answer. A null `no` leaves
// that button out, so the only one left answers true. `close` is copied into each handler because
// they run long after this function has returned.
Element Answers(const Object& owner, std::function<void(bool)> close, const char* yes, const char* no) {
    std::vector<Element> buttons;
    if (no)
        buttons.push_back(
            TextButton(no, Hue::Blue).Named("No").OnClick(owner, [close] { close(false); }).Share());
    buttons.push_back(TextButton(yes).Named("Yes").OnClick(owner, [close] { close(true); }).Share());
    return Row().Holding(std::move(buttons)).Gap(kGap).Wide();
}

}  // namespace

// ---- Cutting

void TailorCompetition_CutClothesPopup::Open(const ShowTailorCutClothes& request) {
    m_ItemToCut = request.kind;
    // The callback is copied out of the request, which is only a reference and may be gone by the
    // time the player answers. It may also be empty, hence the test.
    Show([onResult = request.onResult](const bool& result) {
        if (onResult) onResult(result);
        return true;
    });
}

// The card only asks: "tailor_cut" answers true and "bt_no" false, and the cutting is left to
// whoever opened it.
void TailorCompetition_CutClothesPopup::BuildCard(ui::Card& card) {
    card.Title("tailor_cut_title")
        .Body(Stack(Slot(kPortraitSize).Named("Item").Bind(m_ItemIcon),
                    Column(Text(kHeadingText).Named("Title").Bind(m_ItemTitle),
                           Text("tailor_cut_text", kNoteText),
                           Row(Picture(kIconSize).Named("SellIcon").Bind(m_SellIcon),
                               Text(kPrizeText.OnOneLine()).Named("SellPrice").Bind(m_SellPrice))
                               .Gap(kSmallGap))
                        .Wide()),
              Answers(*this, [this](bool answer) { Close(answer); }, "tailor_cut", "bt_no"));
}

void TailorCompetition_CutClothesPopup::UpdateContext() {
    // The same kind serves as the picture's name, the key of the title and the key of the clothes
    // row.
    Images::GetImage(m_ItemIcon, m_ItemToCut);
    m_ItemTitle->SetText(Lang::GetString(m_ItemToCut));
    const Data::ClothesItem* row = DataRegistry::Clothes().FindItem(m_ItemToCut);
    // A kind without a clothes row gets a default NKind, so the popup still opens.
    const NKind price = row ? row->sellPrice.nkind : NKind{};
    Images::GetImage(m_SellIcon, price.kind);
    m_SellPrice->SetText(std::to_string(price.count));
}

// ---- A prize

void TailorCompetition_ShowPrizePopup::Open(const ShowTailorPrize& request) {
    // Kept as a field because UpdateContext reads it after the request itself may be gone.
    m_Item = request.item;
    Show([onClose = request.onClose](const bool& result) {
        if (onClose) onClose(result);
        return true;
    });
}

// There is nothing to refuse, so the null drops the second button.
void TailorCompetition_ShowPrizePopup::BuildCard(ui::Card& card) {
    card.Title("tailor_prize_title")
        .Body(Text("tailor_prize_text"),
              Slot(kHeroSize)
                  .Named("Item")
                  .Bind(m_ItemIcon)
                  .Corner({1, 1}, Plate(Text(kNameText).Named("Count").Bind(m_ItemCount))),
              Text(kHeadingText).Named("Name").Bind(m_ItemLabel),
              Answers(*this, [this](bool answer) { Close(answer); }, "tailor_take", nullptr));
}

void TailorCompetition_ShowPrizePopup::UpdateContext() {
    Images::GetImage(m_ItemIcon, m_Item.kind);
    m_ItemLabel->SetText(Lang::GetString(m_Item.kind));
    // A count of 3 reads "x3"; the exchange popup below shows bare numbers.
    m_ItemCount->SetText(fmt::format("x{0}", m_Item.count));
}

// ---- The yarn's exchange

void TailorCompetition_ExchangeYarnPopup::Open(const ShowTailorYarnExchange& request) {
    // Both amounts come ready from the request; no rate is worked out here.
    m_Item = request.item;
    m_Result = request.result;
    // No handler is given, so the answer goes to nobody and closing is its only effect.
    Show({});
}

// What is given up stands left of the arrow and what is received stands right of it.
void TailorCompetition_ExchangeYarnPopup::BuildCard(ui::Card& card) {
    card.Title("tailor_yarn_title")
        .Body(Text("tailor_yarn_text"),
              Row(Slot(kPortraitSize)
                      .Named("Item")
                      .Bind(m_ItemIcon)
                      .Corner({1, 1}, Plate(Text(kNameText).Named("ItemCount").Bind(m_ItemCount))),
                  Picture("glyph_arrow_right", kIconSize),
                  Slot(kPortraitSize)
                      .Named("Result")
                      .Bind(m_ResultIcon)
                      .Corner({1, 1}, Plate(Text(kNameText).Named("ResultCount").Bind(m_ResultCount))))
                  .Gap(kGap),
              Answers(*this, [this](bool answer) { Close(answer); }, "tailor_take", nullptr));
}

void TailorCompetition_ExchangeYarnPopup::UpdateContext() {
    Images::GetImage(m_ItemIcon, m_Item.kind);
    Images::GetImage(m_ResultIcon, m_Result.kind);
    m_ItemCount->SetText(std::to_string(m_Item.count));
    m_ResultCount->SetText(std::to_string(m_Result.count));
}

}  // namespace quoffles::TailorCompetitions
