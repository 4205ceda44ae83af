/*
 * Shows one running puzzle as a grid of cards, turns them as slots are taken or bought, and swaps
 * the grid for the whole picture after the last one. CreatePuzzleDialogData takes a snapshot from
 * the service, the tables and the store; Refresh rebuilds the nodes from it and from
 * m_ShowsPicture, so handlers change the data first and refresh after. A free card goes from its
 * button straight to CompleteElement, while a paid one goes out to the store and comes back
 * through OnPurchaseSucceed. The store's start, the service's event and the delayed reveal arrive
 * later, and closing the dialog cuts them off.
 */
#include "features/puzzles/puzzle_dialog.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "economy/drops/drop_manager.h"
#include "economy/purchases/iap_manager.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/puzzles/puzzle_tables.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/admin/admin_fast_forward_panel.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using namespace ui;

/// A card holds its square piece of the picture.
constexpr ByOrientation<float> kCardWidth{300, 460};
constexpr ByOrientation<float> kCardHeight{300, 220};
// Equal to the card's size in both orientations, so an opened card is filled by its piece and the
// pieces meet as the picture does.
constexpr ByOrientation<float> kPieceSize{300, 220};
/// The whole picture is two pieces wide and three high.
constexpr ByOrientation<float> kPictureWidth{600, 400};
constexpr ByOrientation<float> kPictureHeight{900, 600};
constexpr ByOrientation<float> kRewardIcon{72, 56};

// Without an orientation service the layout counts as upright.
bool IsVertical() {
    const auto& orientation = OrientationService::Instance();
    return !orientation || orientation->IsVertical();
}

// Slots count from 0 and sprites from 1, so slot 0 of a kind "x" takes "x_piece1".
std::string PieceSprite(std::string_view kind, int index) {
    return fmt::format("{0}_piece{1}", kind, index + 1);
}

/// The rewards of a slot: each picture with its count.
Element Rewards(const std::vector<NKind>& rewards) {
    std::vector<Element> views;
    // The order of the rewards and the name "Icon" matter to FlyRewards, which finds these
    // pictures by name and pairs them with the rewards by position.
    for (const NKind& reward : rewards) {
        views.push_back(Column(Picture(kRewardIcon).Named("Icon").Then([kind = reward.kind](Node& node) {
                            Images::GetImage(Element::Part<Image>(node), kind);
                        }),
                               Text(kNoteText).Named("Count").Then([count = reward.count](Node& node) {
                                   Element::Part<Label>(node).SetText(fmt::format("{0}", count));
                               }))
                            .Named("Reward"));
    }
    return Row().Holding(std::move(views)).Gap(kSmallGap).Named("Rewards");
}

}  // namespace

// ---- Data

bool PuzzleDialogData::isPictureState() const {
    // True as well for an empty list, so a puzzle without slots would show as a whole picture.
    return std::ranges::all_of(items, &PuzzleElementData::isPictureSide);
}

// An empty store price gives the fallback back unchanged; the clean-up below is for the store's
// own text.
std::string PuzzlePriceText(std::string_view storePrice, std::string_view fallback) {
    if (storePrice.empty()) return std::string(fallback);
    // The second group keeps the character after the zeros, which "$2" puts back: "4.00 €" becomes
    // "4 €" and "4,00" becomes "4". In "1,000" a digit follows ",00", so the thousands stay whole.
    static const std::regex kZeroCents(R"((\.|\,)00([^\d+]|$))");
    std::string text = std::regex_replace(std::string(storePrice), kZeroCents, "$2");
    // The fonts have no rouble sign.
    for (std::size_t at = text.find("₽"); at != std::string::npos; at = text.find("₽", at)) {
        // The letter put in does not contain the sign, so searching again from the same place
        // moves on to the next one and the loop ends.
        text.replace(at, std::string_view("₽").size(), "Р");
    }
    return text;
}

