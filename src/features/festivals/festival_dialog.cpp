#include "features/festivals/festival_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "economy/admin/admin_resource_list.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/shops/shop_locator.h"
#include "economy/views/amount_views.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/motion.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/festivals/festivals_service.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Festivals {
namespace {

using namespace ui;

constexpr char kCookingCoins[] = "CookingCoins";
constexpr char kCraftingCoins[] = "CraftingCoins";
constexpr char kMascot[] = "coon_joy";
constexpr float kPopupSeconds = 0.25f;
constexpr float kPopupSettleSeconds = 0.1f;

int Held(std::string_view kind) {
    const Handle<Player>& player = Player::Instance();
    return player ? player->GetStorage().GetValue(kind) : 0;
}

bool BuildingFinished(std::string_view kind) {
    const auto& import = ImportLevel::Instance();
    const Board* board = import ? import->GetBoard() : nullptr;
    const Building* building = board ? board->GetBoardObjectOf<Building>(kind) : nullptr;
    return building && building->GetState() == Building::State::FINISHED;
}

/// A picture with a count beside it, as an NKindView.
Element Counter(std::string name) {
    return Plate(Picture().Named("Icon"), Verbatim("0", kNameText).Named("Count"))
        .Named(std::move(name))
        .Then([](Node& node) {
            node.Add<Views::NKindView>(Element::Part<Image>(Element::Below(node, "Icon")),
                                       Element::Part<Label>(Element::Below(node, "Count")));
        });
}

Element RewardItems(std::string name, Handle<Views::NKindPanel>& panel) {
    return Row().Named(std::move(name)).Gap(kSmallGap).Then([&panel](Node& node) {
        panel = node.Add<Views::NKindPanel>(NodeTemplate(Views::NKindSlot()), node);
    });
}

bool IsCooking(FestivalDialog::Tab tab) {
    return tab == FestivalDialog::Tab::CookingOrders || tab == FestivalDialog::Tab::CookingShop;
}

}  // namespace

// ---- An offer of the stall

void FestivalShopDialogElement::Wake() {
    FindParts();
}

void FestivalShopDialogElement::FindParts() {
    if (m_PartsFound) return;
    m_PartsFound = true;
    const OfferCardView view = OfferCardView::Of(GetNode());
    view.button->evClicked.Connect(*this, [this] { m_Dialog.OnFestivalShopElementSelected(*this); });
    // A locked offer leads to what opens it.
    Element::Part<Button>(*view.help).evClicked.Connect(*this, [this] {
        m_Dialog.OnFestivalShopElementSelected(*this);
    });
}

void FestivalShopDialogElement::AssignData(const ItemForSale& item) {
    FindParts();
    SetData(item);
    GetNode().SetName(item.kind);
    const OfferCardView view = OfferCardView::Of(GetNode());
    Images::GetImage(view.icon, item.contents.kind);
    view.name->SetText(Lang::GetString(item.kind));
    view.count->GetNode().SetActive(item.contents.count > 1);
    view.count->SetText(fmt::format("x{0}", item.contents.count));
    // Only decorations and tiles bring comfort; the registry knows no row of most other goods.
    const std::string& goods = item.contents.kind;
    const auto* comfort = Kinds::IsDecor(goods) || Kinds::IsTile(goods)
                              ? dynamic_cast<const Data::IComfort*>(DataRegistry::FindItem(goods))
                              : nullptr;
    view.description->GetNode().SetActive(comfort != nullptr);
    if (comfort)
        view.description->SetText(Lang::GetReplaceString("festival_shop_comfort", "__COMFORT__",
                                                         fmt::format("+{0}", comfort->comfort)));
    view.note->GetNode().SetActive(false);
    std::vector<Requirement> failed;
    const bool met = !item.requirements || Requirement::TestRequirements(*item.requirements, failed);
    view.SetLocked(!met, met ? "" : failed.front().GetDesc());
    view.help->SetActive(!met);
    view.button->SetCaption(Lang::GetString("bt_buy"));
    if (met) view.costs->Show(item.price);
}

// ---- Showing

void FestivalDialog::Open(const ShowFestival& request) {
    m_Kind = request.buildingKind;
    SetHelpKind(request.helpKind);
    if (IsOpen()) {
        UpdateContext();
        return;
    }
    Show();
}

