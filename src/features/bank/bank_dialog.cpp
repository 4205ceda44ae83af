/*
 * Shows gold packs in a fixed set of card slots with the daily gift below them, and starts the
 * store's purchase for the pack pressed. Each refresh of the packs clears the slots, keeps for
 * each pack number the plain or the double rows, whichever apply now, and fills the slots in
 * order. Until IAPManager is initialized the cards wait, and its event leads back into
 * UpdatePurchasesContext. While the bank is shown, the start or end of a double-gold event
 * refreshes the whole dialog.
 */
#include "features/bank/bank_dialog.h"

#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/iap_utils.h"
#include "economy/sales/sales_service.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/daily_gifts/daily_gift_panel.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/images/images.h"
#include "ui/images/wait_icon.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kPackPicture = 130;
constexpr float kBackDecor = 160;
constexpr float kGoldIcon = 48;
/// Room under the picture for the lower half of the bonus sticker.
constexpr float kBonusOverhang = 28;
/// The source of the HUD's button of the daily gift.
constexpr std::string_view kFromGiftButton = "TopMenuGiftBt";

template <class T>
Handle<T> PartOf(const Node& root, std::string_view name) {
    return Element::Part<T>(Element::Below(root, name));
}

}  // namespace

// ---- A card

Element BankDialogElement::Make(int index) {
    // The pack's picture in its glow, with its marks on the corners and the bonus as a sticker on its foot,
    // so that every card keeps one line for the gold.
    const Element art =
        Layers(Picture("bank_back", kBackDecor).Named("BackDecor"),
               Picture("bank_back_double", kBackDecor).Named("BackDecorOrange").Hidden(),
               Picture(kPackPicture).Named("Icon"))
            .Named("Art")
            .Corner(Spot::kTopLeft, Badge().Named("Best").Hidden())
            .Corner(Spot::kTopRight, Badge("2x").Named("DoubleGold2x").Hidden())
            .Corner(Spot::kBottom, Plate(Verbatim("", kNameText.In(kGreenLook).OnOneLine()).Named("Bonus"))
                                       .Named("BonusPanel")
                                       .Hidden());
    // Both looks of the amount lie in the same place, and AssignData shows one of them at a time,
    // so a card keeps its layout when its pack turns double.
    const Element gold =
        Layers(
            Row(Picture(Kinds::kGold, kGoldIcon), Verbatim("", kHeadingText.OnOneLine()).Named("GoldCount"))
                .Gap(kSmallGap)
                .Named("SimpleGoldPanel"),
            Row(Verbatim("", kNoteText.OnOneLine()).Named("OldCount").Then(Views::AddStrike),
                Picture(Kinds::kGold, kGoldIcon),
                Verbatim("", kHeadingText.In(kGreenLook).OnOneLine()).Named("NewCount"))
                .Gap(kSmallGap)
                .Named("DoubleGoldPanel")
                .Hidden())
            .Named("Gold")
            .Padded({.top = kBonusOverhang});
    // The waiting sign stands in the button, in place of the price, until the store has priced the pack.
    const Element buy =
        TextButton().Named("Buy").Holding({Element("Waiter", [](Node& node) { AddWaitIcon(node); })
                                               .Width(kIconSize)
                                               .Height(kIconSize)
                                               .Hidden()});
    // Upright the price is under the picture; on its side, where the cards are wide and low, beside it.
    return Tile(Stack(art, Column(gold, buy).Gap(kSmallGap / 2)).Gap({kSmallGap / 2, kGap}))
        .Named("Pack" + std::to_string(index + 1))
        .Then([](Node& node) {
            // The parts are found by the names given above, so a name has to change in both
            // places. "Buy" serves twice, for the button and for the label with its price.
            BankDialogElement& card = node.Add<BankDialogElement>();
            card.backDecor = Element::Below(node, "BackDecor");
            card.backDecorOrange = Element::Below(node, "BackDecorOrange");
            card.best = Element::Below(node, "Best");
            card.bonusLabel = PartOf<Label>(node, "Bonus");
            card.countLabel = PartOf<Label>(node, "GoldCount");
            card.priceLabel = PartOf<Label>(node, "Buy");
            card.dubleGoldOldCountLabel = PartOf<Label>(node, "OldCount");
            card.dubleGoldNewCountLabel = PartOf<Label>(node, "NewCount");
            card.doubleGold2x = Element::Below(node, "DoubleGold2x");
            card.doubleGoldPanel = Element::Below(node, "DoubleGoldPanel");
            card.simpleGoldPanel = Element::Below(node, "SimpleGoldPanel");
            card.bonusPanel = Element::Below(node, "BonusPanel");
            card.Icon = PartOf<Image>(node, "Icon");
            card.button = PartOf<Button>(node, "Buy");
            card.waiter = Element::Below(node, "Waiter");
            // The card passes itself along, so that the listener can read the chosen pack from its
            // data.
            card.button->evClicked.Connect(card, [&card] { card.Clicked.Raise(card); });
        });
}