PuzzleDialogData CreatePuzzleDialogData(int puzzleId, bool storeFailed) {
    const auto& service = PuzzlesService::Instance();
    if (!service) throw std::runtime_error("the puzzles are not there");
    const PuzzlesService::ActivePuzzle active = service->GetActivePuzzle(puzzleId);
    // Both are needed: the running puzzle holds the progress and the end time, its info holds the
    // slots with their rewards and prices.
    if (!active.puzzle || !active.info)
        throw std::runtime_error(fmt::format("no puzzle {0} to show", puzzleId));
    const PuzzlesService::PuzzleSD& puzzle = *active.puzzle;
    PuzzleDialogData data{.id = puzzle.id, .kind = puzzle.kind, .endTime = puzzle.endTime};
    // Once the start has failed this turns false unless the store is initializing again, so a paid
    // card shows its error state and does not wait for ever.
    const bool wait = IAPManager::initializing() || (!IAPManager::initialized() && !storeFailed);
    // completedSlots splits the cards in three. With 2 completed, slots 0 and 1 show their pieces,
    // slot 2 is the current one, and slots from 3 on are locked.
    for (int i = 0; i < static_cast<int>(active.info->slots.size()); ++i) {
        PuzzleElementData item{.puzzleId = puzzle.id,
                               .puzzleKind = puzzle.kind,
                               .index = i,
                               .isLocked = i > puzzle.completedSlots,
                               .rewards = active.info->slots[static_cast<std::size_t>(i)].rewards,
                               .isPictureSide = i < puzzle.completedSlots};
        // Paid slots are looked up by a number that starts at 1, hence i + 1. A slot with no entry
        // is free and keeps purchaseData empty, which the click handlers and CompleteElement use
        // to tell the two apart.
        if (const Data::PuzzlePaidSlotTuple* paid = active.info->PaidSlot(i + 1)) {
            const Data::PuzzlePaidSlotItem* row =
                DataRegistry::Get<Data::PuzzlePaidSlots>().FindItem(paid->productId);
            // The store may know nothing of the product yet; the price then comes from the table's
            // row, or is empty when that is missing too.
            const std::optional<StoreProductData> store = IAPManager::GetProductMetadata(paid->productId);
            item.purchaseData = PuzzleElementPurchaseData{
                .productId = paid->productId,
                .localizedPrice =
                    PuzzlePriceText(store ? store->localizedPriceString : "", row ? row->price_en : ""),
                .wait = wait,
                .error = storeFailed};
        }
        data.items.push_back(std::move(item));
    }
    return data;
}

// ---- Showing

void PuzzleDialog::Open(const ShowPuzzleDialog& request) {
    if (request.puzzleId) {
        Show(*request.puzzleId, request.showReason);
    } else {
        ShowFirstPuzzle(request.showReason);
    }
}

void PuzzleDialog::ShowFirstPuzzle(std::string_view showReason) {
    const auto& service = PuzzlesService::Instance();
    const auto kinds =
        service ? service->GetActivePuzzleKinds(true) : std::vector<std::pair<std::string, int>>{};
    // An empty kind is treated like an empty list, so nothing opens without a kind to name the
    // pictures and the title.
    if (kinds.empty() || kinds.front().first.empty()) {
        Log::Error("no firstPuzzleKind");
        return;
    }
    Show(kinds.front().second, showReason);
}

void PuzzleDialog::Show(int puzzleId, std::string_view showReason) {
    // Built before anything else changes: if it throws, the dialog keeps its former data and the
    // puzzle is not marked as shown.
    m_Data = CreatePuzzleDialogData(puzzleId, m_IAPInitFailed);
    m_ShowReason = std::string(showReason);
    // A puzzle that is already complete goes straight to its whole picture; the delayed reveal is
    // for a last card that turns while the dialog is open.
    m_ShowsPicture = m_Data.isPictureState();
    m_Highlighted.reset();
    if (IsOpen()) {
        Refresh();
    } else {
        SwipePanelDialog::Show();
    }
    // The service is used unchecked here because CreatePuzzleDialogData has already thrown if
    // there is none.
    if (PuzzlesService::PuzzleSD* puzzle = PuzzlesService::Instance()->GetActivePuzzle(puzzleId).puzzle)
        puzzle->wasDialogShown = true;
}