Festival* FestivalDialog::FestivalOf(const std::string& kind) const {
    const auto& service = FestivalsService::Instance();
    return service ? service->GetFestival(kind) : nullptr;
}

Festival* FestivalDialog::ShownFestival() const {
    return FestivalOf(m_Kind);
}

bool FestivalDialog::ShowsShop() const {
    return m_ShopPanel && m_ShopPanel->IsActiveSelf();
}

void FestivalDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (const auto& [key, sprite] : {std::pair{"festival_tab_cooking", "bl_cooking_festival"},
                                      std::pair{"festival_tab_shop", "cookingcoins"},
                                      std::pair{"festival_tab_crafting", "bl_crafting_festival"},
                                      std::pair{"festival_tab_shop", "craftingcoins"}})
        tabs.push_back(ui::Tab(key, sprite));
    const Element header = Row(Tabs(tabs).Named("Tabs").Bind(m_Tabs).Wide(),
                               Column(Counter("CookingCoins").Bind(m_CookingCoins),
                                      Counter("CraftingCoins").Bind(m_CraftingCoins))
                                   .Gap(kSmallGap))
                               .Gap(kGap)
                               .Wide();

    const Element idle =
        Column(Text(kBodyText).Named("StartText").Bind(m_StartText),
               ButtonOf(Hue::Green,
                        Text("bt_start_festival", kCaptionText).Named("StartLabel").Bind(m_StartLabel),
                        Row(Picture().Named("Icon"), Verbatim("0", kCaptionText).Named("Count"))
                            .Named("StartPrice")
                            .Gap(kSmallGap)
                            .Then([this](Node& node) {
                                m_StartPrice = node.Add<Views::NKindView>(
                                    Element::Part<Image>(Element::Below(node, "Icon")),
                                    Element::Part<Label>(Element::Below(node, "Count")));
                            }))
                   .Named("BeginPreparations")
                   .OnClick(*this, [this] { OnBeginPreparationsButtonClick(); }))
            .Named("Idle")
            .Gap(kGap)
            .Wide()
            .Bind(m_IdlePanel)
            .Hidden();

    const Element celebrating =
        Column(Text("festival_celebrating", kHeadingText), Text("festival_celebrating_desc", kBodyText),
               Views::Timer().Named("CelebrationTimer").Bind(m_CelebrationTimer))
            .Named("Celebrating")
            .Gap(kGap)
            .Wide()
            .Bind(m_CelebratingPanel)
            .Hidden();

    const Element rewarding =
        Column(Text("festival_rewarding", kHeadingText), Text("festival_rewarding_desc"),
               RewardItems("RewardingItems", m_RewardingItems),
               TextButton("bt_festival_gift_box")
                   .Named("OpenRewardBox")
                   .OnClick(*this, [this] { OnOpenRewardBoxButtonClick(); }))
            .Named("Rewarding")
            .Gap(kGap)
            .Wide()
            .Bind(m_RewardingPanel)
            .Hidden();

    const Element status = Row(Text(kNameText).Named("CompletedOrders").Bind(m_CompletedOrdersLabel).Wide(),
                               Views::Timer().Named("FestivalTimer").Bind(m_FestivalTimer),
                               IconButton("glyph_info")
                                   .Named("ShowReward")
                                   .OnClick(*this, [this] { OnShowFestivalRewardButtonClick(); }))
                               .Gap(kGap)
                               .Wide();
    const Element cards = BetweenArrows(*this, Row().Named("Cards").Gap(kSmallGap).Bind(m_CardsContainer),
                                        [this](int step) { ChangeOrderCard(step); });
    // Two rows of two upright, one row of four on its side.
    const Element goods = Grid({2, 4}).Named("Goods").Gap(kSmallGap).Then([this](Node& node) {
        m_OrderItems = node.Add<CostPanel>(
            [this](Views::NKindAvailabilityView& view) { OnItemHelpRequired(view.GetKind()); });
    });
    const Element details =
        Tile(Column(Text(kHeadingText).Named("OrderName").Bind(m_OrderName),
                    Stack(Column(Text("festival_order_goods", kNoteText), goods).Gap(kSmallGap).Wide(),
                          Column(Text("festival_order_reward", kNoteText),
                                 // The button beside the reward, so that it stays in view on its side.
                                 Row(RewardItems("OrderReward", m_OrderReward),
                                     Column(TextButton("bt_send_order")
                                                .Named("Send")
                                                .OnClick(*this, [this] { OnSendOrderButtonClick(); }),
                                            // For admins: the goods of the selected order.
                                            AdminAddResourceList::Button())
                                         .Gap(kSmallGap))
                                     .Gap(kGap))
                              .Gap(kGap)
                              .Wide())
                        .Gap(kGap)
                        .Wide())
                 .Gap(kGap)
                 .Wide())
            .Wide();
    // On its side the status stands beside the cards, so that the order and its button stay in view.
    const Element orders = Column(Stack(status, cards).Gap(kGap).Wide(), details)
                               .Named("Orders")
                               .Gap(kGap)
                               .Wide()
                               .Bind(m_OrdersPanel)
                               .Hidden();

    const Element festivalSide =
        Stack(Portrait(kMascot, {kPortraitSize, kHeroSize}).Named("Mascot").Bind(m_Mascot),
              Layers(idle, celebrating, rewarding, orders).Wide())
            .Named("FestivalSide")
            .Gap(kGap)
            .Wide()
            .Bind(m_FestivalSide);

    const Element shop =
        Layers(OfferList("Offers",
                         [this](Node& node) {
                             const ElementTemplate element{OfferCard().Then([this](Node& offer) {
                                                               offer.Add<FestivalShopDialogElement>(*this);
                                                           }),
                                                           kOfferCardSize, "Offer"};
                             m_ShopList = node.Add<ScrollPanelVertical<ItemForSale>>(element);
                         }),
               LearnArrow().Bind(m_LearnArrow))
            .Named("Shop")
            .Fill()
            .Bind(m_ShopPanel)
            .Hidden();

    const Element rewardPopup = Plate(Column(Text("festival_reward_title", kHeadingText),
                                             RewardItems("PopupItems", m_RewardPopupItems),
                                             Views::Timer().Named("PopupTimer").Bind(m_RewardPopupTimer),
                                             TextButton("bt_cool")
                                                 .Named("HideReward")
                                                 .OnClick(*this, [this] { OnHideFestivalRewardPopup(); }))
                                          .Gap(kGap))
                                    .Named("RewardPopup")
                                    .Bind(m_RewardPopup)
                                    .Hidden();
    const Element successPopup = Plate(Column(Text("festival_purchase_done", kHeadingText),
                                              Views::PurchaseRow().Bind(m_SuccessPurchase))
                                           .Gap(kGap))
                                     .Named("SuccessPopup")
                                     .Bind(m_SuccessPopup)
                                     .Hidden();

    m_Card = card;
    card.Title("festival_title")
        .Body(Layers(Column(header, Layers(Scroll(festivalSide).Fill(), shop).Fill()).Gap(kGap).Fill(),
                     rewardPopup, successPopup)
                  .Fill());
    m_Tabs->evSelected.Connect(*this, [this](int index) { OnTabSwitch(static_cast<Tab>(index)); });
    m_ShopList->evItemDidBecomeVisible.Connect(
        *this, [this](const ItemForSale& item, IBaseElement<ItemForSale>& element) {
            if (auto* offer = dynamic_cast<FestivalShopDialogElement*>(&element))
                PointAtHelpOffer(item, *offer);
        });
    m_ShopList->evItemDidBecomeInvisible.Connect(*this, [this](const ItemForSale& item) {
        if (!m_ArrowKind.empty() && item.kind == m_ArrowKind) m_LearnArrow->Hide();
    });
}