// The pack is read without a check, so goldPack must not be null. A slot may show a different pack
// at each refresh, which is why every optional part is switched both on and off here.
void BankDialogElement::AssignData(const BankDialogElementData& data) {
    SetData(data);
    const Data::GoldPackItem& pack = *data.goldPack;
    // The picture follows the number alone, so the plain and the double variant of pack 3 both use
    // "gt_3".
    Images::GetImage(Icon, "gt_" + std::to_string(pack.num));
    // The store's text is shown as it stands, never read as markup.
    priceLabel->SetText(EscapeMarkup(data.localizedPrice));
    // After a failed start the button goes, and with it the price it carries; the rest of the card
    // stays.
    button->GetNode().SetActive(!data.error);

    backDecorOrange->SetActive(pack.isDouble);
    backDecor->SetActive(!pack.isDouble);
    simpleGoldPanel->SetActive(!pack.isDouble);
    doubleGoldPanel->SetActive(pack.isDouble);
    // The badge picks out a pack that is doubled on its own. During an event the dialog's header
    // announces the doubling for all the cards instead.
    doubleGold2x->SetActive(pack.isDouble && !data.isDoubleGoldEvent);
    if (pack.isDouble) {
        // The value of a double pack already includes the doubling, so the old amount is its half:
        // a value of 400 shows 200 struck out beside 400.
        dubleGoldNewCountLabel->SetText(std::to_string(pack.value));
        dubleGoldOldCountLabel->SetText(std::to_string(pack.value / 2));
    } else {
        countLabel->SetText(std::to_string(pack.value));
    }

    best->SetActive(data.isHit());
    if (best->IsActiveSelf()) Element::Part<BadgeView>(*best).SetText(Lang::GetString("bank_best"));
    bonusPanel->SetActive(data.isBonus());
    if (data.isBonus()) bonusLabel->SetText("+" + std::to_string(pack.bonus));

    // A waiting card keeps its button in place but cannot be pressed; the sign and the price swap
    // places on the same flag, so they are never shown together.
    waiter->SetActive(data.wait);
    button->SetInteractable(!data.wait);
    priceLabel->GetNode().SetActive(!data.wait);
}

// ---- The dialog

void BankDialog::Open(const ShowBank& request) {
    // The scroll position is set after showing, because it needs the scroll view that BuildCard
    // binds.
    Show();
    // Whoever came for the gift finds it in view, also on its side, where it lies below the packs.
    m_Scroll->SetNormalizedPosition(request.source == kFromGiftButton ? Spot::kBottomLeft : Spot::kTopLeft);
    Corvane::SendEvent("OpenBank", {{"from", request.source}});
}