// The product id picks the card, so the snapshot has to be of the puzzle that was paid for before
// the search starts. A product that no card sells throws.
void PuzzleDialog::OnPurchaseSucceed(int puzzleId, std::string_view productId) {
    if (IsOpen()) {
        m_ShowReason = kPuzzlePurchaseReason;
        if (puzzleId != m_Data.id) {
            Log::Warning("diff puzzle id's ({0} and {1}), refresh with new id..., this={2}", m_Data.id,
                         puzzleId, ToString());
            Show(puzzleId, kPuzzlePurchaseReason);
        }
    } else {
        Show(puzzleId, kPuzzlePurchaseReason);
    }
    const auto card = std::ranges::find_if(m_Data.items, [&](const PuzzleElementData& item) {
        return item.purchaseData && item.purchaseData->productId == productId;
    });
    if (card == m_Data.items.end()) {
        throw std::runtime_error(fmt::format("no card of the puzzle {0} sells '{1}'", puzzleId, productId));
    }
    // If Show has just taken a snapshot in which the slot already counts as completed, the card is
    // on its picture side, and CompleteElement logs that and leaves it.
    CompleteElement(card->index);
}

// ---- Life

void PuzzleDialog::DialogWillShow() {
    SwipePanelDialog::DialogWillShow();
    if (const auto& service = PuzzlesService::Instance()) {
        m_PuzzlesChanged = service->evActivePuzzlesChanged.Connect(
            *this, [this](const PuzzlesService::PuzzleSD* puzzle) { OnActivePuzzlesChanged(puzzle); });
    }
}

void PuzzleDialog::DialogDidShow() {
    SwipePanelDialog::DialogDidShow();
    // An ordered list for the log line, which comes out as
    // "PuzzleKind:<kind>,ShowReason:<reason>"; the comma is put before each pair but the first.
    const std::vector<std::pair<std::string, std::string>> pairs{{"PuzzleKind", m_Data.kind},
                                                                 {"ShowReason", m_ShowReason}};
    Corvane::SendEvent("PuzzleDialogShown", {{"PuzzleKind", m_Data.kind}, {"ShowReason", m_ShowReason}});
    std::string line;
    for (const auto& [key, value] : pairs)
        line += fmt::format("{0}{1}:{2}", line.empty() ? "" : ",", key, value);
    Log::Info("PuzzleDialogShown {0}", line);
}

void PuzzleDialog::DialogWillClose(bool dismissed) {
    m_StoreStarted.Disconnect();
    // Forgotten on closing, so the next opening may wait for the store again; while it is set,
    // WatchStore does not connect.
    m_IAPInitFailed = false;
    m_Reveal.Cancel();
    m_PuzzlesChanged.Disconnect();
    SwipePanelDialog::DialogWillClose(dismissed);
}

void PuzzleDialog::OnDestroy() {
    // Repeats the clean-up of DialogWillClose, so that a dialog destroyed while open leaves no
    // routine or connection behind that would call into it.
    m_Reveal.Cancel();
    m_StoreStarted.Disconnect();
    m_PuzzlesChanged.Disconnect();
    SwipePanelDialog::OnDestroy();
}

void PuzzleDialog::OnActivePuzzlesChanged(const PuzzlesService::PuzzleSD* puzzle) {
    // The event covers other puzzles too, and those must not close this dialog.
    if (!puzzle || puzzle->id != m_Data.id) return;
    const auto& service = PuzzlesService::Instance();
    const bool running = service && std::ranges::any_of(service->ActivePuzzles(), [&](const auto& active) {
                             return active.id == m_Data.id;
                         });
    // A completed puzzle stays with its whole picture; one whose time is over goes.
    if (!running && !m_Data.isPictureState()) Dismiss();
}

void PuzzleDialog::WatchStore() {
    // Refresh calls this each time it lays out the cards, so an existing connection must stop a
    // second one. A failure already noted stops it as well, or the message could come up again.
    if (IAPManager::initialized() || m_IAPInitFailed || m_StoreStarted.IsConnected()) return;
    m_StoreStarted = IAPManager::evIAPInitialized(*this, [this](bool success) {
        // One answer is enough. Success or failure, the cards are rebuilt to drop the waiting
        // state: the buy buttons get their price, or disappear after a failure.
        m_StoreStarted.Disconnect();
        if (!success) {
            m_IAPInitFailed = true;
            if (const auto message = DialogManager::CreateMessageDialog(
                    Lang::GetString("error_title"), Lang::GetString("inapp_not_initialized"))) {
                message->AddOKButton();
                message->Show();
            }
        }
        if (IsOpen()) RebuildData();
    });
}

// ---- The view