void FestivalDialog::UpdateContext() {
    if (!ShownFestival()) {
        Dismiss();
        return;
    }
    try {
        m_FestivalShop = ShopLocator::HasInstance() ? &ShopLocator::Instance()->FindShop(m_Kind) : nullptr;
    } catch (const std::out_of_range&) {
        m_FestivalShop = nullptr;
    }
    // A turn of the screen or a change of the festival keeps the side that is shown; a showing, or help
    // that names an offer, chooses it.
    const bool stayOnShop = m_HandlersInstalled && ShowsShop();
    if (!m_HandlersInstalled) {
        m_HandlersInstalled = true;
        if (const auto& service = FestivalsService::Instance())
            m_FestivalListener = service->evFestivalChanged.Connect(
                *this, [this](Festival& festival) { OnFestivalChanged(festival); });
        if (const Handle<Player>& player = Player::Instance()) {
            m_StorageListener = player->GetStorage().evValueChanged.Connect(
                *this, [this](std::string_view kind, int, int) { OnStorageValueChanged(kind); });
        }
    }
    if (ProductionDialog::HelpKind().empty() && !stayOnShop) {
        SwitchToFestivalSide();
    } else {
        SwitchToShopSide();
    }
    UpdateCoins();
    UpdateTabs();
}

void FestivalDialog::DialogWillClose(bool dismissed) {
    m_FestivalListener.Disconnect();
    m_StorageListener.Disconnect();
    m_HandlersInstalled = false;
    m_PopupSequence.Kill();
    m_SuccessSequence.Kill();
    ProductionDialog::DialogWillClose(dismissed);
}