void BankDialog::BuildCard(ui::Card& card) {
    std::vector<Element> packs;
    for (std::size_t i = 0; i < kCards; ++i) {
        // Each card enters its slot as its node is made, so slot i is the i-th card of the grid
        // and filling the slots in order fills the grid in order.
        packs.push_back(BankDialogElement::Make(static_cast<int>(i)).Then([this, i](Node& node) {
            m_Elements[i] = node.Require<BankDialogElement>();
        }));
    }
    // The packs over the daily gift. Upright both fit without scrolling; on its side, and under the header of
    // a double-gold event, the gift lies below the fold.
    card.Title("bank_title")
        .Body(Scroll(Plate(Text("bank_double_gold", kHeadingText.OnOneLine()),
                           Views::Timer().Bind(m_DoubleGoldHeaderTimerView))
                         .Named("DoubleGoldHeader")
                         .Bind(m_DoubleGoldHeaderPanel)
                         .Hidden(),
                     Grid(3).Holding(std::move(packs)).Named("Grid").Wide(),
                     Well(DailyGiftPanel::Make().Named("DailyGift").Bind(m_DailyGift))
                         .Named("GiftWell")
                         .Bind(m_DailyGiftWell)
                         .Wide())
                  .Bind(m_Scroll)
                  .Fill());
}

// An event may start or end while the bank is open, which changes the header, the choice of packs
// and their badges, hence the full refresh. The connections last until DialogWillClose.
void BankDialog::DialogWillShow() {
    if (const auto& sales = Sales::SalesService::Instance()) {
        m_DoubleGoldStarted = sales->evDoubleGoldEventStarted.Connect(*this, [this] { UpdateContext(); });
        m_DoubleGoldEnded = sales->evDoubleGoldEventEnded.Connect(*this, [this] { UpdateContext(); });
    }
    SwipePanelDialog::DialogWillShow();
}

// Ends what belongs to this showing. Clearing the failure flag lets the next opening wait for the
// store again, where otherwise the buy buttons would stay away.
void BankDialog::DialogWillClose(bool dismissed) {
    m_IAPInitialized.Disconnect();
    m_IAPInitFailed = false;
    m_DoubleGoldStarted.Disconnect();
    m_DoubleGoldEnded.Disconnect();
    SwipePanelDialog::DialogWillClose(dismissed);
}

void BankDialog::UpdateContext() {
    const auto& sales = Sales::SalesService::Instance();
    // No sales service counts as no event: the header is hidden and the packs are chosen without
    // one.
    const Sales::DoubleGoldEvent* event = sales ? sales->GetDoubleGoldEvent() : nullptr;
    m_DoubleGoldHeaderPanel->SetActive(event != nullptr);
    if (event) m_DoubleGoldHeaderTimerView->StartTimer(event->TimeUntilFinish(), true);
    // Takes the same event as the header above, so the header and the cards agree on whether it is
    // running.
    UpdatePurchasesContext(event);
    UpdateDailyBonusContext();
}

// Hides the cards and drops their clicks but keeps the nodes for reuse. Slots that the next fill
// does not reach therefore stay hidden and silent.
void BankDialog::ClearGrid() {
    for (std::size_t i = 0; i < kCards; ++i) {
        m_Clicks[i].Disconnect();
        m_Elements[i]->GetNode().SetActive(false);
    }
}

std::string BankDialog::PriceText(const Data::GoldPackItem& row) const {
    return IAPUtils::GetLocalizedPrice(row.productId, {row.price_en, Decimal{}}).text;
}

