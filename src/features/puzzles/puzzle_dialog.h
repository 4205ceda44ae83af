#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/nkind.h"
#include "engine/tasks/task.h"
#include "features/puzzles/puzzle_requests.h"
#include "features/puzzles/puzzles_service.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Label;
namespace Views {
class TimerView;
}

/// The store side of a paid card.
struct PuzzleElementPurchaseData {
    std::string productId;
    std::string localizedPrice;
    /// The store is not ready yet.
    bool wait = false;
    /// The store failed to start.
    bool error = false;
};

/// One card: a slot of the puzzle with its rewards.
struct PuzzleElementData {
    int puzzleId = 0;
    std::string puzzleKind;
    int index = 0;
    std::optional<PuzzleElementPurchaseData> purchaseData;
    /// A later slot than the current one.
    bool isLocked = false;
    std::vector<NKind> rewards;
    /// The slot is open, and the card shows its piece of the picture.
    bool isPictureSide = false;

    bool isCur() const { return !isLocked && !isPictureSide; }
};

/// What the dialog shows of one puzzle: a snapshot, which follows the service only as the dialog opens cards.
struct PuzzleDialogData {
    int id = 0;
    std::string kind;
    double endTime = 0;
    std::vector<PuzzleElementData> items;

    /// Every slot is open, and the whole picture shows.
    bool isPictureState() const;
};

/// The price text of a store product: the store's own, with ".00" or ",00" dropped before a non-digit or the
/// end, and the rouble sign written as the letter; `fallback` while the store names none.
std::string PuzzlePriceText(std::string_view storePrice, std::string_view fallback);

/// Builds the data of a running puzzle from the service, the tables and the store. Throws
/// std::runtime_error for a puzzle that is not running or whose kind has no row.
PuzzleDialogData CreatePuzzleDialogData(int puzzleId, bool storeFailed);

/// One running puzzle: six cards over a hidden picture, each with its rewards, the countdown to its end, a
/// button that opens the current free slot, and the store price on the current paid one. An opened card shows
/// its piece of the picture; after the sixth the cards give way to the whole picture. A puzzle that times out
/// closes the dialog; a completed one stays on screen.
class PuzzleDialog final : public SwipePanelDialog {
public:
    /// Seconds between the last card turning and the whole picture.
    static constexpr double kPreOpenPictureStateDelay = 0.8;

    void Open(const ShowPuzzleDialog& request);
    /// Builds the data of the puzzle, opens the dialog and marks its dialog as shown.
    void Show(int puzzleId, std::string_view showReason);
    /// The first running puzzle, earliest to end first; logs when there is none.
    void ShowFirstPuzzle(std::string_view showReason);
    /// A paid slot was credited: opens the dialog on its puzzle if need be, and turns its card.
    void OnPurchaseSucceed(int puzzleId, std::string_view productId);

    void OnGetRewardsButtonClick(int index);
    void OnBuyRewardsButtonClick(int index);

    const PuzzleDialogData& Data() const { return m_Data; }
    const std::string& ShowReason() const { return m_ShowReason; }
    /// The cards have given way to the whole picture.
    bool ShowsPicture() const { return m_ShowsPicture; }

    void UpdateContext() override;

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Full; }
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;
    void DialogDidShow() override;
    void DialogWillClose(bool dismissed) override;
    void OnDestroy() override;

    void Refresh();
    void RebuildData();
    /// Opens the card: the service opens a free slot, and the card turns. False when it did not.
    bool CompleteElement(int index);
    void HighlightCurrent();
    void OnActivePuzzlesChanged(const PuzzlesService::PuzzleSD* puzzle);
    void WatchStore();
    /// Flies an icon of each of the card's rewards from its picture to the counters.
    void FlyRewards(const PuzzleElementData& item);
    Routine OpenPictureState();

    PuzzleDialogData m_Data;
    std::string m_ShowReason = kPuzzleDefaultReason;
    bool m_IAPInitFailed = false;
    bool m_ShowsPicture = false;
    /// The card that plays its highlight, or none.
    std::optional<int> m_Highlighted;

    Handle<Node> m_Cards;
    Handle<Node> m_Picture;
    Handle<Views::TimerView> m_Timer;
    Handle<Label> m_Note;
    Connection m_PuzzlesChanged;
    Connection m_StoreStarted;
    Task<> m_Reveal;
};

}  // namespace quoffles
