/*
 * Shows the tiger's exchange in one card with four panels, switched on and off by m_Data.
 * UpdateContext has the service draw an exchange if none runs, builds m_Data anew and calls
 * Refresh, which hands it to the widgets. Clicks on a slot go to the service, while opening and
 * tapping the chest alter m_Data alone and redraw. While the dialog is open, the service's change
 * signal leads back to UpdateContext. BuildCard must have bound the handles before Refresh runs,
 * since Refresh uses them unchecked.
 */
#include "features/tiger_house/tiger_house_dialog.h"

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "sdk/admin/admin_service.h"
#include "ui/effects/shake.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;
using Item = TigerHouseViewData::Item;

constexpr ByOrientation<float> kCardWidth{450, 500};
constexpr ByOrientation<float> kCardHeight{330, 300};
constexpr float kGoodSize = 128;
constexpr ByOrientation<float> kChestSize{420, 340};
constexpr float kRewardSize = 96;
/// How long a reward takes to spring out of the chest.
constexpr float kFlyDuration = 0.5f;

constexpr char kAdminRefusal[] = "Cant access admin tools without AdminFeatures enabled!";
constexpr char kAdminMissing[] = "AdminFeatures have no instance!";

}  // namespace

// ---- The view

void TigerHouseDialog::BuildCard(ui::Card& card) {
    const Element header = Row(Plate(Picture(52).Named("TigerCoinsIcon").Bind(m_TigerCoinsIcon),
                                     Text(kNameText.OnOneLine()).Named("TigerCoins").Bind(m_TigerCoinsText))
                                   .Named("Coins"),
                               Spacer(),
                               IconButton("glyph_plus", Hue::Gold)
                                   .Named("AdminAddResources")
                                   .Bind(m_AdminAddResourcesButton)
                                   .OnClick(*this, [this] { OnAdminAddResourcesClick(); })
                                   .Hidden())
                               .Wide();
    // The grid stays empty here, since RefreshExchange makes the cards anew from m_Data each time.
    // Like the other panels this one starts hidden, so nothing half-filled shows before the first
    // Refresh.
    const Element exchange = Column(Text("tiger_house_note", kNoteText).Wide(),
                                    // Upright the cards stand in two columns; on its side they take three.
                                    Grid({2, 3}).Named("Cards").Bind(m_ExchangeCards).Gap(kSmallGap))
                                 .Gap(kSmallGap)
                                 .Named("ExchangePanel")
                                 .Bind(m_ExchangePanel)
                                 .Hidden();
    const Element openReward = Column(Picture("tiger_chest", kChestSize).Named("ClosedChest"),
                                      Text("tiger_house_chest_ready", kBodyText).Wide(),
                                      TextButton("tiger_house_open", Hue::Gold)
                                          .Named("Open")
                                          .OnClick(*this, [this] { OnOpenRewardButtonClick(); }))
                                   .Gap(kGap)
                                   .Align(Spot::kCenter)
                                   .Named("OpenRewardPanel")
                                   .Bind(m_OpenRewardPanel)
                                   .Hidden();
    // RefreshChest fills this panel: it swaps the chest picture after the first tap and shows
    // either the tap label or the take button, so taking waits until all rewards are out.
    const Element takeReward =
        Column(Tappable(Picture("tiger_chest_open", kChestSize).Named("ChestPicture").Bind(m_Chest))
                   .Named("Chest")
                   .OnClick(*this, [this] { OnChestClick(); }),
               Row().Named("Rewards").Bind(m_Rewards).Gap(kSmallGap),
               Text("tiger_house_tap_chest", kBodyText).Named("TapLabel").Bind(m_TapLabel).Wide(),
               TextButton("bt_take")
                   .Named("Take")
                   .Bind(m_TakeButton)
                   .OnClick(*this, [this] { OnTakeRewardButtonClick(); }))
            .Gap(kGap)
            .Align(Spot::kCenter)
            .Named("TakeRewardPanel")
            .Bind(m_TakeRewardPanel)
            .Hidden();
    const Element waiting =
        Column(Picture("bl_tiger", kChestSize).Named("House"), Text("tiger_house_waiting", kBodyText).Wide(),
               Views::Timer().Named("NewOrdersTimer").Bind(m_WaitingTimer),
               TextButton("bt_cool").Named("Ok").OnClick(*this, [this] { Dismiss(); }))
            .Gap(kGap)
            .Align(Spot::kCenter)
            .Named("WaitingPanel")
            .Bind(m_WaitingPanel)
            .Hidden();
    card.Title("bl_tiger")
        .Body(header, Column(exchange, openReward, takeReward, waiting).Align(Spot::kTop).Fill());
}

