/*
 * Draws the news tab of the mailbox and decides which item it shows. An item is picked by kind, by
 * index or, by default, as the first unread one, and Refresh then draws it. The arrows, the end of
 * a timed item, a time fast-forward and a purchase lead back to picking an item and refreshing.
 * The list of running news is asked for again at the current time whenever an index is needed, so
 * an index holds only for that moment. Drawing an item moves the stored last viewed date forward,
 * which decides what counts as unread.
 */
#include "features/news/news_panel.h"

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/storage/istorage.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "features/news/news_offer_dialog.h"
#include "features/news/news_requests.h"
#include "features/news/news_tables.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

/// The banner's frame, upright and on its side: as wide as the tab lets it be, with the arrows astride its
/// edges.
constexpr ByOrientation<float> kBannerWidth{820, 860};
constexpr ByOrientation<float> kBannerHeight{410, 430};
constexpr ByOrientation<float> kPreviewSize{320, 200};
constexpr float kArrowRoom = 50;
/// Between the banner and the text: upright the tab is tall enough to let them breathe.
constexpr ByOrientation<float> kSectionGap{2 * kGap, kGap};

const Data::News& NewsTable() {
    return DataRegistry::Get<Data::News>();
}

const Data::NewsOffers& NewsOffersTable() {
    return DataRegistry::Get<Data::NewsOffers>();
}

/// "dd.MM.yyyy" of the device's own calendar.
std::string LocalDate(int unixSeconds) {
    const Timestamp moment = Timestamp::FromSeconds(unixSeconds);
    // Falls back to CalendarTime::From when there is no Device service. The fifth of March 2024
    // reads "05.03.2024".
    const CalendarTime local =
        FindService<Device>() ? Service<Device>().LocalTime(moment) : CalendarTime::From(moment);
    return fmt::format("{:02}.{:02}.{:04}", local.day, local.month, local.year);
}

}  // namespace

// ---- The offer preview

void NewsOfferPreview::Draw() {
    const Data::NewsOfferInfo* offer = CurData().OfferInfo;
    if (!m_Icon) return;
    // The old picture is cleared first: WaitForImage takes a set sprite as the sign that the new
    // one has arrived, and without an offer the frame has to stay empty.
    m_Icon->SetSprite(nullptr);
    if (!offer) return;
    Images::GetImage(m_Icon, offer->banner);
    m_WaitRoutine = StartRoutine(WaitForImage());
}

Routine NewsOfferPreview::WaitForImage() {
    // A picture that has to be fetched first arrives in a later frame; until then the frame stays empty.
    while (m_Icon && !m_Icon->GetSprite()) co_await Frames(1);
}

void NewsOfferPreview::StopExecutable() {
    m_WaitRoutine.Cancel();
}

// ---- The records

const std::string& NewsPanelItem::Kind() const {
    return info->kind;
}

std::string_view NewsPanelItem::Banner() const {
    return info->ActualBanner();
}

int NewsPanelItem::StartDate() const {
    return info->startDate;
}

bool NewsPanelItem::HasDuration() const {
    return info->HasDuration();
}

int NewsPanelItem::EndDate() const {
    return info->EndDate();
}

int NewsPanelItem::OfferId() const {
    return info->offerId;
}

bool NewsPanelItem::IsShowOffer() const {
    // The three conditions have to hold together. With three running items only the one at index 2
    // can show its offer, and the offer goes once it is bought or another item follows in the
    // list.
    return info->HasOffer() && !isOfferPurchased && isLastNewsItem;
}

// The position in the list of items running now, the same list that CreateData indexes. An item
// that has ended since it was drawn is no longer in it, so the result can be -1, with an error
// logged.
int NewsPanelArgs::GetNewsIndex(std::string_view kind) const {
    if (News) {
        const auto items = News->GetActualItems(MailboxDialog_NewsPanel::CurrentTime());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->kind == kind) return static_cast<int>(i);
        }
    }
    Log::Error("not found news item, newsKind='{}'", kind);
    return -1;
}

const Data::NewsOfferInfo* NewsPanelArgs::GetNewsOfferInfo(int offerId) const {
    return NewsOffers ? NewsOffers->FindOffer(offerId) : nullptr;
}

// ---- What the game knows of the news

int MailboxDialog_NewsPanel::CurrentTime() {
    return Utils::ServerTime(true);
}

int MailboxDialog_NewsPanel::GetNewsLastViewedDate() {
    const auto& storage = Port<IStorage>::Get();
    return storage ? storage->GetValue(kLastViewedDateKind, 0) : 0;
}

