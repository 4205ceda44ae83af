/*
 * Builds and refreshes three panels of the bee dialog: the track of rewards, the day's list and
 * the pass. The panel functions lay out named nodes and keep handles to them; the update functions
 * then fill those handles from the bee service and the player's storage, so a panel must be built
 * before it is updated. For the track, the season's steps are paired into line items, the scroll
 * list hands them to line elements, and a tapped take button goes back up through the dialog to
 * the service. The dialog then rebuilds, so the screen is redrawn from the service's state rather
 * than patched in place.
 */
#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "core/values/kinds.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/purchases/iap_manager.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/bee_garden/bee_dialog.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/admin/admin_fast_forward_panel.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::BeeInterface {
namespace {

using namespace ui;

// Size of one line of the track in each orientation. The panel gives it to the list again on a
// turn.
constexpr ByOrientation<Vec2> kRewardLineSize{{900, 540}, {1560, 480}};

// May be null. Callers test it and leave the panel as it is when there is no service.
BeeService* Bees() {
    return BeeService::Instance().Get();
}

// The player's balance of bee coins, or 0 when there is no player yet, so the track can still be
// drawn.
int BeeCoins() {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(Kinds::kBeeCoins) : 0;
}

constexpr float kRewardSlot = 120;
/// A reward's frame with its amount under it.
constexpr float kCellHeight = kRewardSlot + 48;

/// A reward of the track: its item, and beside it the button that takes it.
Element RewardCell(std::string_view name, bool isPass) {
    // The child names "Prize" and "Take" are looked up in FindParts, so a rename here must be made
    // there too. The fixed height keeps the cell in line with the captions in Template, which use
    // the same constant.
    return Row(BeeRewardElement::PrizeSlot(kRewardSlot).Named("Prize"),
               TextButton("bee_take", isPass ? Hue::Gold : Hue::Green).Named("Take"))
        .Gap(kSmallGap / 2)
        .Align(Spot::kLeft)
        .Height(kCellHeight)
        .Wide()
        .Named(std::string(name));
}

/// A step of the track: the bar of bee coins toward it, its points or a check once reached, its basic
/// reward and under it its pass reward.
Element StepColumn(int step) {
    // The step number goes into the names: step 2 gives "Step2", "Filler2", "Basic2" and "Pass2".
    // FindParts composes the same names to find the parts, so numbering starts at 1 here while its
    // loops count from 0.
    return Column(Bar().Named(fmt::format("Filler{}", step)).Wide(),
                  Layers(Text(kNameText).Named("Points"), Picture("glyph_check", kIconSize).Named("Check")),
                  RewardCell(fmt::format("Basic{}", step), false),
                  RewardCell(fmt::format("Pass{}", step), true))
        .Gap(kSmallGap / 2)
        .Share()
        .Named(fmt::format("Step{}", step));
}

}  // namespace

// ---- The track's line

Element BeeRewardElement::PrizeSlot(float size) {
    // The amount stands under the frame, where a number of any width has room.
    return Column(Slot(size).Named("Frame"), Text(kNoteText.In(kInkLook).OnOneLine()).Named("Amount"))
        .Gap(0)
        .Then([](Node& node) {
            // Attached once the frame and the label exist, because the view is given both parts
            // when it is added.
            node.Add<Views::NKindView>(Element::Part<Image>(Element::Below(node, "Frame")),
                                       Element::Part<Label>(Element::Below(node, "Amount")));
        });
}

Element BeeRewardElement::Template() {
    // The captions share the cells' height and the column's gap, and the spacer takes the room of
    // the bar and points above them, so that each caption stands beside its own row of rewards.
    const Element labels =
        Column(Spacer().Height(90), Text("bee_rewards_basic", kNoteText).Height(kCellHeight),
               Text("bee_rewards_pass", kNoteText).Height(kCellHeight))
            .Gap(kSmallGap / 2)
            .Width(140);
    return ListRow(labels, StepColumn(1), StepColumn(2)).Fill().Then([](Node& node) {
        node.Add<BeeRewardElement>();
    });
}

void BeeRewardElement::Wake() {
    FindParts();
}

