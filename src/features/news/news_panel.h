#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/port.h"
#include "engine/tasks/task.h"
#include "ui/kit/element.h"
#include "ui/views/abstract_view.h"

namespace quoffles {

class Button;
class Image;
class Label;
namespace Data {
struct News;
struct NewsItemInfo;
struct NewsOfferInfo;
struct NewsOffers;
}  // namespace Data

namespace Views {
class TimerView;
}

/// Whether the mailbox lets the player open its news tab; the administrator can forbid it. A Port,
/// provided by the mailbox dialog once it is built; without a provider the tab is allowed.
class MailboxNewsTab {
public:
    virtual bool IsNewsTabAllowed() const = 0;

protected:
    ~MailboxNewsTab() = default;
};

/// The news tab's offer preview: the offer's picture, which takes its own size once it has come.
struct NewsOfferPreviewData {
    const Data::NewsOfferInfo* OfferInfo = nullptr;
};

class NewsOfferPreview final : public AbstractView<NewsOfferPreviewData> {
public:
    void StopExecutable() override;

    Handle<Image> m_Icon;

private:
    void Draw() override;
    Routine WaitForImage();

    Routine m_WaitRoutine;
};

/// One news item as the panel shows it.
struct NewsPanelItem {
    const Data::NewsItemInfo* info = nullptr;
    bool isOfferPurchased = false;
    /// It is the newest visible item.
    bool isLastNewsItem = false;

    const std::string& Kind() const;
    std::string_view Banner() const;
    int StartDate() const;
    bool HasDuration() const;
    int EndDate() const;
    int OfferId() const;
    /// Its offer is shown: it has one, not bought, and it is the newest item.
    bool IsShowOffer() const;
};

/// How the panel shows its items.
struct NewsPanelArgs {
    const Data::News* News = nullptr;
    const Data::NewsOffers* NewsOffers = nullptr;
    Handle<NewsOfferPreview> OfferPreview;
    std::function<std::optional<NewsPanelItem>(std::optional<int>)> CreateDataFunc;

    /// The position of the first visible item of that kind; -1, with an error, when there is none.
    int GetNewsIndex(std::string_view kind) const;
    /// The first offer of that id, or null.
    const Data::NewsOfferInfo* GetNewsOfferInfo(int offerId) const;
};

/// The mailbox's news tab: one news item at a time, with its banner, its title or the count-down to its end,
/// its text and start date, buttons to the earlier and later items, and on the newest item its offer while
/// the offer is not bought. The start of the newest item shown is kept in the player's storage; from it the
/// tab opens on the oldest item not yet seen, and the game scene opens the mailbox on this tab by itself
/// while there is one.
///
///     Layers(gifts, requests, MailboxDialog_NewsPanel::Make().Bind(m_NewsPanel).Fill().Hidden());
///     m_NewsPanel->SetOnWillPlaceOnBoard([this] { Dismiss(); });    // once, after the card is built
///     m_NewsPanel->ShowNews(m_Param);                                // on each showing of the tab
class MailboxDialog_NewsPanel final : public AbstractView<std::optional<NewsPanelItem>, NewsPanelArgs> {
public:
    /// The storage kind of the start of the newest item shown.
    static constexpr std::string_view kLastViewedDateKind = "news_last_viewed_date";

    /// The panel, with this component on its root and its offer preview inside.
    static ui::Element Make();

    // ---- What the game knows of the news

    /// The game clock, with the fast-forward.
    static int CurrentTime();
    /// The start of the newest item shown; 0 when none was, or without a storage.
    static int GetNewsLastViewedDate();
    /// Stores `value` when it is greater than the stored one, or with `force`.
    static void TrySetNewsLastViewedDate(int value, bool force);
    /// Some visible item has started after the newest one shown.
    static bool HasNewNews();

    /// The item to show: with an empty `customKind` the oldest one not yet seen, else the visible one of
    /// that kind (falling back to the oldest one not yet seen, with a warning).
    static std::optional<NewsPanelItem> CreateData(std::string_view customKind);
    /// The item at `index` among the visible ones; without an index, the oldest one not yet seen, or the
    /// newest when all were seen. None when the index lies outside the list.
    static std::optional<NewsPanelItem> CreateData(std::optional<int> index);
    static NewsPanelArgs CreateArgs(
        Handle<NewsOfferPreview> offerPreview,
        std::function<std::optional<NewsPanelItem>(std::optional<int>)> createData);

    /// Shows the item of `customKind`, or the one CreateData chooses without one. The mailbox calls it on
    /// each showing of the tab.
    void ShowNews(std::string_view customKind);

    /// Called before the board takes a bought decoration or tile: the mailbox closes itself there.
    void SetOnWillPlaceOnBoard(std::function<void()> callback) { m_OnWillPlaceOnBoard = std::move(callback); }

    void StopExecutable() override;

    void OnNavigationButtonClicked(int direction);
    void OnTimeFastForwarded(int seconds);
    void OnEndOfNews();
    /// Opens the offer dialog for the offer of the item shown.
    void OnNewsOfferBuyButtonClick();

    /// "ns_release" in Russian, else "ns_release_eng".
    static std::string GetEmptyNewsBanner();

    // The parts, which Make binds.
    Handle<Label> m_TitleText;
    Handle<Node> m_TimerPanel;
    Handle<Views::TimerView> m_TimerView;
    Handle<Image> m_Banner;
    Handle<Button> m_PrevButton;
    Handle<Button> m_NextButton;
    Handle<Label> m_DescText;
    Handle<Label> m_StartDateText;
    Handle<Node> m_OfferPanel;
    Handle<Node> m_OfferContainer;
    Handle<NewsOfferPreview> m_OfferPreview;
    Handle<Button> m_OfferBuyButton;

private:
    void Draw() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshTitleAndTimer();
    void RefreshNavigationButtons();
    void RefreshOffer();
    void StartWaitingEndOfNews(int seconds);
    void StopWaitingEndOfNews();
    Routine WaitEndOfNews(int seconds);

    Routine m_WaitingEndOfNewsCor;
    std::function<void()> m_OnWillPlaceOnBoard;
    bool m_FastForwardSubscribed = false;
};

}  // namespace quoffles