void FestivalDialog::DialogDidClose(bool dismissed) {
    m_ArrowKind.clear();
    if (m_LearnArrow) m_LearnArrow->Hide();
    if (m_RewardPopup) m_RewardPopup->SetActive(false);
    if (m_SuccessPopup) m_SuccessPopup->SetActive(false);
    ProductionDialog::DialogDidClose(dismissed);
}

// ---- Tabs and counters

void FestivalDialog::UpdateCoins() {
    m_CookingCoins->SetNKind({kCookingCoins, Held(kCookingCoins)});
    m_CraftingCoins->SetNKind({kCraftingCoins, Held(kCraftingCoins)});
}

void FestivalDialog::UpdateTabs() {
    m_ToggleEventsEnabled = false;
    const bool cooking = BuildingFinished(FestivalsService::COOKING_FESTIVAL);
    const bool crafting = BuildingFinished(FestivalsService::CRAFTING_FESTIVAL);
    m_Tabs->At(static_cast<int>(Tab::CookingOrders)).GetNode().SetActive(cooking);
    m_Tabs->At(static_cast<int>(Tab::CookingShop)).GetNode().SetActive(cooking);
    m_Tabs->At(static_cast<int>(Tab::CraftingOrders)).GetNode().SetActive(crafting);
    m_Tabs->At(static_cast<int>(Tab::CraftingShop)).GetNode().SetActive(crafting);
    const bool cookingShown = m_Kind == FestivalsService::COOKING_FESTIVAL;
    const Tab tab = cookingShown ? (ShowsShop() ? Tab::CookingShop : Tab::CookingOrders)
                                 : (ShowsShop() ? Tab::CraftingShop : Tab::CraftingOrders);
    m_Tabs->Select(static_cast<int>(tab));
    m_ToggleEventsEnabled = true;
}

void FestivalDialog::OnTabSwitch(Tab tab) {
    if (!m_ToggleEventsEnabled) return;
    const std::string kind =
        IsCooking(tab) ? FestivalsService::COOKING_FESTIVAL : FestivalsService::CRAFTING_FESTIVAL;
    if (kind != m_Kind) {
        m_Kind = kind;
        try {
            m_FestivalShop =
                ShopLocator::HasInstance() ? &ShopLocator::Instance()->FindShop(m_Kind) : nullptr;
        } catch (const std::out_of_range&) {
            m_FestivalShop = nullptr;
        }
    }
    if (tab == Tab::CookingShop || tab == Tab::CraftingShop) {
        SwitchToShopSide();
    } else {
        SwitchToFestivalSide();
    }
}

// ---- The festival side

void FestivalDialog::HidePanels() {
    m_IdlePanel->SetActive(false);
    m_CelebratingPanel->SetActive(false);
    m_RewardingPanel->SetActive(false);
    m_OrdersPanel->SetActive(false);
    m_RewardPopup->SetActive(false);
}

void FestivalDialog::PlaceMascot(bool forOrders) {
    // The board of orders needs all the room that the mascot would take.
    m_Mascot->SetActive(!forOrders);
}

