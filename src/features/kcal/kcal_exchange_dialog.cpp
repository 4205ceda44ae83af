/*
 * Lets the player choose how many pieces of one dish to eat, and shows the kcal for that number.
 * Open stores the row, UpdateContext reads how many are held and starts from 1, and changes of the
 * stepper go through UpdateQuantity, which keeps the stepper, the stored quantity and the summary
 * in step. The button closes the dialog with the row and the quantity.
 */
#include "features/kcal/kcal_exchange_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/items/goods.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {

void KCalExchangeDialog::Open(const ShowKCalExchangeDialog& request) {
    // The row is needed for the name, the picture and the rate, so a request without one opens
    // nothing.
    if (IsOpen() || !request.item) return;
    m_Item = request.item;
    Show(request.onResult);
}

void KCalExchangeDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    card.Title("kcal_exchange_title")
        .Body(Text(kHeadingText).Named("Title").Bind(m_Title).Wide(),
              Stack(Portrait().Bind(m_Icon),
                    Column(Stepper().Named("Quantity").Bind(m_Stepper),
                           Row(Text("kcal_exchange_rate").Named("Rate"),
                               Plate(Picture(Kinds::kKcal),
                                     Verbatim("0", kHeadingText).Named("Kcal").Bind(m_KcalSummary))
                                   .Named("Summary"))
                               .Gap(kGap),
                           TextButton("bt_to_kcal")
                               .Named("Exchange")
                               .Bind(m_Exchange)
                               .OnClick(*this,
                                        [this] {
                                            if (m_Item) Close(KCalExchange{m_Item, m_Quantity});
                                        }))
                        .Gap(kGap))
                  .Gap(kGap));
    m_Stepper->evChanged.Connect(*this, [this](int value) { UpdateQuantity(value); });
}

void KCalExchangeDialog::UpdateContext() {
    if (!m_Item) return;
    m_Title->SetText(Lang::GetString(m_Item->kind));
    m_Exchange->SetCaption(Lang::GetString("bt_to_kcal"));
    Images::GetImage(m_Icon, m_Item->kind);
    const auto& player = Player::Instance();
    // This count is as old as the last refresh, which is why ExchangeStep relies on the storage
    // again when it takes the pieces.
    m_Available = player ? player->GetStorage().GetValue(m_Item->kind) : 0;
    UpdateQuantity(1);
}

void KCalExchangeDialog::UpdateQuantity(int value) {
    // The range is set before the value so that the value is held to the current limits. The upper
    // end is at least 1, which keeps the range valid when nothing is held.
    m_Stepper->SetRange(1, std::max(1, m_Available));
    m_Stepper->SetValue(value);
    // The quantity is read back because the stepper may have limited it: asked for 12 with 7 held,
    // it becomes 7, and at 30 kcal a piece the summary shows 210.
    m_Quantity = m_Stepper->Value();
    m_KcalSummary->SetText(fmt::format("{0}", m_Quantity * (m_Item ? m_Item->kcals : 0)));
}

void KCalExchangeDialog::DialogDidClose(bool dismissed) {
    ResultDialog::DialogDidClose(dismissed);
    // The dish and the counts belong to one showing.
    m_Item = nullptr;
    m_Quantity = 1;
    m_Available = 0;
}

}  // namespace quoffles
