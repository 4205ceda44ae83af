/*
 * Fills the two cards that tell how a fishing attempt ended. For a catch, Open stores the order
 * and the callback, UpdateContext writes the order into the widgets that BuildCard bound, and
 * DialogDidClose runs the callback. The escape card is fixed and takes nothing from an order.
 */
#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/data/items/fishing.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "features/fishing/fishing_dialogs.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Fishing {
namespace {

using namespace ui;

/// The ribbon's colour by the catch's class.
Color HeaderColor(std::string_view kind) {
    // The class is the suffix of the kind, so a catch without one of these three endings throws as
    // its card is filled.
    if (kind.ends_with("_gold")) return Color::Hex(0xffe66b);
    if (kind.ends_with("_silver")) return Color::Hex(0xdde6ee);
    if (kind.ends_with("_bronze")) return Color::Hex(0xe0a070);
    throw std::invalid_argument("Unexpected fish color type");
}

}  // namespace

// ---- The catch

void FishingSucceedDialog::Open(const ShowFishingSucceedDialog& request) {
    // A request that comes while the card is open is dropped, its callback included.
    if (IsOpen()) return;
    m_Order = request.order;
    m_OnClosed = request.onClosed;
    Show();
}

std::string FishingSucceedDialog::TitleOf(const Order& order) {
    return Lang::GetString(order.Catch()) + "\n<size=80%>" +
           Lang::GetReplaceString("fish_weight", "__VALUE__", fmt::format("{:.1f}", order.Weight()));
}

void FishingSucceedDialog::BuildCard(ui::Card& card) {
    card.Title("fishing_catch_title")
        .Body(Portrait(kHeroSize).Named("Fish").Bind(m_FishImage),
              Text("reward", kHeadingText).Named("RewardLabel").Bind(m_RewardLabel),
              Row().Named("Rewards").Bind(m_Rewards).Gap(kGap), Spacer(),
              TextButton("bt_cheers").Named("Cheers").OnClick(*this, [this] { Close(); }));
}

void FishingSucceedDialog::UpdateContext() {
    // Without a catch there is no name or picture to look up, and HeaderColor would throw.
    if (m_Order.Catch().empty()) return;
    UpdateTitle(TitleOf(m_Order));
    if (Image* ribbon = Card().Header().FindInChildren<Image>())
        ribbon->SetColor(HeaderColor(m_Order.Catch()));
    Images::GetImage(m_FishImage, m_Order.Catch() + "_big");
    m_RewardLabel->SetText(Lang::GetString("reward"));
    // Emptied first, so that another update does not add the plates again. A kind in both the
    // reward and the extra gets one plate with the sum.
    m_Rewards->DestroyChildren();
    for (const NKind& item : m_Order.TotalReward()) {
        Plate(Picture(item.kind, kIconSize), Verbatim(fmt::format("x{0}", item.count), kHeadingText))
            .Named(item.kind)
            .Gap(kSmallGap)
            .AddTo(*m_Rewards);
    }
}

void FishingSucceedDialog::DialogDidClose(bool dismissed) {
    SwipePanelDialog::DialogDidClose(dismissed);
    // The reward floats up once, as the catch is put away.
    const std::function<void()> onClosed = std::move(m_OnClosed);
    // A moved-from std::function has no promised state, hence the explicit clearing. It comes
    // before the call, so a callback that opens the dialog again keeps the new callback it sets.
    m_OnClosed = {};
    if (onClosed) onClosed();
}

// ---- The escape

void FishingFailedDialog::BuildCard(ui::Card& card) {
    card.Title("fishing_failed_title")
        .Body(Portrait("fishing_escaped", kPortraitSize).Named("Escaped"),
              Text("fishing_bad", kBodyText).Named("Message").Wide(),
              TextButton("bt_next").Named("Next").OnClick(*this, [this] { Close(); }));
}

}  // namespace quoffles::Fishing