void FestivalDialog::SwitchToFestivalSide() {
    Festival* festival = ShownFestival();
    m_ShopPanel->SetActive(false);
    m_FestivalSide->SetActive(true);
    HidePanels();
    if (!festival) return;
    m_Card->SetTitle(Lang::GetString(festival->kind()));
    const int now = FestivalNow();
    switch (festival->GetState()) {
        case Festival::State::CELEBRATION:
            m_CelebratingPanel->SetActive(true);
            PlaceMascot(false);
            m_CelebrationTimer->StartTimer(festival->celebrationTimeLeft(now), true);
            break;
        case Festival::State::REWARDING:
            m_RewardingPanel->SetActive(true);
            PlaceMascot(false);
            m_RewardingItems->Set(festival->reward());
            break;
        case Festival::State::PREPARATION:
            m_OrdersPanel->SetActive(true);
            PlaceMascot(true);
            UpdateOrders();
            break;
        case Festival::State::IDLE:
            ShowIdle(*festival);
            break;
    }
}

void FestivalDialog::ShowIdle(const Festival& festival) {
    m_IdlePanel->SetActive(true);
    PlaceMascot(false);
    m_StartText->SetText(Lang::GetString(
        festival.kind() == FestivalsService::CRAFTING_FESTIVAL ? "craft_festival_start" : "festival_start"));
    const NKind price = festival.StartPrice();
    const bool free = price.count == 0;
    m_StartLabel->GetNode().SetActive(free);
    m_StartPrice->GetNode().SetActive(!free);
    if (!free) m_StartPrice->SetNKind(price);
}

void FestivalDialog::OnBeginPreparationsButtonClick() {
    Festival* festival = ShownFestival();
    const auto& service = FestivalsService::Instance();
    if (!festival || !service || !festival->isIdle()) return;
    // The dialog follows through the festival's change.
    service->StartPreparations(*festival);
}

void FestivalDialog::OnOpenRewardBoxButtonClick() {
    Festival* festival = ShownFestival();
    Board* board = ImportLevel::Instance() ? ImportLevel::Instance()->GetBoard() : nullptr;
    BoardObject* box = festival && festival->isRewarding() && board
                           ? board->GetBoardObjectById(festival->giftBoxId())
                           : nullptr;
    Dismiss();
    if (box && QuestHelp::HasInstance()) QuestHelp::Instance()->ToHelpObject(*box);
}

void FestivalDialog::OnItemHelpRequired(const std::string& kind) {
    Dismiss();
    if (kind.empty()) return;
    if (const auto& help = Port<QuestHelpRoute>::Get())
        help->RunHelp(Kinds::IsFruit(kind) ? "ac_get_fruit" : "ac_get_rare", kind);
}

void FestivalDialog::OnFestivalChanged(Festival& festival) {
    if (festival.kind() != m_Kind) return;
    UpdateContext();
}

void FestivalDialog::OnStorageValueChanged(std::string_view kind) {
    if (kind == kCookingCoins || kind == kCraftingCoins) UpdateCoins();
    if (m_OrdersPanel->IsActiveSelf()) UpdateOrders(false);
}

// ---- The reward popup

void FestivalDialog::OnShowFestivalRewardButtonClick() {
    Festival* festival = ShownFestival();
    if (!festival || m_RewardPopup->IsActiveSelf()) return;
    m_PopupSequence.Kill();
    Node& popup = *m_RewardPopup;
    popup.SetActive(true);
    m_RewardPopupItems->Set(festival->reward());
    m_RewardPopupTimer->StartTimer(festival->preparationTimeLeft(FestivalNow()), true);
    popup.SetScale({0, 0});
    m_PopupSequence =
        Tween::Play(popup, Motion::Sequence({Motion::ScaleTo(popup, {1.05f, 1.05f}, kPopupSeconds),
                                             Motion::ScaleTo(popup, {1, 1}, kPopupSettleSeconds)}));
}

void FestivalDialog::OnHideFestivalRewardPopup() {
    m_PopupSequence.Kill();
    Node& popup = *m_RewardPopup;
    m_PopupSequence = Tween::Play(popup, Motion::Sequence({Motion::ScaleTo(popup, {0, 0}, kPopupSeconds),
                                                           Motion::Call([popup = m_RewardPopup] {
                                                               if (popup) popup->SetActive(false);
                                                           })}));
}

// ---- Admin

std::vector<NKind> FestivalDialog::AdminGetResourceList(const Node*) {
    const Order* order = SelectedOrder();
    return order ? order->items() : std::vector<NKind>{};
}

void FestivalDialog::AdminForceUpdateInterface() {
    if (const Order* order = SelectedOrder()) ShowOrderDetails(*order);
}

}  // namespace quoffles::Festivals
