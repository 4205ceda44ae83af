/*
 * Shows the newcomer bonuses as rows of levels with one cell for each pack, lets the player take
 * them and starts the purchase of paid packs. BuildCard lays out tabs and rows from the data
 * tables and names each node by its level or pack. BuildData then takes a snapshot of the service
 * and the player's level, and Refresh finds the nodes by those names and writes the snapshot into
 * them. A tap on a cell goes up to the dialog, which takes the bonus through the service and
 * refreshes; a successful purchase comes in through OnPurchaseSucceed. Unless a bonus has just
 * been tapped, a refresh also scrolls to the highest level reached.
 */
#include "features/newcomer_bonuses/newbies_bonuses_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/iap_utils.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kCellPicture = kSlotSize;
constexpr float kLevelWidth = 110;
constexpr float kReachedLevelScale = 1.25f;
constexpr float kTakenIconAlpha = 0.5f;
constexpr float kUnreachedAlpha = 0.5f;
constexpr Color kCanTakeBgColor = Color::Hex(0xffdf6e);
constexpr Color kGlowColor = Color::Hex(0xffd75e);

// The key by which Refresh finds the cell that MakeRow has made; level 5 of pack 2 gives
// "Bonus5_2". Both sides must build it here.
std::string CellName(int level, int pack) {
    return fmt::format("Bonus{0}_{1}", level, pack);
}

/// One bonus of a row: its picture and count, a lock while its pack is closed, a mark once taken, and a glow
/// while it can be taken.
class NewbiesBonusCell final : public Component {
public:
    static Element Make(int level, int pack) {
        return Tappable(Layers(Slot(kCellPicture).Named("Icon"))
                            .Corner(Spot::kTopLeft, Picture("fx_star", kIconSize).Named("Glow").Hidden())
                            .Corner(Spot::kTopLeft,
                                    Picture("glyph_check", kIconSize * 0.75f).Named("Mark").Hidden())
                            .Corner(Spot::kTopRight,
                                    Picture("glyph_lock", kIconSize * 0.75f).Named("Lock").Hidden()))
            .Named(CellName(level, pack))
            .Share()
            .Then([](Node& node) { node.Add<NewbiesBonusCell>(); });
    }

    // Draws the whole state anew from `data`, so it may be called any number of times and in any
    // order of states.
    void Refresh(const NewbiesBonusesDialog::BonusData& data) {
        // Kept for the tap, which hands the dialog the state that the player sees.
        m_Data = data;
        Images::GetImage(m_Icon, data.Kind);
        m_Icon->SetAlpha(data.IsTaken ? kTakenIconAlpha : 1);
        m_Count->SetText(fmt::format("x{0}", data.Count));
        m_Glow->SetActive(data.CanTake());
        m_Frame->SetColor(data.CanTake() ? kCanTakeBgColor : Color::White());
        m_Lock->SetActive(data.IsLocked);
        m_Mark->SetActive(data.IsTaken);
        // A bonus out of reach is faded; a locked one in reach shows itself in full, with its lock.
        if (!data.IsReached && !data.IsTaken) m_Icon->SetAlpha(kUnreachedAlpha);
        m_Count->SetLook(data.IsReached ? kInkLook : kFadedLook);
    }

    const NewbiesBonusesDialog::BonusData& BonusData() const { return m_Data; }

private:
    void Wake() override {
        Node& node = GetNode();
        m_Icon = Element::Part<Image>(Element::Below(node, "Icon"));
        m_Count = Element::Below(node, "Count").Require<Label>();
        m_Glow = Element::Below(node, "Glow");
        Element::Part<Image>(*m_Glow).SetColor(kGlowColor);
        m_Frame = Element::Below(node, "Icon").Require<Backdrop>();
        m_Lock = Element::Below(node, "Lock");
        m_Mark = Element::Below(node, "Mark");
        // The cell takes nothing by itself. It looks for the dialog among its parents at the time
        // of the tap, and outside of one the tap does nothing.
        node.Require<Button>().evClicked.Connect(*this, [this] {
            if (auto* dialog = GetNode().FindInParents<NewbiesBonusesDialog>())
                dialog->OnBonusClicked(m_Data);
        });
    }

    NewbiesBonusesDialog::BonusData m_Data;
    Handle<Image> m_Icon;
    Handle<Label> m_Count;
    Handle<Node> m_Glow;
    Handle<Backdrop> m_Frame;
    Handle<Node> m_Lock;
    Handle<Node> m_Mark;
};