void PuzzleDialog::BuildCard(ui::Card& card) {
    card.Body(Views::Timer().Bind(m_Timer).Named("Timer"),
              // Upright the cards stand as the picture's pieces do; on its side they take three columns.
              Grid({2, 3}).Named("Cards").Bind(m_Cards).Gap(kSmallGap),
              Column().Named("Picture").Bind(m_Picture).Hidden(),
              Text("puzzle_note", kNoteText).Named("Note").Bind(m_Note), AdminFastForwardPanel::Build());
}

void PuzzleDialog::UpdateContext() {
    m_Reveal.Cancel();
    Refresh();
}

// Takes a new snapshot of the same puzzle. It may have ended while the store was starting, in
// which case CreatePuzzleDialogData throws; the dialog then closes and the exception does not
// escape into the store's event.
void PuzzleDialog::RebuildData() {
    try {
        const bool picture = m_ShowsPicture;
        m_Data = CreatePuzzleDialogData(m_Data.id, m_IAPInitFailed);
        m_ShowsPicture = picture;
        Refresh();
    } catch (const std::exception& error) {
        Log::Error("The puzzle dialog cannot show its puzzle again: {0}", error.what());
        Dismiss();
    }
}

void PuzzleDialog::Refresh() {
    UpdateTitle(Lang::GetString(m_Data.kind));
    m_Timer->GetNode().SetActive(!m_ShowsPicture);
    // An end time already past is held at 0, so the countdown never starts from a negative number.
    m_Timer->StartTimer(std::max(0.0, m_Data.endTime - PuzzlesService::CurrentTime()), true);
    m_Note->SetText(Lang::GetString(m_ShowsPicture ? "puzzle_done" : "puzzle_note"));
    m_Cards->SetActive(!m_ShowsPicture);
    m_Picture->SetActive(m_ShowsPicture);
    for (Handle<Node>* container : {&m_Cards, &m_Picture}) {
        // The old cards go at the end of the frame; until then they are hidden, so they take no room.
        for (Node* child : (*container)->Children()) child->SetActive(false);
        (*container)->DestroyChildren();
    }
    if (m_ShowsPicture) {
        Picture(fmt::format("{0}_picture", m_Data.kind))
            .Width(kPictureWidth)
            .Height(kPictureHeight)
            .Named("WholePicture")
            .AddTo(*m_Picture);
        // The whole picture has nothing to sell, so the store is not watched from here.
        return;
    }
    for (const PuzzleElementData& item : m_Data.items) {
        const int index = item.index;
        Element face = Picture(PieceSprite(m_Data.kind, index), kPieceSize).Named("Piece");
        if (!item.isPictureSide) {
            Element action = Element("Nothing");
            if (item.isLocked) {
                action = Picture("glyph_lock", kRewardIcon).Named("Lock");
            } else if (item.purchaseData) {
                // The button's set-up captures its own copy of the purchase, as m_Data can be
                // replaced whole by RebuildData or Show. The click captures just the index and
                // looks the card up when it is tapped.
                const PuzzleElementPurchaseData& purchase = *item.purchaseData;
                action = TextButton(Hue::Blue)
                             .Named("Buy")
                             .Then([purchase](Node& node) {
                                 // While waiting the button shows "…" and cannot be tapped; after
                                 // a failed start it is hidden, and the card keeps its rewards.
                                 Element::Part<Button>(node).SetInteractable(!purchase.wait);
                                 node.SetActive(!purchase.error);
                                 Element::Part<Label>(node).SetText(
                                     purchase.wait ? "…"
                                                   : fmt::format("{0} {1}", Lang::GetString("bt_buy"),
                                                                 purchase.localizedPrice));
                             })
                             .OnClick(*this, [this, index] { OnBuyRewardsButtonClick(index); });
            } else {
                action = TextButton("puzzle_take").Named("Take").OnClick(*this, [this, index] {
                    OnGetRewardsButtonClick(index);
                });
            }
            // On its side a card is low, and its button stands beside the rewards.
            face = (IsVertical() ? Column(Rewards(item.rewards), action) : Row(Rewards(item.rewards), action))
                       .Gap(kSmallGap)
                       .Align({0.5f, 0.5f});
        }
        // An opened card gets no tile behind it, so just the piece of the picture shows.
        Element card = item.isPictureSide ? face : Tile(face);
        card.Width(kCardWidth)
            .Height(kCardHeight)
            .Named(fmt::format("Card{0}", index + 1))
            .Then([highlighted = m_Highlighted == index, cur = item.isCur()](Node& node) {
                // The current card stands out; a tap on a locked card plays it again.
                if (cur) node.SetScale(highlighted ? Vec3{1.06f, 1.06f, 1} : Vec3{1, 1, 1});
            })
            .AddTo(*m_Cards);
    }
    WatchStore();
}