// m_TmpHashSet gathers the numbers to be shown double: all of them during an event, otherwise at
// most the one position that the manager names. A row passes when its isDouble matches its
// number's presence in the set. With only 2 in the set, the double row of 2 and the plain row of 3
// pass, while the plain row of 2 and the double row of 3 are skipped.
void BankDialog::UpdatePurchasesContext(const Sales::DoubleGoldEvent* event) {
    ClearGrid();
    if (event) {
        for (int num = 1; num <= IAPManager::kPackCount; ++num) m_TmpHashSet.insert(num);
    }
    if (const auto& manager = IAPManager::Instance()) {
        // A number that the event has already put in is simply kept once.
        if (const std::optional<int> position = manager->GetDoubleGoldPackNumber())
            m_TmpHashSet.insert(*position);
    }
    // The sort moves pointers, so the table keeps its own order. The cards hold on to these
    // pointers after this call, so the rows have to stay where they are.
    std::vector<const Data::GoldPackItem*> rows;
    for (const Data::GoldPackItem& row : DataRegistry::Get<Data::GoldPacks>()) rows.push_back(&row);
    // By number; rows of one number keep the table's order.
    std::ranges::sort(rows, [&](const Data::GoldPackItem* a, const Data::GoldPackItem* b) {
        return std::pair(a->num, a) < std::pair(b->num, b);
    });

    // While the store is not initialized, the failure flag decides the look: unset, the cards
    // wait; set, they lose their buttons, and stop waiting unless another start is under way.
    const bool initialized = IAPManager::initialized();
    // A later connection may be under way while an earlier one serves; the cards wait for it.
    const bool wait = IAPManager::initializing() || (!initialized && !m_IAPInitFailed);
    // Counts filled slots and not rows, so skipped rows leave no gaps. Once kCards slots are full
    // the remaining rows are dropped, which after the sort are those with the highest numbers.
    std::size_t shown = 0;
    for (const Data::GoldPackItem* row : rows) {
        if (shown == kCards) break;
        if (row->isDouble != m_TmpHashSet.contains(row->num)) continue;
        BankDialogElement& card = *m_Elements[shown];
        card.GetNode().SetActive(true);
        card.AssignData({.goldPack = row,
                         .isDoubleGoldEvent = event != nullptr,
                         .localizedPrice = PriceText(*row),
                         .wait = wait,
                         .error = m_IAPInitFailed});
        m_Clicks[shown].Disconnect();
        m_Clicks[shown] =
            card.Clicked.Connect(*this, [this](BankDialogElement& clicked) { El_Clicked(clicked); });
        ++shown;
    }
    // The set is a member and outlives the call. Left filled, it would keep packs double after
    // their event had ended.
    m_TmpHashSet.clear();
    // Keeps a single subscription however many refreshes run before the store is ready. After a
    // failure none is made until the bank has been closed and opened again, so the failure message
    // does not return with each refresh.
    if (!initialized && !m_IAPInitFailed) {
        m_IAPInitialized.Disconnect();
        m_IAPInitialized =
            IAPManager::evIAPInitialized(*this, [this](bool success) { OnIAPManagerInitialized(success); });
    }
}

void BankDialog::UpdateDailyBonusContext() {
    // Where no gift is handed out, no empty well is left under the packs either.
    const bool gifts = static_cast<bool>(DailyGiftsService::Instance());
    m_DailyGiftWell->SetActive(gifts);
    if (gifts) m_DailyGift->UpdateDailyBonusContext();
}

void BankDialog::OnPurchaseProductButtonClick(BankDialogElement& card) {
    // Copied before closing, so that the purchase needs neither the card nor its data once the
    // dialog is going away.
    const std::string productId = card.Data().goldPack->productId;
    Dismiss();
    IAPManager::TryMakePurchase(productId);
}

void BankDialog::OnIAPManagerInitialized(bool success) {
    // One answer is enough, so the subscription ends first; the refresh below makes a new one only
    // if the store is neither ready nor marked as failed.
    m_IAPInitialized.Disconnect();
    if (!success) {
        // Set before the refresh below, which passes it to the cards as their error.
        m_IAPInitFailed = true;
        if (const auto message = DialogManager::CreateMessageDialog(
                Lang::GetString("error_title"), Lang::GetString("inapp_not_initialized"))) {
            message->AddOKButton();
            message->Show();
        }
    }
    const auto& sales = Sales::SalesService::Instance();
    // Only the packs are filled again, since neither the header's timer nor the daily gift depends
    // on the store's start.
    UpdatePurchasesContext(sales ? sales->GetDoubleGoldEvent() : nullptr);
}

}  // namespace quoffles