/// A row: its level at the left, and one bonus of each pack.
Element MakeRow(int level) {
    std::vector<Element> cells;
    // Packs are numbered from 1, here as in the service; only the arrays in BuildData are indexed
    // from 0.
    for (int pack = 1; pack <= NewbiesBonusesService::PackCount; ++pack)
        cells.push_back(NewbiesBonusCell::Make(level, pack));
    return ListRow(Layers(Verbatim(std::to_string(level), kHeadingText.OnOneLine()).Named("Level"))
                       .Named("LevelPanel")
                       .Width(kLevelWidth),
                   Row().Holding(std::move(cells)).Gap(kSmallGap).Wide())
        .Named(fmt::format("Row{0}", level));
}

/// A pack's head: its name, and whether it is free, bought or for sale.
Element MakeTab(NewbiesBonusesDialog& dialog, int pack) {
    // The label and the buy button both start hidden, and Refresh shows one of the two. The button
    // is named by its pack, which is how Refresh finds it.
    return Tile(Text(fmt::format("newbies_pack_{0}", pack), kNameText.OnOneLine()),
                Text(kNoteText.OnOneLine()).Named("Label").Hidden(),
                TextButton(Hue::Gold)
                    .Named(fmt::format("Buy{0}", pack))
                    .Hidden()
                    .OnClick(dialog, [&dialog, pack] { dialog.OnBuyClicked(pack); }))
        .Named(fmt::format("Pack{0}", pack))
        .Share();
}

}  // namespace

// ---- Data

NewbiesBonusesDialog::ViewData NewbiesBonusesDialog::BuildData() {
    // Reads only and leaves the view alone. Without the service the result is empty, with no tabs,
    // no rows and no remaining time, and Refresh then shows the description in place of the timer.
    ViewData data;
    const auto& service = NewbiesBonusesService::Instance();
    if (!service) return data;
    // The packs are read before the rows, because each bonus needs to know whether its pack is
    // locked and which levels of it are taken.
    std::array<NewbiesBonusesService::PackSD, NewbiesBonusesService::PackCount> packs;
    std::array<bool, NewbiesBonusesService::PackCount> locked{};
    for (int number = 1; number <= NewbiesBonusesService::PackCount; ++number) {
        const NewbiesBonusesService::PackSD pack = service->GetPack(number);
        const quoffles::Data::NewbiesBonusesPaidPack* paid = service->PaidPacks().FindItem(number);
        PackTabData tab{.PackNumber = number, .IsPurchased = pack.isPurchased};
        if (paid) tab.Price = IAPUtils::GetLocalizedPrice(paid->iapProductId, {"$0", Decimal{}}).text;
        // A pack without a row among the paid ones is never locked. If pack 2 is a paid one and
        // not yet bought, locked[1] is true and the bonuses of that pack show a lock on every
        // level.
        locked[number - 1] = paid && !pack.isPurchased;
        packs[number - 1] = pack;
        data.PackTabs.push_back(std::move(tab));
    }
    const auto& player = Player::Instance();
    // Without a player the level counts as 0, so rows for level 1 and above show as not reached.
    const int level = player ? player->Level() : 0;
    const auto rows = service->Items().Items();
    // Goes through the table backwards, as BuildCard does, so the last row comes first.
    // CenterHighestReached takes the first reached item for the highest, which holds only while
    // the table's levels rise.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        ItemData item{.Level = row->userLevel, .IsLevelReached = level >= row->userLevel};
        for (int number = 1; number <= NewbiesBonusesService::PackCount; ++number) {
            // Each row of the table needs a bonus for every pack number from 1 to PackCount.
            const NKind& bonus = *row->PackItem(number);
            item.Bonuses.push_back({.PackNumber = number,
                                    .BonusLevel = row->userLevel,
                                    .Kind = bonus.kind,
                                    .Count = bonus.count,
                                    .IsReached = item.IsLevelReached,
                                    .IsTaken = packs[number - 1].IsTaken(row->userLevel),
                                    .IsLocked = locked[number - 1]});
        }
        data.Items.push_back(std::move(item));
    }
    data.RemainingTime = service->CalcRemainingTime().RemainingTime;
    return data;
}

// ---- Showing

void NewbiesBonusesDialog::Open(const ShowNewbiesBonusesDialog& request) {
    // Set before Show, because DialogDidShow reports it.
    m_ShowReason = request.reason;
    Show();
}

// An open dialog is only redrawn, so no further event is sent for it. A closed one is shown, with
// the purchase as the reason in its event.
void NewbiesBonusesDialog::OnPurchaseSucceed(int packNumber) {
    Log::Info("on pur ok, pack={0}, this={1}", packNumber, ToString());
    m_ShowReason = "autoOkIAP";
    if (IsOpen()) {
        UpdateContext();
    } else {
        Show();
    }
}