void MailboxDialog_NewsPanel::TrySetNewsLastViewedDate(int value, bool force) {
    const auto& storage = Port<IStorage>::Get();
    if (!storage) return;
    // Without force the date only moves forward: with 200 stored, 100 changes nothing and 300 is
    // kept. Force also lets it go back.
    if (force || value > storage->GetValue(kLastViewedDateKind, 0))
        storage->SetValue(kLastViewedDateKind, value);
}

bool MailboxDialog_NewsPanel::HasNewNews() {
    const int lastViewed = GetNewsLastViewedDate();
    for (const Data::NewsItemInfo* item : NewsTable().GetActualItems(CurrentTime())) {
        // An item that starts exactly at the stored date counts as viewed, so of two items with
        // the same start date both are read once one has been drawn.
        if (item->startDate > lastViewed) return true;
    }
    return false;
}

// Turns the kind into an index for the other overload. An empty or unknown kind leaves the index
// unset, which selects the default item; an unknown one is logged as well.
std::optional<NewsPanelItem> MailboxDialog_NewsPanel::CreateData(std::string_view customKind) {
    std::optional<int> index;
    if (!customKind.empty()) {
        const auto items = NewsTable().GetActualItems(CurrentTime());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->kind == customKind) {
                index = static_cast<int>(i);
                break;
            }
        }
        if (!index) Log::Warning("not found newsItem by customKind='{}'", customKind);
    }
    return CreateData(index);
}

std::optional<NewsPanelItem> MailboxDialog_NewsPanel::CreateData(std::optional<int> index) {
    const auto items = NewsTable().GetActualItems(CurrentTime());
    int i = 0;
    if (index) {
        i = *index;
    } else {
        const int lastViewed = GetNewsLastViewedDate();
        // The last item is the fallback when everything has been viewed. With start dates 100, 200
        // and 300 and a stored date of 100 the loop picks index 1; with 300 stored it finds
        // nothing and index 2 stays.
        i = static_cast<int>(items.size()) - 1;
        for (std::size_t at = 0; at < items.size(); ++at) {
            if (items[at]->startDate > lastViewed) {
                i = static_cast<int>(at);
                break;
            }
        }
    }
    // Covers an empty list, where the fallback is -1, and a step past either end. The result is
    // then no item, which the panel draws as its empty state.
    if (i < 0 || i >= static_cast<int>(items.size())) return std::nullopt;
    const Data::NewsItemInfo* item = items[static_cast<std::size_t>(i)];
    const Data::NewsOfferInfo* offer =
        item->HasOffer() ? NewsOffersTable().FindOffer(item->offerId) : nullptr;
    // An offer id without a row counts as not purchased here; RefreshOffer looks the row up again
    // and hides the offer.
    return NewsPanelItem{.info = item,
                         .isOfferPurchased = offer && NewsOfferDialog::IsNewsOfferPurchased(*offer),
                         .isLastNewsItem = i == static_cast<int>(items.size()) - 1};
}

NewsPanelArgs MailboxDialog_NewsPanel::CreateArgs(
    Handle<NewsOfferPreview> offerPreview,
    std::function<std::optional<NewsPanelItem>(std::optional<int>)> createData) {
    return {.News = &NewsTable(),
            .NewsOffers = &NewsOffersTable(),
            .OfferPreview = std::move(offerPreview),
            .CreateDataFunc = std::move(createData)};
}

std::string MailboxDialog_NewsPanel::GetEmptyNewsBanner() {
    return Lang::GetLocale() == Lang::Locale::RU ? "ns_release" : "ns_release_eng";
}

// ---- The panel