// The first label handle marks the work as done. Both Wake and AssignData call this, and a second
// pass would connect the take buttons again, making one tap claim twice.
void BeeRewardElement::FindParts() {
    if (m_PointsLabels[0]) return;
    Node& node = GetNode();
    for (int step = 0; step < 2; ++step) {
        Node& column = Element::Below(node, fmt::format("Step{}", step + 1));
        m_PointsLabels[static_cast<std::size_t>(step)] =
            Element::Part<Label>(Element::Below(column, "Points"));
        m_PointsChecks[static_cast<std::size_t>(step)] = Element::Below(column, "Check");
        // The fill bar belongs to the step's column, and its name holds the step number, so a
        // search from the whole line finds the right one.
        m_Fillers[static_cast<std::size_t>(step)] =
            Element::Below(node, fmt::format("Filler{}", step + 1)).Require<ui::BarView>();
        for (int pass = 0; pass < 2; ++pass) {
            Node& cell = Element::Below(column, fmt::format("{}{}", pass ? "Pass" : "Basic", step + 1));
            // Gives the order basic 1, pass 1, basic 2, pass 2. For the second step's pass reward,
            // 1 * 2 + 1 = 3. AssignData and the click handler below depend on this same order.
            const std::size_t index = static_cast<std::size_t>(step * 2 + pass);
            m_Rewards[index] = Element::Below(cell, "Prize").Require<Views::NKindView>();
            m_TakeButtons[index] = Element::Below(cell, "Take");
            m_Cells[index] = cell;
            // The handler captures only the index and reads the item at the time of the tap. An
            // element that the list has filled with another line therefore claims the reward it
            // shows now, not the one it showed first.
            m_TakeButtons[index]->Require<Button>().evClicked.Connect(*this, [this, index] {
                const BeeRewardItem& item = Data();
                const BeeRewardData& data = index == 0   ? item.basic1
                                            : index == 1 ? item.pass1
                                            : index == 2 ? item.basic2
                                                         : item.pass2;
                // Outside a bee dialog there is no one to take the claim, and the tap does
                // nothing.
                if (auto* dialog = GetNode().FindInParents<BeeDialog>()) dialog->OnRewardClaim(data);
            });
        }
    }
}

// With min 100, max 300 and curr 150 the result is 50 / 200 = 0.25; values outside the range are
// clamped to 0 or 1. An empty or reversed range is handled first, which avoids dividing by zero:
// the bar is then either full or empty.
float BeeRewardElement::CalcFill(int min, int max, int curr) {
    if (max <= min) return curr >= max ? 1.f : 0.f;
    return std::clamp(static_cast<float>(curr - min) / static_cast<float>(max - min), 0.f, 1.f);
}

// The index follows the order of m_Rewards. The take button is shown only while the reward can be
// claimed, so locked and already taken rewards look alike here.
void BeeRewardElement::AssignReward(int index, const BeeRewardData& data) {
    m_Rewards[static_cast<std::size_t>(index)]->SetNKind(data.kind);
    m_TakeButtons[static_cast<std::size_t>(index)]->SetActive(data.canClaim);
}

void BeeRewardElement::AssignData(const BeeRewardItem& item) {
    // Must come first: the list may fill this element before it wakes, when the handles would
    // still be empty.
    FindParts();
    // Stores the item that the take buttons' handlers read on a tap.
    SetData(item);
    AssignReward(0, item.basic1);
    AssignReward(1, item.pass1);
    AssignReward(2, item.basic2);
    AssignReward(3, item.pass2);
    const std::array<int, 2> points = {item.firstRewardCoins, item.secondRewardCoins};
    for (std::size_t step = 0; step < 2; ++step) {
        // Reaching the points exactly counts as reached, which matches the >= used for claiming.
        // The number and the check are never shown together.
        const bool reached = item.playerCoins >= points[step];
        m_PointsLabels[step]->GetNode().SetActive(!reached);
        m_PointsLabels[step]->SetText(std::to_string(points[step]));
        m_PointsChecks[step]->SetActive(reached);
    }
    // The first bar starts at the points where the line above ended, so the bars read as one
    // track. With previous 200, steps at 300 and 400 and 350 coins, the first bar is full and the
    // second is half full.
    m_Fillers[0]->SetFraction(CalcFill(item.previousCoins, item.firstRewardCoins, item.playerCoins));
    m_Fillers[1]->SetFraction(CalcFill(item.firstRewardCoins, item.secondRewardCoins, item.playerCoins));
}

// ---- The rewards panel