void TigerHouseDialog::DialogDidShow() {
    SwipePanelDialog::DialogDidShow();
    if (const auto& service = TigerHouseService::Instance()) {
        // The exchange passed along is ignored: its pointer lasts only for the raise, and
        // UpdateContext reads the service's state again anyway.
        m_ExchangesChanged = service->evActiveExchangesChanged.Connect(
            *this, [this](const TigerHouseService::ExchangeSD*) { OnActiveExchangesChanged(); });
    } else {
        Log::Error("On show: no Instance THS, this={0}", ToString());
    }
    if (const auto& admin = AdminService::Instance()) {
        // The switch can flip between two refreshes, so the button follows it at once, and
        // m_AdminOn keeps the answer for the next Refresh. The handle is checked in case the watch
        // reports while no button is bound.
        m_AdminWatch = admin->WatchAdminFeatures(*this, [this](bool on) {
            m_AdminOn = on;
            if (m_AdminAddResourcesButton) m_AdminAddResourcesButton->SetActive(on && m_Data.Exchange);
        });
    }
}

void TigerHouseDialog::DialogDidClose(bool dismissed) {
    if (!TigerHouseService::HasInstance()) Log::Error("On close: no Instance THS, this={0}", ToString());
    m_ExchangesChanged.Disconnect();
    m_AdminWatch.Disconnect();
    // Without this a reopened dialog could show the admin button from the old answer before the
    // new watch reports.
    m_AdminOn = false;
    SwipePanelDialog::DialogDidClose(dismissed);
}

void TigerHouseDialog::OnDestroy() {
    m_ExchangesChanged.Disconnect();
    m_AdminWatch.Disconnect();
    SwipePanelDialog::OnDestroy();
}

void TigerHouseDialog::OnActiveExchangesChanged() {
    // UpdateContext can itself cause this signal by drawing an exchange. The nested call finds
    // that exchange running, draws nothing and raises nothing, so the recursion ends one level
    // down.
    if (IsOpen()) UpdateContext();
}

void TigerHouseDialog::UpdateContext() {
    if (const auto& service = TigerHouseService::Instance()) {
        const TigerHouseService::ExchangeSD* exchange = nullptr;
        // Called for its effect alone; the returned exchange is not used. While an exchange runs,
        // even one with all slots traded, nothing is drawn, so the next one has to wait until the
        // old one is removed.
        service->TryGenerateExchange(exchange);
    } else {
        Log::Error("On upd: no Instance THS, this={0}", ToString());
    }
    // The view data is replaced whole, so marks made by clicks in this dialog, such as IsOpened,
    // SpawnedRewardsCount and ShowPlusIcon, do not carry over.
    m_Data = CreateTigerHouseViewData();
    Refresh();
}

void TigerHouseDialog::Refresh() {
    Images::GetImage(m_TigerCoinsIcon, Kinds::kTigerCoins);
    m_TigerCoinsText->SetText(fmt::format("{0}", m_Data.ShownTigerCoins()));
    m_AdminAddResourcesButton->SetActive(m_AdminOn && m_Data.Exchange);
    m_ExchangePanel->SetActive(m_Data.Exchange.has_value());
    // The two chest panels both need a chest, and IsOpened picks between them, so they are never
    // up together.
    m_OpenRewardPanel->SetActive(m_Data.Chest && !m_Data.IsOpened);
    m_TakeRewardPanel->SetActive(m_Data.Chest && m_Data.IsOpened);
    m_WaitingPanel->SetActive(m_Data.Waiting.has_value());
    if (m_Data.Waiting) {
        // The end may already have passed when this runs: with NewOrdersTime 1000 and the clock at
        // 1003 the difference is -3, and the timer starts from 0.
        m_WaitingTimer->StartTimer(
            std::max(0, m_Data.Waiting->NewOrdersTime - TigerHouseService::CurrentTime()), true);
    }
    RefreshExchange();
    RefreshChest();
}