// ---- Cards

void PuzzleDialog::OnGetRewardsButtonClick(int index) {
    // The index is checked by at(), which throws for a card outside the snapshot.
    const PuzzleElementData& item = m_Data.items.at(static_cast<std::size_t>(index));
    if (item.isLocked) {
        HighlightCurrent();
        return;
    }
    CompleteElement(index);
}

void PuzzleDialog::OnBuyRewardsButtonClick(int index) {
    const PuzzleElementData& item = m_Data.items.at(static_cast<std::size_t>(index));
    if (item.isLocked) {
        HighlightCurrent();
    } else if (item.purchaseData) {
        // This just starts the purchase. The card stays as it is until OnPurchaseSucceed turns it,
        // so a cancelled purchase has nothing to undo here.
        IAPManager::TryMakePurchase(item.purchaseData->productId);
    } else {
        Log::Error("no purchaseData for elem with index={0}, puzzleKind='{1}'", index, item.puzzleKind);
    }
}

void PuzzleDialog::HighlightCurrent() {
    const auto cur = std::ranges::find_if(m_Data.items, &PuzzleElementData::isCur);
    if (cur == m_Data.items.end()) return;
    // The mark outlasts later refreshes and goes when a card is opened or Show loads a puzzle.
    m_Highlighted = cur->index;
    Refresh();
}

// Turns one card and unlocks the next. Opening index 2 of six makes card 2 a piece and card 3 the
// current one; opening index 5 completes the picture and starts the reveal.
bool PuzzleDialog::CompleteElement(int index) {
    PuzzleElementData& item = m_Data.items.at(static_cast<std::size_t>(index));
    if (item.isPictureSide) {
        Log::Warning("CompleteElement: stop because elem ({0}) already in PictureSide, this={1}", index,
                     ToString());
        return false;
    }
    // A paid card's slot was opened by its purchase.
    if (!item.purchaseData) PuzzlesService::Instance()->OpenPuzzleFreeSlot(m_Data.id, index, true);
    // Has to run before Refresh, which destroys the icons that the flight starts from.
    FlyRewards(item);
    item.isPictureSide = true;
    m_Highlighted.reset();
    if (m_Data.isPictureState()) {
        // m_ShowsPicture is still false, so this draws the last piece in the grid;
        // OpenPictureState swaps in the whole picture after its delay.
        Refresh();
        m_Reveal.Cancel();
        m_Reveal = StartRoutine(OpenPictureState());
        return true;
    }
    if (static_cast<std::size_t>(index + 1) < m_Data.items.size())
        m_Data.items[static_cast<std::size_t>(index + 1)].isLocked = false;
    Refresh();
    return true;
}

void PuzzleDialog::FlyRewards(const PuzzleElementData& item) {
    DropManager* drops = DropManager::Instance().Get();
    // The flight is decoration: without a drop manager or the card's node it is skipped, and the
    // card still turns.
    if (!drops || !m_Cards) return;
    const Node* card = Element::FindBelow(*m_Cards, fmt::format("Card{0}", item.index + 1));
    if (!card) return;
    // The service has credited the rewards already; the icons only show them going to the counters.
    std::vector<const Node*> icons;
    // The lambda is handed itself as an argument because it cannot name itself to recurse. It
    // visits children in order, so the icons come out in the order of the rewards.
    const auto collect = [&icons](const auto& self, const Node& node) -> void {
        for (const Node* child : node.Children()) {
            if (child->Name() == "Icon") icons.push_back(child);
            self(self, *child);
        }
    };
    collect(collect, *card);
    for (std::size_t i = 0; i < icons.size() && i < item.rewards.size(); ++i) {
        drops->CreateDropIcon(item.rewards[i].kind, DropOrigin(WidgetToScreen(*icons[i]).Apply({0, 0})));
    }
}

// Resumes on this dialog after the wait, which is why m_Reveal is cancelled on closing and on
// destruction.
Routine PuzzleDialog::OpenPictureState() {
    co_await Seconds(kPreOpenPictureStateDelay);
    m_ShowsPicture = true;
    Refresh();
}

}  // namespace quoffles