std::vector<BeeRewardItem> BeeDialog::BuildRewardItems(const BeeService& bees, int coins) {
    // Steps at 100, 200, 300 and 400 points give two lines: the first starts from 0 and the second
    // from 200. Without a current season the result is empty.
    std::vector<BeeRewardItem> items;
    const Data::BeeSeasonsInfo* season = bees.CurrentSeason();
    if (!season) return items;
    const auto& steps = season->seasonRewards;
    int previous = 0;
    for (std::size_t i = 0; i < steps.size(); i += 2) {
        // A last step with no partner is logged and gets no line; reading steps[i + 1] for it
        // would run past the end.
        if (i + 1 >= steps.size()) {
            Log::Warning("null {0}, {1}={2}, {3}={4}, this={5}", "reward2", "i", i, "rewards", steps.size(),
                         "BeeDialog");
            continue;
        }
        const Data::BeeRewardsInfo& a = steps[i];
        const Data::BeeRewardsInfo& b = steps[i + 1];
        // A reward can be taken once its points are reached and the service has not marked it
        // taken. Taken marks are kept apart for basic and pass rewards, hence the flag passed with
        // the level.
        const auto basic = [&](const Data::BeeRewardsInfo& step) {
            return BeeRewardData{step.baseReward, false, step.level,
                                 coins >= step.beePoints && !bees.IsRewardTaken(false, step.level)};
        };
        // Same conditions as the basic reward, and the pass must also be owned.
        const auto pass = [&](const Data::BeeRewardsInfo& step) {
            return BeeRewardData{
                step.passReward, true, step.level,
                bees.IsPassPurchased() && coins >= step.beePoints && !bees.IsRewardTaken(true, step.level)};
        };
        // Designated initializers must follow the order in which the struct declares its fields,
        // so moving a field there means moving it here.
        items.push_back({.playerCoins = coins,
                         .previousCoins = previous,
                         .firstRewardCoins = a.beePoints,
                         .secondRewardCoins = b.beePoints,
                         .basic1 = basic(a),
                         .basic2 = basic(b),
                         .pass1 = pass(a),
                         .pass2 = pass(b)});
        // Carries this line's end over as the start of the next line's first bar.
        previous = b.beePoints;
    }
    // The test guards front and back, which are undefined on an empty vector. A single line is
    // both first and last and ends up as Last, because that is set second; the scrolling in
    // UpdateRewards relies on the last line having this mark.
    if (!items.empty()) {
        items.front().chainVariant = BeeRewardChainVariant::First;
        items.back().chainVariant = BeeRewardChainVariant::Last;
    }
    return items;
}

const std::vector<BeeRewardItem>& BeeDialog::RewardItems() const {
    return m_RewardsList->Items();
}

Element BeeDialog::RewardsPanel() {
    const Element list = Element("Track", [this](Node& node) {
                             node.Add<ScrollView>(kVertical).AddContent();
                             // The vertical size is only the starting value; the turn handler
                             // below sets the one for the actual orientation.
                             m_RewardsList = node.Add<RewardsList>(ElementTemplate{
                                 BeeRewardElement::Template(), kRewardLineSize.vertical, "Line"});
                             m_RewardsList->SetSpacing({0, kSmallGap});
                         }).Fill();
    const Element ad =
        Row(Text("bee_pass_ad", kNoteText).Wide(),
            TextButton("bee_pass_get", Hue::Gold).Named("GetPass").OnClick(*this, [this] { ShowPassTab(); }))
            .Named("PassAd")
            .Bind(m_PassAdBlock);
    // Hidden from the start; UpdateRewards shows the row only while admin features are on.
    const Element admin = Row(TextButton("bee_admin_add", Hue::Blue)
                                  .Named("AdminAdd")
                                  .OnClick(*this, [this] { OnAdminAddBeeCoins(); }),
                              TextButton("bee_admin_reset", Hue::Blue)
                                  .Named("AdminReset")
                                  .OnClick(*this, [this] { OnAdminResetBeeCoins(); }))
                              .Named("Admin")
                              .Bind(m_AdminButtons)
                              .Hidden();
    return Column(ad, list, admin)
        .Gap(kSmallGap)
        .Named("RewardsPanel")
        .Fill()
        .OnTurn([this](Node&, bool isVertical) {
            // A turn reported while the list handle is empty changes nothing.
            if (m_RewardsList)
                m_RewardsList->SetCellSize(isVertical ? kRewardLineSize.vertical
                                                      : kRewardLineSize.horizontal);
        });
}