void TigerHouseDialog::RefreshExchange() {
    // The old cards go at the end of the frame; until then they are hidden, so they take no room.
    for (Node* child : m_ExchangeCards->Children()) child->SetActive(false);
    m_ExchangeCards->DestroyChildren();
    if (!m_Data.Exchange) return;
    for (const Item& item : m_Data.Exchange->Items) {
        // The click handlers and Then callbacks capture copies, because item refers into m_Data
        // and the cards can outlive its replacement. The index goes back to the service as the
        // slot's place from 0, while node names count from 1: index 0 is Slot1 and Exchange1.
        const int index = item.Index;
        // Only the look depends on this. The button stays clickable when goods are short, since
        // that click is what brings up the plus.
        const bool enough = item.IsEnoughCount();
        Element good =
            Picture(kGoodSize)
                .Named("Icon")
                .Then([item](Node& node) {
                    Image& icon = Element::Part<Image>(node);
                    Images::GetImage(icon, item.Kind);
                    icon.SetColor(Color::White().WithAlpha(item.IsExchanged ? 0.5f : 1.f));
                })
                .Corner(Spot::kTopRight, Picture("glyph_plus", kIconSize).Named("Plus").Hidden())
                .Corner(Spot::kBottomRight, Picture("glyph_check", kIconSize).Named("Exchanged").Hidden());
        Element count = Text(kNameText.In(enough ? kGreenLook : kRedLook).OnOneLine())
                            .Named("Count")
                            .Then([item](Node& node) {
                                Element::Part<Label>(node).SetText(
                                    fmt::format("{0}/{1}", item.AvailableCount, item.RequiredCount));
                            });
        Element reward = Plate(Picture(48).Then([](Node& node) {
                             Images::GetImage(Element::Part<Image>(node), Kinds::kTigerCoins);
                         }),
                               Text(kNameText.OnOneLine()).Named("RewardCoins").Then([item](Node& node) {
                                   Element::Part<Label>(node).SetText(fmt::format("+{0}", item.RewardCoins));
                               }))
                             .Named("Reward");
        Element button = TextButton("tiger_house_exchange", enough ? Hue::Green : Hue::Cream)
                             .Named(fmt::format("Exchange{0}", index + 1))
                             .OnClick(*this, [this, index] { OnItemExchangeButtonClick(index); });
        Element face =
            item.IsExchanged
                ? Column(good, Text("tiger_house_traded", kNoteText).Named("Traded")).Gap(kSmallGap)
                : Column(Row(good, Column(count, reward).Gap(kSmallGap)).Gap(kSmallGap), button)
                      .Gap(kSmallGap);
        Tappable(Tile(face.Align(Spot::kCenter)))
            .Width(kCardWidth)
            .Height(kCardHeight)
            .Named(fmt::format("Slot{0}", index + 1))
            .OnClick(*this, [this, index] { OnItemExchangeCardClick(index); })
            .Then([item](Node& node) {
                Element::Below(node, "Exchanged").SetActive(item.IsExchanged);
                Node& plus = Element::Below(node, "Plus");
                plus.SetActive(item.ShowPlusIcon);
                if (!item.ShowPlusIcon) return;
                // The card that lacks its goods jumps, to draw the eye to its plus.
                TweenFx::Punch(Element::Below(node, "Icon"));
            })
            .AddTo(*m_ExchangeCards);
    }
    const TigerHouseViewData::Gift gift = m_Data.Exchange->Gift;
    Tile(Column(Picture("tiger_chest", kGoodSize + 40).Named("GiftChest"),
                Views::Timer().Named("GiftTimer").Then([gift](Node& node) {
                    node.Require<Views::TimerView>().StartTimer(
                        std::max(0, gift.EndTime - TigerHouseService::CurrentTime()), true);
                }),
                Bar(Hue::Gold).Named("GiftProgress").Then([gift](Node& node) {
                    node.Require<BarView>().SetFraction(gift.Progress);
                }))
             .Gap(kSmallGap)
             .Align(Spot::kCenter))
        .Width(kCardWidth)
        .Height(kCardHeight)
        .Named("Gift")
        .AddTo(*m_ExchangeCards);
}

void TigerHouseDialog::RefreshChest() {
    for (Node* child : m_Rewards->Children()) child->SetActive(false);
    m_Rewards->DestroyChildren();
    if (!m_Data.Chest || !m_Data.IsOpened) return;
    const TigerHouseViewData::TakeRewardPanel& chest = *m_Data.Chest;
    const bool all = chest.IsAllRewardsSpawned();
    m_TapLabel->GetNode().SetActive(!all);
    m_TakeButton->SetActive(all);
    Images::GetImage(m_Chest, chest.SpawnedRewardsCount == 0 ? "tiger_chest" : "tiger_chest_open");
    for (int i = 0; i < chest.SpawnedRewardsCount && i < static_cast<int>(chest.rewards.size()); ++i) {
        const NKind reward = chest.rewards[static_cast<std::size_t>(i)];
        // With three rewards out, the ones at i = 0 and i = 1 stand still and the one at i = 2
        // springs, since 2 + 1 == 3.
        const bool flying = i + 1 == chest.SpawnedRewardsCount;
        Node& view = Column(Picture(kRewardSize).Named("Icon").Then([reward](Node& node) {
                         Images::GetImage(Element::Part<Image>(node), reward.kind);
                     }),
                            Text(kNameText.OnOneLine()).Named("Count").Then([reward](Node& node) {
                                Element::Part<Label>(node).SetText(fmt::format("{0}", reward.count));
                            }))
                         .Named(fmt::format("Reward{0}", i + 1))
                         .AddTo(*m_Rewards);
        if (flying) {
            // The newest reward springs out of the chest; the earlier ones stay where they landed.
            view.SetScale({0.2f, 0.2f});
            Tween::Play(view, Motion::ScaleTo(view, {1, 1}, kFlyDuration, Ease::OutBack));
        }
    }
}