Element MailboxDialog_NewsPanel::Make() {
    return Element(
               "NewsPanel",
               [](Node& node) {
                   node.Add<StackLayout>(kVertical, kSmallGap);
                   // The component is added before the elements, because Bind writes into its
                   // members and the click callbacks keep a reference to it.
                   MailboxDialog_NewsPanel& panel = node.Add<MailboxDialog_NewsPanel>();
                   Handle<Node> timerPanel;
                   Stack(
                       Column(
                           Layers(Text(kHeadingText).Named("Title").Bind(panel.m_TitleText),
                                  Views::Timer().Named("TimerPanel").Bind(timerPanel).Hidden())
                               .Named("Head"),
                           Picture(kBannerWidth)
                               .Height(kBannerHeight)
                               .Named("Banner")
                               .Bind(panel.m_Banner)
                               .Corner(Spot::kLeft,
                                       IconButton("glyph_arrow_left", Hue::Blue)
                                           .Named("Previous")
                                           .Bind(panel.m_PrevButton)
                                           .OnClick(panel, [&panel] { panel.OnNavigationButtonClicked(-1); }))
                               .Corner(Spot::kRight,
                                       IconButton("glyph_arrow_right", Hue::Blue)
                                           .Named("Next")
                                           .Bind(panel.m_NextButton)
                                           .OnClick(panel, [&panel] { panel.OnNavigationButtonClicked(1); })))
                           .Gap(kSmallGap)
                           // Room for the arrows that stand out of the banner's edges.
                           .Padded(Padding::Symmetric(kArrowRoom, 0)),
                       Column(Text(kBodyText).Named("Description").Bind(panel.m_DescText).Wide(),
                              Text(kNoteText).Named("StartDate").Bind(panel.m_StartDateText),
                              Well(Row(Picture(kPreviewSize)
                                           .Named("OfferContainer")
                                           .Bind(panel.m_OfferContainer)
                                           .Then([&panel](Node& container) {
                                               NewsOfferPreview& preview = container.Add<NewsOfferPreview>();
                                               preview.m_Icon = container.Require<Image>();
                                               panel.m_OfferPreview = preview;
                                           }),
                                       Column(Text("news_offer_title", kHeadingText).Named("OfferTitle"),
                                              TextButton("bt_news_offer_open", Hue::Gold)
                                                  .Named("OfferBuy")
                                                  .Bind(panel.m_OfferBuyButton)
                                                  .OnClick(panel,
                                                           [&panel] { panel.OnNewsOfferBuyButtonClick(); }))
                                           .Gap(kSmallGap)
                                           .Wide())
                                       .Gap(kGap)
                                       .Wide())
                                  .Named("Offer")
                                  .Bind(panel.m_OfferPanel)
                                  .Wide()
                                  .Hidden())
                           .Gap(kSmallGap)
                           .Wide())
                       .Gap(kSectionGap)
                       .Wide()
                       .AddTo(node);
                   // timerPanel is filled while the elements above are built, so the timer's view
                   // can be fetched from it only after that.
                   panel.m_TimerPanel = timerPanel;
                   panel.m_TimerView = Element::Part<Views::TimerView>(*timerPanel);
               })
        .Wide();
}

void MailboxDialog_NewsPanel::ShowNews(std::string_view customKind) {
    // The lambda is needed because CreateData is overloaded: its parameter type picks the overload
    // by index, where an unset index means the default item.
    Refresh(CreateData(customKind),
            CreateArgs(m_OfferPreview, [](std::optional<int> index) { return CreateData(index); }));
}

void MailboxDialog_NewsPanel::OnEnable() {
    // The flag pairs one Connect with one Disconnect, so enabling twice does not make a
    // fast-forward refresh the panel twice.
    if (m_FastForwardSubscribed) return;
    m_FastForwardSubscribed = true;
    Utils::evTimeFastForwarded().Connect(*this, [this](int seconds) { OnTimeFastForwarded(seconds); });
}

void MailboxDialog_NewsPanel::OnDisable() {
    if (m_FastForwardSubscribed) Utils::evTimeFastForwarded().Disconnect(*this);
    m_FastForwardSubscribed = false;
    AbstractView::OnDisable();
}

void MailboxDialog_NewsPanel::StopExecutable() {
    if (m_OfferPreview) m_OfferPreview->StopExecutable();
    StopWaitingEndOfNews();
}

void MailboxDialog_NewsPanel::Draw() {
    // Without an item the panel shows the release banner and texts, and hides the date, the arrows
    // and the offer.
    const std::optional<NewsPanelItem>& item = CurData();
    Images::GetImage(m_Banner, item ? std::string(item->Banner()) : GetEmptyNewsBanner());
    // The text key is the kind with "_desc" added: kind "fair" reads "fair_desc".
    m_DescText->SetText(Lang::GetString(item ? item->Kind() + "_desc" : std::string("ns_release_desc")));
    m_DescText->SetAlign(item && item->IsShowOffer() ? TextAlign::Left : TextAlign::Center);
    m_StartDateText->GetNode().SetActive(item.has_value());
    if (item) m_StartDateText->SetText(LocalDate(item->StartDate()));
    RefreshTitleAndTimer();
    RefreshNavigationButtons();
    RefreshOffer();
    // Passed without force: paging back from an item dated 300 to one dated 200 leaves 300 stored,
    // so the later one does not become unread again.
    if (item) TrySetNewsLastViewedDate(item->StartDate(), false);
}