// Call with keepPosition false to bring the player's current line into view, or true to leave the
// scroll where it is.
void BeeDialog::UpdateRewards(bool keepPosition) {
    BeeService* bees = Bees();
    if (!bees) return;
    m_PassAdBlock->SetActive(!bees->IsPassPurchased());
    m_AdminButtons->SetActive(AdminService::FeaturesOn());
    const int coins = BeeCoins();
    std::vector<BeeRewardItem> items = BuildRewardItems(*bees, coins);
    m_RewardsList->UpdateItems(std::vector<BeeRewardItem>(items), false);
    if (!keepPosition) {
        m_RewardsList->ScrollToItem([coins](const BeeRewardItem& item) {
            return coins >= item.previousCoins &&
                   (coins < item.secondRewardCoins || item.chainVariant == BeeRewardChainVariant::Last);
        });
    }
    m_RewardsList->ReloadVisibleElements(true);
}

void BeeDialog::OnRewardClaim(const BeeRewardData& reward) {
    // The claim goes before the rebuild, so that the rebuilt track reads the new state. The dialog
    // rebuilds whether or not the claim succeeded.
    if (BeeService* bees = Bees()) bees->ClaimReward(reward.isPass, reward.level);
    Rebuild();
}

void BeeDialog::OnAdminAddBeeCoins() {
    // Tested again although the buttons are hidden without admin features, so a button left on
    // screen after they are turned off does nothing.
    if (!AdminService::FeaturesOn() || !Player::HasInstance()) return;
    Player::Instance()->GetStorage().AddValue(Kinds::kBeeCoins, 100);
    UpdateContext();
}

void BeeDialog::OnAdminResetBeeCoins() {
    if (!AdminService::FeaturesOn() || !Player::HasInstance()) return;
    Player::Instance()->GetStorage().SetValue(Kinds::kBeeCoins, 0);
    // Both the balance and the rewards are reset before the refresh, which reads the two together
    // to decide what can be claimed.
    if (BeeService* bees = Bees()) bees->ResetRewards();
    UpdateContext();
}

// ---- The day's list

Element BeeDialog::ListPanel() {
    return Column(Text("bee_list_about", kNoteText), Bar().Named("ListBar").Wide(),
                  Column().Gap(kSmallGap).Named("Targets").Bind(m_ListItems).Wide(),
                  Row(Text("bee_list_next", kNoteText), Views::Timer().Named("DayTimer")).Gap(kSmallGap),
                  AdminFastForwardPanel::Build())
        .Gap(kGap)
        .Named("ListPanel")
        .Fill()
        .Then([this](Node& node) {
            // The views are fetched here, once the children exist, and UpdateList uses them
            // without further checks.
            m_ListBar = Element::Below(node, "ListBar").Require<ui::BarView>();
            m_DayTimer = Element::Below(node, "DayTimer").Require<Views::TimerView>();
        });
}

void BeeDialog::UpdateList() {
    BeeService* bees = Bees();
    if (!bees) return;
    // The rows are made anew on each update, so the old ones must go first or they would pile up.
    m_ListItems->DestroyChildren();
    for (const Bee::BeeListObject* object : bees->TargetActions()) {
        const bool friendAction = object->IsFriendAction();
        const std::string& kind = object->icon;
        // Only the picture's name gets the prefix: "ga_x" is drawn with "bee_ga_x", while the
        // caption still uses "ga_x" as its key.
        const std::string picture = kind.starts_with("ga_") ? "bee_" + kind : kind;
        Node& row =
            ListRow(Slot(kSlotSize * 0.7f).Named("Picture"),
                    Verbatim(Lang::GetString(friendAction ? kind + "_travel" : kind), kNameText.Left())
                        .Named("Label")
                        .Wide(),
                    Picture("glyph_arrow_right", kIconSize).Named("Travel"),
                    TextButton("bee_list_help", Hue::Blue).Named("Help"))
                .Named(object->name)
                .AddTo(*m_ListItems);
        Images::GetImage(Element::Part<Image>(Element::Below(row, "Picture")), picture);
        Element::Below(row, "Travel").SetActive(friendAction);
        // The row keeps a pointer to the service's object, not a copy, so that object has to stay
        // in place for as long as the row can be tapped.
        Element::Below(row, "Help").Require<Button>().evClicked.Connect(*this, [this, object] {
            OnHelpListItem(*object);
        });
    }
    m_ListBar->SetCaption(fmt::format("{0}/{1}", bees->ListBeeCoins(), bees->ListBeeCoinsLimit()));
    m_ListBar->SetFraction(bees->ListBeeCoinsLimitPercent());
    m_DayTimer->StartTimer(Player::SecondsBeforeNextSession(), true);
}