void NewbiesBonusesDialog::DialogDidShow() {
    SwipePanelDialog::DialogDidShow();
    if (const auto& service = NewbiesBonusesService::Instance()) service->SetWasDialogShown(true);
    // Empty means that the dialog was shown without a reason. DialogDidClose clears the text, so
    // the reason of one showing does not carry over to the next.
    if (m_ShowReason.empty()) m_ShowReason = "default";
    Corvane::SendEvent("NewbiesBonusesDialogShown", AnalyticsValues{{"ShowReason", m_ShowReason}}, false);
    Log::Info("NewbiesBonusesDialogShown, args=[ShowReason:{0}]", m_ShowReason);
}

void NewbiesBonusesDialog::DialogDidClose(bool dismissed) {
    m_ShowReason.clear();
    m_Purchase.Cancel();
    SwipePanelDialog::DialogDidClose(dismissed);
}

// The purchase routine is cancelled here as well as on closing, so it does not run on in a
// disabled dialog.
void NewbiesBonusesDialog::OnDisable() {
    m_Purchase.Cancel();
    SwipePanelDialog::OnDisable();
}

// ---- The view

void NewbiesBonusesDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (int pack = 1; pack <= NewbiesBonusesService::PackCount; ++pack) tabs.push_back(MakeTab(*this, pack));
    std::vector<Element> rows;
    // Without the table the card is built with no rows. The rows hold only their level at first;
    // Refresh fills in the bonuses.
    if (const auto* items = DataRegistry::Find<quoffles::Data::NewbiesBonusesItems>()) {
        const auto all = items->Items();
        for (auto row = all.rbegin(); row != all.rend(); ++row) rows.push_back(MakeRow(row->userLevel));
    }
    card.Title("newbies_bonuses_title")
        .Body(
            Column(Row().Holding(std::move(tabs)).Gap(kSmallGap).Named("PackTabs").Bind(m_PackTabs).Wide(),
                   Layers(Plate(Text("newbies_bonuses_ends_in", kNameText.OnOneLine()),
                                Views::Timer().Bind(m_Timer))
                              .Named("TimerPanel")
                              .Bind(m_TimerPanel)
                              .Hidden(),
                          Text("newbies_bonuses_desc", kNoteText).Named("Desc").Bind(m_Description).Wide()),
                   Bar().Named("Progress").Bind(m_Progress),
                   Scroll(Column().Holding(std::move(rows)).Gap(kSmallGap).Named("Rows").Bind(m_Rows).Wide())
                       .Bind(m_Scroll)
                       .Fill())
                .Gap(kSmallGap));
}

void NewbiesBonusesDialog::UpdateContext() {
    m_Purchase.Cancel();
    const ViewData data = BuildData();
    Refresh(data);
}

void NewbiesBonusesDialog::Refresh(const ViewData& data) {
    // The timer and the description lie in the same place, so exactly one of them is shown: the
    // timer while there is a remaining time, else the description.
    m_TimerPanel->SetActive(data.RemainingTime.has_value());
    // A time that has already run out starts the count at 0, not below.
    if (data.RemainingTime) m_Timer->StartTimer(std::max(0.0, *data.RemainingTime), true);
    m_Description->SetActive(!data.RemainingTime);

    for (const PackTabData& tab : data.PackTabs) {
        Node& node = Element::Below(*m_PackTabs, fmt::format("Pack{0}", tab.PackNumber));
        Node& label = Element::Below(node, "Label");
        Node& buy = Element::Below(node, fmt::format("Buy{0}", tab.PackNumber));
        // A free or bought pack gets its label and any other its buy button with the price, never
        // both.
        const bool labelled = tab.IsFree() || tab.IsPurchased;
        label.SetActive(labelled);
        if (labelled)
            Element::Part<Label>(label).SetText(
                Lang::GetString(tab.IsFree() ? "label_free" : "label_available"));
        buy.SetActive(!labelled);
        // The store's text is shown as it stands, never read as markup.
        if (!labelled) Element::Part<ButtonView>(buy).SetCaption(EscapeMarkup(tab.Price));
    }

    // Counts the reached levels that have a row, against all items: 4 reached of 10 read "4/10". A
    // level whose row is not found is logged and skipped, yet still counts in the total.
    int reached = 0;
    for (const ItemData& item : data.Items) {
        Node* row = Element::FindBelow(*m_Rows, fmt::format("Row{0}", item.Level));
        if (!row) {
            Log::Error("null elemView, level:{0}, this={1}", item.Level, ToString());
            continue;
        }
        if (item.IsLevelReached) ++reached;
        Node& level = Element::Below(*row, "LevelPanel");
        level.SetScale(Vec2(item.IsLevelReached ? kReachedLevelScale : 1.0f));
        Element::Part<Label>(level).SetLook(item.IsLevelReached ? kGreenLook : kFadedLook);
        for (const BonusData& bonus : item.Bonuses) {
            // Looked up within its row. A cell that is not found is logged and passed over, and
            // the others of the row are still refreshed.
            Node* cell = Element::FindBelow(*row, CellName(bonus.BonusLevel, bonus.PackNumber));
            if (!cell) {
                Log::Error("null elemView, i={0}, debugStr:'level:{1}, this={2}'", bonus.PackNumber - 1,
                           item.Level, ToString());
                continue;
            }
            cell->Require<NewbiesBonusCell>().Refresh(bonus);
        }
    }
    m_Progress->SetProgress(reached, static_cast<int>(data.Items.size()));
    m_Progress->SetCaption(
        fmt::format("{0} {1}/{2}", Lang::GetString("newbies_bonuses_progress"), reached, data.Items.size()));

    // The flag holds for one refresh and is cleared as it is read. It keeps the list where the
    // player has just tapped, while the next refresh centres again.
    if (std::exchange(m_KeepScrollPositionOnce, false)) return;
    // Once the turned or refilled list has been laid out.
    m_Centering.Cancel();
    m_Centering = StartRoutine(CenterNextFrame());
}