void MailboxDialog_NewsPanel::RefreshTitleAndTimer() {
    const std::optional<NewsPanelItem>& item = CurData();
    if (item && item->HasDuration()) {
        m_TitleText->GetNode().SetActive(false);
        m_TimerPanel->SetActive(true);
        // An item already past its end gives 0 instead of a negative time: end 1000 and now 940
        // leave 60 seconds, now 1005 leaves 0.
        const int left = std::max(0, item->EndDate() - CurrentTime());
        // News runs for weeks: days read better than hundreds of hours.
        m_TimerView->SetUseDay(true);
        m_TimerView->StartTimer(left, true);
        // The timer's view shows the countdown; this separate wait is what replaces the item when
        // it ends.
        StartWaitingEndOfNews(left);
        return;
    }
    m_TimerPanel->SetActive(false);
    m_TitleText->GetNode().SetActive(true);
    m_TitleText->SetText(Lang::GetString(item ? item->Kind() : std::string("ns_release")));
}

void MailboxDialog_NewsPanel::RefreshNavigationButtons() {
    const std::optional<NewsPanelItem>& item = CurData();
    m_PrevButton->GetNode().SetActive(item.has_value());
    m_NextButton->GetNode().SetActive(item.has_value());
    if (!item) return;
    const NewsPanelArgs& args = CurArgs();
    const int count = args.News ? static_cast<int>(args.News->GetActualItems(CurrentTime()).size()) : 0;
    const int i = args.GetNewsIndex(item->Kind());
    // With three items, index 0 disables the left arrow and index 2 the right one, as 2 < 2 is
    // false; a single item disables both.
    m_PrevButton->SetInteractable(i > 0);
    m_NextButton->SetInteractable(i < count - 1);
}

void MailboxDialog_NewsPanel::RefreshOffer() {
    const std::optional<NewsPanelItem>& item = CurData();
    // Null for an item that may not show its offer and for an offer id without a row; the whole
    // offer block is then hidden.
    const Data::NewsOfferInfo* offer =
        item && item->IsShowOffer() ? CurArgs().GetNewsOfferInfo(item->OfferId()) : nullptr;
    m_OfferPanel->SetActive(offer != nullptr);
    if (!offer) return;
    if (const auto& preview = CurArgs().OfferPreview) {
        preview->GetNode().SetActive(true);
        preview->Refresh(NewsOfferPreviewData{.OfferInfo = offer});
    }
}

void MailboxDialog_NewsPanel::OnNavigationButtonClicked(int direction) {
    const std::optional<NewsPanelItem>& item = CurData();
    if (!item) {
        Log::Error("stop, no item ({})", direction);
        return;
    }
    const NewsPanelArgs args = CurArgs();
    if (!args.CreateDataFunc) return;
    Refresh(args.CreateDataFunc(args.GetNewsIndex(item->Kind()) + direction), args);
}

// A jump of the clock can start or end news, so the item is picked anew, just as when its time
// runs out.
void MailboxDialog_NewsPanel::OnTimeFastForwarded(int /*seconds*/) {
    OnEndOfNews();
}

void MailboxDialog_NewsPanel::OnEndOfNews() {
    const NewsPanelArgs args = CurArgs();
    if (!args.CreateDataFunc) return;
    // An unset index asks for the default item: the first unread one, or the last in the list.
    Refresh(args.CreateDataFunc(std::nullopt), args);
}

void MailboxDialog_NewsPanel::OnNewsOfferBuyButtonClick() {
    const std::optional<NewsPanelItem>& item = CurData();
    if (!item || !item->IsShowOffer()) return;
    // A handle rather than a bare pointer, because the panel may be destroyed while the offer
    // dialog is open; the callback then does nothing. The dialog runs it after setting the bought
    // mark, so the refreshed panel no longer shows that offer.
    const Handle<MailboxDialog_NewsPanel> self(*this);
    DialogManager::Open(ShowNewsOfferDialog{.offerId = item->OfferId(),
                                            .onPurchased =
                                                [self] {
                                                    if (self) self->ShowNews({});
                                                },
                                            .onWillPlaceOnBoard = m_OnWillPlaceOnBoard});
}

void MailboxDialog_NewsPanel::StartWaitingEndOfNews(int seconds) {
    // Cancels the earlier wait first, so two waits do not run at once. An inactive panel starts
    // none.
    StopWaitingEndOfNews();
    if (GetNode().IsActive()) m_WaitingEndOfNewsCor = StartRoutine(WaitEndOfNews(seconds));
}

void MailboxDialog_NewsPanel::StopWaitingEndOfNews() {
    m_WaitingEndOfNewsCor.Cancel();
}

Routine MailboxDialog_NewsPanel::WaitEndOfNews(int seconds) {
    co_await Seconds(seconds);
    // Has to stay the last step: the refresh can start a new wait and thereby cancel this routine.
    OnEndOfNews();
}

}  // namespace quoffles