void BeeDialog::OnHelpListItem(const Bee::BeeListObject& object) {
    const auto& help = Port<QuestHelpRoute>::Get();
    // Checked before the dialog is dismissed: with no help route or no action to offer, the tap
    // leaves the dialog open.
    if (!help || object.drop_actions.empty()) return;
    // Only the first action is used, even when the object lists several.
    const Bee::BeeListAction& action = object.drop_actions.front();
    // Closes the dialog before the help starts. The object and its action are read after this, so
    // neither may belong to the dialog's rows.
    Dismiss();
    if (object.IsFriendAction()) {
        help->RunHelp("ac_go_travel", {});
        return;
    }
    // An action without kinds passes an empty view, since front on an empty list is undefined.
    help->RunHelp(action.action,
                  action.kinds.empty() ? std::string_view() : std::string_view(action.kinds.front()));
}

// ---- The pass

std::string BeeDialog::TidyPrice(std::string price) {
    // The character after the zeros is captured and put back by "$2". "199,00 ₽" becomes "199 ₽",
    // but "1,000" stays whole because a digit follows ",00". Static, so that the pattern is
    // compiled once.
    static const std::regex kZeros(R"((\.|\,)00([^\d+]|$))");
    price = std::regex_replace(price, kZeros, "$2");
    std::string tidy;
    for (std::size_t i = 0; i < price.size(); ++i) {
        // The ruble sign takes three bytes in UTF-8, so three are compared and, on a match,
        // skipped: two here and one by the loop. Other bytes are copied one by one, which leaves
        // other multi-byte characters intact.
        if (price.compare(i, 3, "\u20bd") == 0) {
            tidy += "\u0420";
            i += 2;
        } else {
            tidy += price[i];
        }
    }
    return tidy;
}

Element BeeDialog::PassPanel() {
    // The preview and the offer lie in the same place as layers. ShowPassPreview and
    // HidePassPreview switch both, so that exactly one is visible.
    const Element preview = Column(Text("bee_pass_preview_title", kHeadingText),
                                   Scroll(Grid({3, 6}).Named("PreviewItems").Bind(m_PassPreviewItems)).Fill(),
                                   TextButton("bee_pass_preview_close")
                                       .Named("ClosePreview")
                                       .OnClick(*this, [this] { HidePassPreview(); }))
                                .Named("PassPreview")
                                .Bind(m_PassPreview)
                                .Fill()
                                .Hidden();
    const Element offer =
        Column(
            Text("bee_pass_about"),
            Row(Views::NKindSlot().Named("PassReward1"), Views::NKindSlot().Named("PassReward2")).Gap(kGap),
            Row(Text("bee_pass_ends", kNoteText), Views::Timer().Named("PassTimer")).Gap(kSmallGap),
            TextButton("bee_pass_preview", Hue::Blue)
                .Named("Preview")
                .OnClick(*this, [this] { ShowPassPreview(); }),
            Stack(ButtonOf(Hue::Gold, Picture("gold", kIconSize),
                           Text(kCaptionText).Named("GoldCost").Bind(m_GoldCostLabel))
                      .Named("BuyForGold")
                      .OnClick(*this, [this] { PurchasePassForGold(); }),
                  TextButton(Hue::Green)
                      .Named("BuyInStore")
                      .Bind(m_CurrencyButton)
                      .OnClick(*this, [this] { PurchasePassForCurrency(); }))
                .Gap(kGap))
            .Gap(kGap)
            .Named("PassOffer")
            .Fill();
    return Layers(offer, preview).Named("PassPanel").Fill().Then([this](Node& node) {
        m_PassRewards[0] = Element::Below(node, "PassReward1").Require<Views::NKindView>();
        m_PassRewards[1] = Element::Below(node, "PassReward2").Require<Views::NKindView>();
        m_PassTimer = Element::Below(node, "PassTimer").Require<Views::TimerView>();
        m_PassTimer->SetUseDay(true);
        // Relies on the button's handle having been bound while the offer was built.
        m_CurrencyLabel = Element::Part<Label>(*m_CurrencyButton);
    });
}

