/*
 * Draws the two ratings of the tailor competition, the player's own group and the best of all,
 * with up to six rows in each. The static Build and Template functions lay out named nodes, then
 * find them by name and keep them in a component, which UpdateContext later fills from the
 * TailorCompetitionsService. The group panel draws what the service holds and then asks for newer
 * data, while the global panel switches between a loading note, an error with a retry button and
 * the rows. While a panel is enabled, a Refresh routine repeats its update.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "features/hud/avatar/avatar_3d.h"
#include "features/tailor/tailor_dialog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

// The group and global rating tabs of the tailor's dialog.

namespace quoffles::TailorCompetitions {
namespace {

using namespace ui;

constexpr float kAvatarSize = 120;
constexpr Color kMyPlaceColor = Color::Hex(0xfff1a8);
/// The prize marks of the first three places.
constexpr std::array<const char*, 3> kPlacePrizes = {"tailor_chest", "Gold", "Gold"};

// Null while there is no service, so every caller tests the result. The coroutines below call this
// when they run instead of keeping a pointer from an earlier update.
TailorCompetitionsService* Service() {
    return TailorCompetitionsService::Instance().Get();
}

std::string LevelText(int level) {
    return ReplaceAll(Lang::GetString("level_progress"), "__LEVEL__", std::to_string(level));
}

/// The avatar of a row, made on first use, in the outfit given.
void Dress(Handle<Node>& avatar, Node& holder, const TailorCompetitor& competitor) {
    // The 3D avatar is built once for each row and dressed again on later updates. After
    // ClearAvatar3D the handle is null, so the next call builds a new one.
    if (!avatar) {
        Avatar3D& made = Avatar3D::AddTo(holder);
        made.GetNode().Require<Box>().Stretch();
        made.SetCameraIncline();
        avatar = made.GetNode();
    }
    avatar->SetActive(true);
    HedgehogClothes& clothes = avatar->Require<Avatar3D>().GetHedgehogClothes();
    // Takes off the previous competitor's clothes first. A row can pass to someone else between
    // updates, and an empty hat, vest or boots is skipped below, so the old piece would otherwise
    // stay on.
    clothes.ClearClothes();
    for (const std::string* worn :
         {&competitor.outfit.hat, &competitor.outfit.vest, &competitor.outfit.boots}) {
        if (!worn->empty()) clothes.SetClothes(*worn);
    }
}

// The layout shared by both ratings. With `group` set, the yarn count gets a bar under it; without
// it there is no "YarnBar" node, so only the group's Template may look for one. The names given
// here are the keys by which both Template functions find the parts, so a rename has to be made in
// both places.
Element RowOf(std::string_view name, bool group) {
    const Element avatar = Layers().Width(kAvatarSize).Height(kAvatarSize).Named("Avatar");
    Element prize = Picture(kIconSize).Named("PrizeIcon");
    return ListRow(Text(kHeadingText.OnOneLine()).Named("Place").Width(70), avatar,
                   Column(Text(kNameText.OnOneLine()).Named("Nickname"),
                          Text(kNoteText.OnOneLine()).Named("Level"))
                       .Wide(),
                   group ? Column(Row(Picture("Yarn", kIconSize * 0.7f),
                                      Text(kNameText.OnOneLine()).Named("Yarn")),
                                  Bar(Hue::Gold).Named("YarnBar").Width(220))
                         : Row(Picture("Yarn", kIconSize * 0.7f), Text(kNameText.OnOneLine()).Named("Yarn")),
                   Layers(prize).Named("Prize").Width(kIconSize))
        .Gap(kSmallGap)
        .Named(std::string(name));
}

}  // namespace

// ---- The group's rows

std::string TailorCompetition_RatingItem::ShownNickname(std::string_view nickname) {
    // Counted in characters, not bytes: a Cyrillic name takes two bytes a letter.
    const bool fits = DecodeUtf8(nickname).size() <= static_cast<std::size_t>(kLongestNickname);
    // A name over the limit is left out whole, not shortened, so the row shows an empty nickname.
    // A name of exactly kLongestNickname characters still fits.
    return fits ? std::string(nickname) : std::string();
}

Element TailorCompetition_RatingItem::Template() {
    // The component sits on the outer column, which holds the row and its separator. Build renames
    // that column to "Rating0" and so on, but the inner node stays "Row", which is where the
    // backdrop is looked up below.
    return Column(RowOf("Row", true), Divider().Named("Separator")).Then([](Node& node) {
        auto& row = node.Add<TailorCompetition_RatingItem>();
        row.place = Element::Part<Label>(Element::Below(node, "Place"));
        row.level = Element::Part<Label>(Element::Below(node, "Level"));
        row.nickname = Element::Part<Label>(Element::Below(node, "Nickname"));
        row.yarn = Element::Part<Label>(Element::Below(node, "Yarn"));
        row.prize = Element::Below(node, "Prize");
        row.prizeIcon = Element::Part<Image>(Element::Below(node, "PrizeIcon"));
        row.separatorLine = Element::Below(node, "Separator");
        row.avatarHolder = Element::Below(node, "Avatar");
        row.bar = Element::Part<BarView>(Element::Below(node, "YarnBar"));
        if (auto* backdrop = Element::Below(node, "Row").Get<Backdrop>()) row.m_Backdrop = *backdrop;
    });
}

void TailorCompetition_RatingItem::UpdateContext(const TailorCompetitor& competitor, int index, bool isMy,
                                                 float progress, bool separator) {
    Dress(avatar, *avatarHolder, competitor);
    // A place earns its mark only with some yarn: index 2 with 15 yarn shows the third icon, while
    // index 0 with 0 yarn shows none. The test against 3 also keeps the lookup inside
    // kPlacePrizes, which has three entries.
    const bool prizeRow = competitor.yarn > 0 && index < 3;
    prize->SetActive(prizeRow);
    if (prizeRow) Images::GetImage(prizeIcon, kPlacePrizes[static_cast<std::size_t>(index)]);
    if (m_Backdrop) m_Backdrop->SetColor(isMy ? kMyPlaceColor : Color::White());
    place->SetText(std::to_string(index + 1));
    level->SetText(LevelText(competitor.level));
    yarn->SetText(std::to_string(competitor.yarn));
    bar->SetFraction(progress);
    nickname->SetText(TailorCompetition_RatingItem::ShownNickname(competitor.nickname));
    separatorLine->SetActive(separator);
}

// Destroys the avatar's node and nulls the handle, so it can be called repeatedly and on a row
// that never had an avatar. Rows without a competitor call it so that they do not keep a 3D model.
void TailorCompetition_RatingItem::ClearAvatar3D() {
    if (avatar) avatar->Destroy();
    avatar = nullptr;
}

// ---- The group

float TailorCompetition_GroupPanel::Progress(int yarn, int first, int last) {
    // The test for 0 keeps the division from giving infinity or NaN when the first score is 0, as
    // it is before anyone in the group has yarn.
    return first == 0 ? 1.0f : 1.0f - static_cast<float>(yarn - last) / static_cast<float>(first);
}

Element TailorCompetition_GroupPanel::Build(TailorCompetitionDialog&) {
    std::vector<Element> rows;
    rows.reserve(6);
    // The row count of six is repeated in the lookup below and in UpdateContext, and the names
    // "Rating0" to "Rating5" must match in both loops of this function. Rows start hidden and are
    // shown by UpdateContext once there is someone to put in them.
    for (int i = 0; i < 6; ++i)
        rows.push_back(TailorCompetition_RatingItem::Template().Named(fmt::format("Rating{}", i)).Hidden());
    return Layers(Scroll(Column().Holding(std::move(rows)).Named("RatingContainer")).Fill(),
                  EmptyNote("tailor_group_empty").Named("GroupEmpty").Hidden())
        .Named("GroupTab")
        .Fill()
        .Then([](Node& node) {
            auto& panel = node.Add<TailorCompetition_GroupPanel>();
            for (int i = 0; i < 6; ++i)
                panel.rows[i] =
                    Element::Below(node, fmt::format("Rating{}", i)).Require<TailorCompetition_RatingItem>();
            panel.empty = Element::Below(node, "GroupEmpty");
        });
}

void TailorCompetition_GroupPanel::UpdateContext() {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    const auto& rating = service->GroupRating();
    empty->SetActive(rating.empty());
    if (rating.empty()) {
        // With nobody to show, the rows are hidden and their avatars freed. Returning here also
        // keeps front() and back() below from being called on an empty vector.
        for (const auto& row : rows) {
            row->GetNode().SetActive(false);
            row->ClearAvatar3D();
        }
        return;
    }
    const int first = rating.front().yarn;
    const int last = rating.back().yarn;
    const std::string me = TailorCompetitionsService::GetAuthInfo().farmId;
    const int count = static_cast<int>(rating.size());
    for (int i = 0; i < 6; ++i) {
        TailorCompetition_RatingItem& row = *rows[i];
        row.GetNode().SetActive(i < count);
        // With four competitors, rows 4 and 5 are hidden and lose their avatars. Entries past the
        // sixth are not drawn.
        if (i >= count) {
            row.ClearAvatar3D();
            continue;
        }
        // The order of the list is the ranking: entry 0 is shown as place 1. The player's own row
        // is the one whose userId equals the farmId of the login, and it gets the highlight
        // colour. With four entries, rows 0 to 2 draw a separator and the last one does not.
        const TailorCompetitor& competitor = rating[static_cast<std::size_t>(i)];
        row.UpdateContext(competitor, i, competitor.userId == me, Progress(competitor.yarn, first, last),
                          i < count - 1);
    }
    // What the service already has is drawn first, then the request runs in the background.
    // RequestUpdate ends by calling UpdateContext again, so this relies on CanUpdateGroup()
    // turning false after a request; otherwise the two would keep starting each other.
    if (service->CanUpdateGroup()) StartTask(RequestUpdate());
}

Task<> TailorCompetition_GroupPanel::RequestUpdate() {
    if (TailorCompetitionsService* service = Service()) co_await service->GetGroupRating();
    UpdateContext();
}

void TailorCompetition_GroupPanel::OnEnable() {
    const auto& service = TailorCompetitionsService::Instance();
    // The routine starts only if competition data is there at the moment of enabling. Data that
    // arrives later does not start it until the panel is enabled again.
    if (service && service->HaveCompetitionData()) m_Refresh = StartRoutine(Refresh());
}

void TailorCompetition_GroupPanel::OnDisable() {
    m_Refresh.Cancel();
}

Routine TailorCompetition_GroupPanel::Refresh() {
    for (;;) {
        // The wait comes before the request, so enabling the panel does not itself send one. Each
        // round awaits its request to the end before the next wait begins, so the rounds of this
        // loop do not overlap.
        co_await Seconds(kRefreshSeconds);
        co_await RequestUpdate();
    }
}

// ---- The best of all

Element TailorCompetition_GlobalItem::Template() {
    return RowOf("GlobalRow", false).Then([](Node& node) {
        auto& row = node.Add<TailorCompetition_GlobalItem>();
        row.place = Element::Part<Label>(Element::Below(node, "Place"));
        row.level = Element::Part<Label>(Element::Below(node, "Level"));
        row.nickname = Element::Part<Label>(Element::Below(node, "Nickname"));
        row.yarn = Element::Part<Label>(Element::Below(node, "Yarn"));
        row.prize = Element::Below(node, "Prize");
        row.prizeIcon = Element::Part<Image>(Element::Below(node, "PrizeIcon"));
        row.avatarHolder = Element::Below(node, "Avatar");
        // Here the component sits on the row itself, without an outer column, so the backdrop is
        // read from this node and not from a child. Build then renames the node to "Global0" and
        // so on.
        if (auto* backdrop = node.Get<Backdrop>()) row.m_Backdrop = *backdrop;
    });
}

// Fills one of the six places. A null `competitor` means the list is shorter than that: the place
// number stays, but the texts, the avatar and the prize are hidden. Unlike in the group, only the
// first place has a prize mark, and its icon is the kind passed in.
void TailorCompetition_GlobalItem::UpdateContext(int index, const TailorCompetitor* competitor, bool isMy,
                                                 const std::string& prizeKind) {
    m_Kind = prizeKind;
    const bool prizeRow = index == 0 && competitor && competitor->yarn > 0;
    prize->SetActive(prizeRow);
    if (prizeRow) Images::GetImage(prizeIcon, prizeKind);
    if (m_Backdrop) m_Backdrop->SetColor(isMy ? kMyPlaceColor : Color::White());
    place->SetText(std::to_string(index + 1));
    for (Label* label : {level.Get(), nickname.Get(), yarn.Get()})
        label->GetNode().SetActive(competitor != nullptr);
    avatarHolder->SetActive(competitor != nullptr);
    // The avatar is freed and the function ends before the lines below, which read through the
    // pointer.
    if (!competitor) {
        ClearAvatar3D();
        return;
    }
    Dress(avatar, *avatarHolder, *competitor);
    level->SetText(LevelText(competitor->level));
    yarn->SetText(std::to_string(competitor->yarn));
    nickname->SetText(TailorCompetition_RatingItem::ShownNickname(competitor->nickname));
}

void TailorCompetition_GlobalItem::ClearAvatar3D() {
    if (avatar) avatar->Destroy();
    avatar = nullptr;
}

Element TailorCompetition_GlobalPanel::Build(TailorCompetitionDialog& dialog) {
    std::vector<Element> rows;
    rows.reserve(6);
    for (int i = 0; i < 6; ++i)
        rows.push_back(TailorCompetition_GlobalItem::Template().Named(fmt::format("Global{}", i)));
    // The panel's component is created only in the Then step below, so the button cannot hold it
    // yet. It asks the dialog for the panel at the moment of the click.
    const Element error = Column(EmptyNote("tailor_global_error"),
                                 TextButton("tailor_refresh", Hue::Blue)
                                     .Named("Refresh")
                                     .OnClick(dialog, [&dialog] { dialog.Global().OnRefreshButton(); }))
                              .Gap(kGap)
                              .Align({0.5f, 0.5f})
                              .Named("GlobalError")
                              .Fill()
                              .Hidden();
    return Layers(Scroll(Column(Row(Text("tailor_top_prize", kNoteText), Picture(kIconSize).Named("TopPrize"))
                                    .Gap(kSmallGap))
                             .Holding(std::move(rows))
                             .Named("GlobalRating"))
                      .Named("GlobalScroll")
                      .Fill()
                      .Hidden(),
                  Column(Picture("glyph_clock", kSlotSize), Text("tailor_loading_rating"))
                      .Gap(kGap)
                      .Align({0.5f, 0.5f})
                      .Named("GlobalLoad")
                      .Fill()
                      .Hidden(),
                  error)
        .Named("GlobalTab")
        .Fill()
        .Then([](Node& node) {
            auto& panel = node.Add<TailorCompetition_GlobalPanel>();
            for (int i = 0; i < 6; ++i)
                panel.rows[i] =
                    Element::Below(node, fmt::format("Global{}", i)).Require<TailorCompetition_GlobalItem>();
            panel.ratingContainer = Element::Below(node, "GlobalScroll");
            panel.loadPanel = Element::Below(node, "GlobalLoad");
            panel.errorPanel = Element::Below(node, "GlobalError");
            panel.topPrize = Element::Part<Image>(Element::Below(node, "TopPrize"));
        });
}

void TailorCompetition_GlobalPanel::UpdateContext() {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    // Set before anything is drawn, because ApplyRating passes currentPrize on to each row. It is
    // read again on every update, so a change of competition also changes the prize.
    currentPrize = service->info().GetTopWinnerReward(service->ServerCurrentCompetitionId());
    Images::GetImage(topPrize, currentPrize);
    // When a new request is allowed, LoadRating takes over the three panels and draws the result
    // itself, so nothing below may run. Otherwise the rating that the service holds is drawn at
    // once.
    if (service->CanUpdateRating()) {
        m_Load = StartTask(LoadRating(false));
        return;
    }
    loadPanel->SetActive(false);
    // Within a minute of a failed request nothing is cached: the error and its retry button stay.
    errorPanel->SetActive(!service->GlobalRating());
    ApplyRating(service->GlobalRating());
}

Task<> TailorCompetition_GlobalPanel::LoadRating(bool force) {
    // Exactly one of the three panels, the loading note, is visible while the request runs. The
    // rows come back through ApplyRating, which is the only place that shows their container
    // again.
    ratingContainer->SetActive(false);
    errorPanel->SetActive(false);
    loadPanel->SetActive(true);
    std::optional<std::vector<TailorCompetitor>> list;
    // Without a service the list stays unset, which ends in the error panel just like a request
    // that returns nothing.
    if (TailorCompetitionsService* service = Service()) list = co_await service->GetGlobalRating(force);
    loadPanel->SetActive(false);
    if (list) {
        ApplyRating(list);
    } else {
        errorPanel->SetActive(true);
    }
}

// Skips the CanUpdateRating() check that UpdateContext makes, and passes `force` as true where
// UpdateContext passes false.
void TailorCompetition_GlobalPanel::OnRefreshButton() {
    m_Load = StartTask(LoadRating(true));
}

void TailorCompetition_GlobalPanel::ApplyRating(const std::optional<std::vector<TailorCompetitor>>& list) {
    // An unset or empty list returns before the container and the rows are touched.
    if (!list || list->empty()) return;
    ratingContainer->SetActive(true);
    const std::string me = TailorCompetitionsService::GetAuthInfo().farmId;
    for (int i = 0; i < 6; ++i) {
        // All six rows are updated even for a short list: with two entries, rows 2 to 5 get null
        // and show just their place numbers. The pointers go into `list` and are used only during
        // this call.
        const TailorCompetitor* competitor =
            i < static_cast<int>(list->size()) ? &(*list)[static_cast<std::size_t>(i)] : nullptr;
        rows[i]->UpdateContext(i, competitor, competitor && competitor->userId == me, currentPrize);
    }
}

void TailorCompetition_GlobalPanel::OnEnable() {
    const auto& service = TailorCompetitionsService::Instance();
    if (service && service->HaveCompetitionData()) m_Refresh = StartRoutine(Refresh());
}

void TailorCompetition_GlobalPanel::OnDisable() {
    m_Refresh.Cancel();
}

Routine TailorCompetition_GlobalPanel::Refresh() {
    for (;;) {
        co_await Seconds(TailorCompetition_GroupPanel::kRefreshSeconds);
        // Unlike the group's routine, this one does not request every time. UpdateContext loads
        // only if the service allows it and otherwise redraws what is held, so the prize is still
        // brought up to date.
        UpdateContext();
    }
}

}  // namespace quoffles::TailorCompetitions