// ---- Trading

void TigerHouseDialog::OnItemExchangeButtonClick(int index) {
    const auto& service = TigerHouseService::Instance();
    if (!service || !m_Data.Exchange) return;
    // No event is asked for, because this method refreshes the dialog itself below. The chest is
    // credited without a show, since its rewards are shown later, one tap at a time, and fly off
    // when taken.
    const auto error = service->CompleteSlot(index, false, false);
    if (error == TigerHouseService::CompleteSlotErrorType::NotEnoughResources) {
        // m_Data is edited rather than rebuilt, so the mark lasts until the next rebuild.
        // Redrawing the cards is enough, as nothing was traded.
        for (Item& item : m_Data.Exchange->Items) {
            if (item.Index == index) item.ShowPlusIcon = true;
        }
        // The cards replaced here include the one whose button is being clicked; that works
        // because destroyed children go only at the end of the frame.
        RefreshExchange();
        return;
    }
    // The other refusals, such as an exchange that has run out, are logged and the view is read
    // again, so the dialog comes back in step with the service.
    if (error) Log::Error("unexpected error: {0}", static_cast<int>(*error));
    m_Data = CreateTigerHouseViewData();
    Refresh();
}

void TigerHouseDialog::OnItemExchangeCardClick(int index) {
    if (!m_Data.Exchange) return;
    const auto item = std::ranges::find(m_Data.Exchange->Items, index, &Item::Index);
    if (item == m_Data.Exchange->Items.end() || !item->ShowPlusIcon) return;
    // Copied before Dismiss, so the name no longer depends on m_Data once closing begins.
    const std::string kind = item->Kind;
    Dismiss();
    if (const auto& help = Port<QuestHelpRoute>::Get()) help->CostHelp(kind, true);
}

// ---- The chest

void TigerHouseDialog::OnOpenRewardButtonClick() {
    if (!m_Data.Chest) return;
    // Opening is a matter of this view alone: the service isn't told, and the rewards have already
    // been credited.
    m_Data.IsOpened = true;
    Refresh();
}

void TigerHouseDialog::OnChestClick() {
    if (!m_Data.Chest || !m_Data.IsOpened || m_Data.Chest->IsAllRewardsSpawned()) return;
    // A tap that takes the count from 1 to 2 redraws two rewards, and only the second springs.
    ++m_Data.Chest->SpawnedRewardsCount;
    RefreshChest();
}

void TigerHouseDialog::OnTakeRewardButtonClick() {
    if (m_Data.Chest) {
        // The chest was credited with the last slot; this only shows the rewards flying home.
        if (const auto& fade = FadeAway::Instance()) fade->Resource(m_Data.Chest->rewards);
    }
    // The chest is dropped before the view data is rebuilt, so the rebuild no longer finds it.
    // Dropping it raises no signal, which is why UpdateContext is called here.
    if (const auto& service = TigerHouseService::Instance()) service->ResetCurChestRewards();
    UpdateContext();
}

void TigerHouseDialog::OnAdminAddResourcesClick() {
    // The instance is checked first, so that a missing service and switched-off features give
    // different messages. Both throw before anything is added.
    if (!AdminService::HasInstance()) throw std::runtime_error(kAdminMissing);
    if (!AdminService::FeaturesOn()) throw std::runtime_error(kAdminRefusal);
    const auto& player = Player::Instance();
    if (!player || !m_Data.Exchange) return;
    for (const Item& item : m_Data.Exchange->Items) {
        // Traded and already covered cards are skipped, so the amount is above 0: a card that
        // needs 5 with 2 at hand gets 3.
        if (!item.IsExchanged && !item.IsEnoughCount()) {
            player->AddResources(NKind{item.Kind, item.RequiredCount - item.AvailableCount}, Visualize::Yes);
        }
    }
    UpdateContext();
}

}  // namespace quoffles