void BeeDialog::UpdatePass() {
    // Comes before the early return, so every update goes back to the offer, even when there is no
    // season.
    HidePassPreview();
    BeeService* bees = Bees();
    if (!bees || !bees->CurrentSeason()) return;
    const Data::BeeSeasonsInfo& season = *bees->CurrentSeason();
    for (std::size_t i = 0; i < m_PassRewards.size(); ++i) {
        // The two slots show the pass rewards of the first two steps. A season with fewer steps
        // hides the slot left over instead of reading past the end.
        m_PassRewards[i]->GetNode().SetActive(i < season.seasonRewards.size());
        if (i < season.seasonRewards.size()) m_PassRewards[i]->SetNKind(season.seasonRewards[i].passReward);
    }
    // A season that has already run out gives a negative time, which is raised to 0.
    m_PassTimer->StartTimer(std::max(0.0, bees->SeasonTimeLeft()), true);
    m_GoldCostLabel->SetText(std::to_string(season.goldPrice));
    const bool store = IAPManager::initialized();
    m_CurrencyButton->Require<Button>().SetInteractable(store);
    // The season's own price stands in when the store is ready but has no product data or an empty
    // price string.
    std::string price = season.enPrice;
    if (store) {
        if (const auto data = IAPManager::GetProductMetadata(BeeService::kPassProduct);
            data && !data->localizedPriceString.empty())
            price = TidyPrice(data->localizedPriceString);
    }
    // Until the store is initialized the button is disabled and its caption asks to wait, so the
    // price chosen above is not shown.
    m_CurrencyLabel->SetText(store ? fmt::format("{0} {1}", Lang::GetString("bee_license_buy"), price)
                                   : Lang::GetString("bee_store_waiting"));
}

void BeeDialog::ShowPassPreview() {
    BeeService* bees = Bees();
    if (!bees || !bees->CurrentSeason()) return;
    // Adds up the pass rewards by kind, in order of first appearance. Steps giving 5 of A, 10 of B
    // and 3 of A show as 8 of A and 10 of B. The entries are copies, so the season's own counts
    // stay unchanged.
    std::vector<NKind> sums;
    for (const Data::BeeRewardsInfo& step : bees->CurrentSeason()->seasonRewards) {
        const auto same = std::ranges::find(sums, step.passReward.kind, &NKind::kind);
        if (same == sums.end()) {
            sums.push_back(step.passReward);
        } else {
            same->count += step.passReward.count;
        }
    }
    // Clears the items of an earlier preview, which would otherwise be shown twice.
    m_PassPreviewItems->DestroyChildren();
    for (const NKind& item : sums)
        Views::NKindSlot()
            .Named(item.kind)
            .AddTo(*m_PassPreviewItems)
            .Require<Views::NKindView>()
            .SetNKind(item);
    m_PassPreview->SetActive(true);
    Element::Below(*m_Panels[4], "PassOffer").SetActive(false);
}

// Also called by UpdatePass on every refresh, so it must work when the preview is already hidden.
void BeeDialog::HidePassPreview() {
    m_PassPreview->SetActive(false);
    Element::Below(*m_Panels[4], "PassOffer").SetActive(true);
}

void BeeDialog::PurchasePassForGold() {
    BeeService* bees = Bees();
    // A pass already owned is not bought again, and a refused purchase leaves the dialog as it
    // was.
    if (bees && !bees->IsPassPurchased() && bees->PurchasePassForGold()) {
        // Without this mark BuildDialog could keep the pass tab open; with it the player lands on
        // the rewards, where the pass rewards may now be claimed.
        m_IsResetDialog = true;
        BuildDialog(false, BeeTab::Rewards);
    }
}

void BeeDialog::PurchasePassForCurrency() {
    // The dialog closes before the store purchase starts, so nothing here waits for its outcome.
    Dismiss();
    if (BeeService* bees = Bees()) bees->PurchasePassForCurrency();
}

}  // namespace quoffles::BeeInterface