// The snapshot given to Refresh lives no longer than its caller, so this routine does not hold on
// to it over the wait but builds a new one for the frame in which it scrolls.
Routine NewbiesBonusesDialog::CenterNextFrame() {
    co_await Frames(1);
    CenterHighestReached(BuildData());
}

void NewbiesBonusesDialog::CenterHighestReached(const ViewData& data) {
    // The items run from the highest level down, so the first reached one is the highest: with
    // levels 10, 5 and 1 and a player at level 7 it is 5. When none is reached the list stays
    // where it is.
    const auto highest = std::ranges::find_if(data.Items, &ItemData::IsLevelReached);
    if (highest == data.Items.end()) return;
    Node* row = Element::FindBelow(*m_Rows, fmt::format("Row{0}", highest->Level));
    if (!row) return;
    // Measured from the top, where the layout is fresh.
    m_Scroll->SetNormalizedPosition(Spot::kTopLeft);
    const Rect view = m_Scroll->Viewport().WorldRect();
    const Rect content = m_Scroll->Content().WorldRect();
    const Rect child = row->Require<Box>().WorldRect();
    // How far the content can move. If it fits into the view there is nothing to scroll, and the
    // return also keeps the division below from a zero range.
    const float range = content.Height() - view.Height();
    if (range <= 0) return;
    // World y grows upwards, so the distance is taken down from the content's top edge. With
    // content 1000 high, a view of 400 and a row centred 700 below the top, the offset is 700 -
    // 200 = 500 of a range of 600, which gives position 1 - 500/600, about 0.17. A row centred at
    // 100 is clamped to offset 0, the very top.
    const float fromTop = content.max.y - child.Center().y;
    const float offset = std::clamp(fromTop - view.Height() * 0.5f, 0.0f, range);
    m_Scroll->SetNormalizedPosition({0, 1 - offset / range});
}

// ---- Taps

void NewbiesBonusesDialog::OnBonusClicked(const BonusData& bonus) {
    // Cells pass on every tap, so bonuses that are locked, taken or not reached are turned away
    // here.
    if (!bonus.CanTake()) return;
    const auto& service = NewbiesBonusesService::Instance();
    if (!service) return;
    service->TakePackBonus(bonus.PackNumber, bonus.BonusLevel);
    // Has to be set before UpdateContext, whose Refresh uses it up. The refresh reads the service
    // again, so the cell shows the state that the service holds after the call.
    m_KeepScrollPositionOnce = true;
    UpdateContext();
}

// The product is looked up in the table at the time of the tap. A pack without a paid row has
// nothing to buy, so it is logged and no purchase starts.
void NewbiesBonusesDialog::OnBuyClicked(int packNumber) {
    const auto* packs = DataRegistry::Find<quoffles::Data::NewbiesBonusesPaidPacks>();
    const quoffles::Data::NewbiesBonusesPaidPack* pack = packs ? packs->FindItem(packNumber) : nullptr;
    if (!pack) {
        Log::Error("stop because not found paidPackData by packNumber: {0}, this={1}", packNumber,
                   ToString());
        return;
    }
    m_Purchase.Cancel();
    m_Purchase = StartRoutine(Purchase(pack->iapProductId));
}

// Ends as soon as the purchase has been asked for and does not wait for its outcome. The id is
// taken by value, so the routine has its own copy and does not depend on the table's row.
Routine NewbiesBonusesDialog::Purchase(std::string productId) {
    IAPManager::TryMakePurchase(productId);
    co_return;
}

}  // namespace quoffles
