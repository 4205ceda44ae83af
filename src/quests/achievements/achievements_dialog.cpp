/*
 * Shows the achievements one category at a time as cards in a scrolling list, and lets the player
 * take prizes and put on clothes. UpdateContext lays out the list and fills it through
 * UpdateItems, which gets its order from ListEntries; a change of tab only fills it again. A card
 * decides in ShowAchievement what it shows and hands its clicks up to the dialog, which acts on
 * the manager or the hedgehog and then refreshes the cards. The entries point into the manager's
 * own vector, so they must not outlive its next load.
 */
#include "quests/achievements/achievements_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "objects/buildings/building_requests.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/scene/game_scene_port.h"
#include "quests/achievements/achievement_manager.h"
#include "sdk/lang/lang.h"
#include "ui/controls/property_driven_text_label.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

/// Two cards abreast upright, four on its side, so that the filler of an odd number ends a line either way.
/// Upright they take the card's width, which gives the reasons on their locks room to keep to two lines.
constexpr ByOrientation<Vec2> kCardSize{{450, 520}, {408, 520}};
/// Between the cards across a line: on its side a narrower gap leaves the four of them wider.
constexpr ByOrientation<float> kCardGap{kGap, kSmallGap};
constexpr ByOrientation<int> kCardsPerLine{2, 4};
constexpr float kCardPicture = 180;
/// An open achievement's picture shows faintly.
constexpr float kOpenAlpha = 80.0f / 255.0f;
/// The orders of a pair of clothes of which one is achieved drop by this much, so that such pairs come first.
constexpr int kAchievedPairBonus = 1000;

/// The card's background with an achievement, and that of a filler.
constexpr char kPhotoSprite[] = "tile";
constexpr char kEmptySprite[] = "well";

/// The picture of each tab, in the order of the categories.
constexpr std::array<std::string_view, Achievement::kCategories.size()> kTabPictures = {
    "ct_common_hat", "fr_apple", "ra_iron", "hammer", "en_apple_pie", "ra_plank", "fishing_rod"};

std::string CategoryKey(std::string_view category) {
    return fmt::format("ach_{}", category);
}

AchievementManager* Manager() {
    return AchievementManager::Instance().Get();
}

// True only if the first thing in the way is of type Soon. An achievement locked for an ordinary
// reason, such as a building not yet finished, gives false and keeps its place among the others.
bool IsComingSoon(const Achievement& achievement) {
    std::vector<Requirement> failed;
    return !AchievementManager::TestAchievementRequirements(achievement, failed) && !failed.empty() &&
           failed.front().type == Requirement::Type::Soon;
}

/// "<sprite name="coins">50 <sprite name="gold">2"
std::string PrizeText(std::span<const NKind> prizes) {
    std::string text;
    for (const NKind& prize : prizes) {
        if (!text.empty()) text += "  ";
        text += fmt::format("<sprite name=\"{}\">{}", ToLower(prize.kind), prize.count);
    }
    return text;
}

/// Why a card is locked, across the card on the plate of a locked thing. The lock itself stands on the
/// picture, which leaves the reason the whole width and so two lines at most.
Element LockReason() {
    return Element("Lock",
                   [](Node& node) {
                       node.Add<Backdrop>(KitSprite("plate_locked"));
                       node.Add<StackLayout>(kHorizontal, 0).SetPadding(Padding::Symmetric(4, 8));
                       // The plate shares its place with the two buttons, so it is at least as
                       // high as a button.
                       node.Require<Box>().SetHint(kVertical, {.atLeast = kButtonHeight});
                   })
        .Holding({Text(kNoteText.Sized(kSmallestText)).Named("Reason").Wide()})
        .Wide();
}

}  // namespace

// ---- A card

Element AchievementsDialogElement::Template() {
    // The names given here are the ones that FindParts looks up, so a part renamed in one place
    // has to be renamed in the other.
    const Element picture = Slot(kCardPicture)
                                .Named("Icon")
                                .Corner(Spot::kTopRight, Picture("glyph_check", kIconSize).Named("Check"))
                                .Corner(Spot::kTopLeft, Picture("glyph_lock", kIconSize).Named("LockMark"));
    // The three lie on top of each other. That works because ShowAchievement turns on at most one
    // of them: the prize button for a waiting achievement, the clothes button for a finished one,
    // the lock for an open one.
    const Element bottom = Layers(TextButton("bt_take_prize", Hue::Gold).Named("TakeReward").Wide(),
                                  TextButton("bt_wear", Hue::Blue).Named("Wear").Wide(), LockReason())
                               .Wide();
    return Tile(Text(kNameText.OnOneLine()).Named("Title").Wide(), Divider().Named("Divider"), picture,
                Verbatim("", kNoteText).Named("Prize").Wide(), Spacer().Tall(), bottom)
        .Fill()
        .Then([](Node& node) { node.Add<AchievementsDialogElement>(); });
}

void AchievementsDialogElement::Wake() {
    FindParts();
}

void AchievementsDialogElement::FindParts() {
    // Both Wake and AssignData call this, whichever comes first, and a title already found marks
    // the work as done. A second pass would connect the buttons again, and one click would then
    // act twice.
    if (title) return;
    Node& node = GetNode();
    title = Element::Part<Label>(Element::Below(node, "Title"));
    m_IconSlot = Element::Below(node, "Icon");
    icon = Element::Part<Image>(*m_IconSlot);
    checkImage = Element::Below(node, "Check");
    decorDivider = Element::Below(node, "Divider");
    prizeLabel = Element::Part<Label>(Element::Below(node, "Prize"));
    lockImage = Element::Below(node, "Lock");
    auxLabel = Element::Part<Label>(Element::Below(node, "Reason"));
    m_LockMark = Element::Below(node, "LockMark");
    takeRewardButton = Element::Part<ButtonView>(Element::Below(node, "TakeReward"));
    wearClothesButton = Element::Part<ButtonView>(Element::Below(node, "Wear"));
    takeRewardButton->evClicked.Connect(*this, [this] {
        // The dialog is looked up at the click and not kept, so a card placed outside such a
        // dialog simply does nothing.
        if (auto* dialog = GetNode().FindInParents<AchievementsDialog>())
            dialog->OnGetRewardButtonClick(*this);
    });
    wearClothesButton->evClicked.Connect(*this, [this] {
        if (auto* dialog = GetNode().FindInParents<AchievementsDialog>())
            dialog->OnWearClothesButtonClick(*this);
    });
}

std::string AchievementsDialogElement::Kind() const {
    const Achievement* achievement = Data().achievement;
    return achievement ? achievement->target().kind : std::string();
}

// The list may give a card new data at any time, so both branches below must set each part on or
// off and rely on nothing that the previous data left behind. The data is stored first, since the
// click handlers read the achievement from it.
void AchievementsDialogElement::AssignData(const AchievementsDialogElementData& data) {
    FindParts();
    SetData(data);
    GetNode().SetName(data.achievement ? data.achievement->name() : "Filler");
    // The null test stands first because a filler has no achievement to ask. A finished card loses
    // the divider together with its prize line.
    decorDivider->SetActive(data.achievement && !data.achievement->isFinished);
    if (!data.achievement) {
        ShowFiller();
    } else {
        ShowAchievement(*data.achievement);
    }
}

void AchievementsDialogElement::ShowFiller() {
    GetNode().Require<Backdrop>().SetSprite(KitSprite(kEmptySprite));
    for (Node* part : {&title->GetNode(), &*m_IconSlot, &*lockImage, &*checkImage, &prizeLabel->GetNode(),
                       &takeRewardButton->GetNode(), &wearClothesButton->GetNode()})
        part->SetActive(false);
}

void AchievementsDialogElement::ShowAchievement(const Achievement& achievement) {
    GetNode().Require<Backdrop>().SetSprite(KitSprite(kPhotoSprite));
    const std::string& kind = achievement.target().kind;
    title->GetNode().SetActive(true);
    title->SetText(Lang::GetString(kind));
    m_IconSlot->SetActive(true);
    // The previous picture is taken off first, so that a card used again does not go on showing
    // another achievement's picture until the new one is set.
    icon->SetSprite(nullptr);
    Images::GetImage(icon, kind);
    prizeLabel->SetText(PrizeText(achievement.prizes()));
    prizeLabel->GetNode().SetActive(!achievement.isFinished && !achievement.prizes().empty());

    // The flags start out false, each branch raises only its own, and all are applied together at
    // the end. A part that no branch asks for is thereby turned off.
    bool locked = false;
    bool check = false;
    bool take = false;
    bool wear = false;
    if (achievement.isFinished) {
        check = true;
        if (achievement.clType() == Achievement::T_CLOTHES) {
            if (const Data::ClothesItem* clothes = DataRegistry::Clothes().FindItem(kind)) {
                const auto& hedgehog = Hedgehog::Instance();
                const bool worn = hedgehog && hedgehog->GetClothes(clothes->type) == kind;
                // Finished clothes show either the check or the button. If the hedgehog is there
                // and wears something else of that type, wear is true and check false; if he wears
                // this piece, or is not there at all, the check stays.
                wear = hedgehog && !worn;
                check = !wear;
            } else {
                // The check set above stays, so a finished card whose clothes have no row still
                // reads as done.
                Log::Error("No clothes '{}' found", kind);
            }
        }
    } else if (achievement.isAchieved) {
        take = true;
    } else {
        std::vector<Requirement> failed;
        locked = !AchievementManager::TestAchievementRequirements(achievement, failed);
        // Only the first reason fits on the card. Without any reason the text is cleared, so that
        // the one from earlier data does not remain.
        if (locked)
            auxLabel->SetText(failed.empty() ? std::string()
                                             : AchievementsDialog::DescriptionOf(failed.front()));
    }
    icon->SetAlpha(achievement.IsOpen() ? kOpenAlpha : 1);
    lockImage->SetActive(locked);
    m_LockMark->SetActive(locked);
    checkImage->SetActive(check);
    takeRewardButton->GetNode().SetActive(take);
    wearClothesButton->GetNode().SetActive(wear);
}

// ---- The dialog

AchievementsDialog::AchievementsDialog()
    : m_Tabs(Achievement::kCategories.begin(), Achievement::kCategories.end()) {}

void AchievementsDialog::Open(const ShowAchievements&) {
    // A request while the dialog is open is ignored, which keeps the tab the player has chosen;
    // showing it anew would go back to clothes.
    if (IsOpen()) return;
    Show();
}

void AchievementsDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    // The handles get their final places before any is bound. A vector grown inside the loop could
    // move those already handed out. Tab, badge and picture with the same index belong to the same
    // category.
    m_Badges.resize(m_Tabs.size());
    for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
        tabs.push_back(ui::Tab({}, kTabPictures[i])
                           .Named(m_Tabs[i])
                           .Corner({1, 1}, ui::Badge().Named("Badge").Bind(m_Badges[i])));
    }
    const auto amount = [](const char* picture, const char* name, Handle<Label>& label) {
        return Plate(Picture(picture, kIconSize), Verbatim("0", kNameText).Named(name).Bind(label))
            .Named(std::string(name) + "Plate");
    };
    const Element list = Element("List", [this](Node& node) {
                             node.Add<ScrollView>(kVertical).AddContent();
                             // The upright size is only a start; UpdateContext sets the size, the
                             // gaps and the number per line for the actual orientation.
                             m_List = node.Add<List>(ElementTemplate{AchievementsDialogElement::Template(),
                                                                     kCardSize.vertical, "Achievement"});
                             m_List->SetLeading(kSmallGap);
                         }).Fill();
    card.Title("achievements_title")
        .Body(Tabs(tabs).Named("Tabs").Bind(m_TabController).Wide(),
              Row(Text(kHeadingText.Left()).Named("Category").Bind(m_CategoryLabel).Wide(),
                  amount("coins", "Coins", m_CoinsHeaderLabel), amount("gold", "Gold", m_GoldsHeaderLabel))
                  .Gap(kGap)
                  .Wide(),
              Layers(list, EmptyNote("ach_empty").Named("Empty").Bind(m_Empty).Hidden()).Fill());
    m_TabController->evSelected.Connect(*this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(m_Tabs.size())) OnTabChanged(m_Tabs[index]);
    });
}

void AchievementsDialog::DialogWillShow() {
    m_SelectedTab = Achievement::T_CLOTHES;
    if (AchievementManager* manager = Manager()) {
        // The connections last for one showing and are ended in DialogDidClose. Only the badges
        // follow the signals: an achievement reached while the dialog is open changes its card at
        // the next fill or reload.
        m_Opened =
            manager->evAchievementOpened.Connect(*this, [this](const Achievement&) { RefreshBadges(); });
        m_Finished =
            manager->evAchievementFinished.Connect(*this, [this](const Achievement&) { RefreshBadges(); });
    }
    SwipePanelDialog::DialogWillShow();
}

void AchievementsDialog::UpdateContext() {
    // The layout is set before UpdateItems at the end, so that the fill and its scrolling work
    // with the measures of the present orientation.
    m_List->SetCellSize(kCardSize.For(IsVerticalOrientation()));
    m_List->SetSpacing({kCardGap.For(IsVerticalOrientation()), kGap});
    m_List->SetPerLine(kCardsPerLine.For(IsVerticalOrientation()));
    const auto& player = Player::Instance();
    m_CoinsHeaderLabel->GetNode().GetOrAdd<PropertyDrivenTextLabel>().SetObservableProperty(
        player ? &player->Coins() : nullptr);
    m_GoldsHeaderLabel->GetNode().GetOrAdd<PropertyDrivenTextLabel>().SetObservableProperty(
        player ? &player->Gold() : nullptr);
    const auto selected = std::ranges::find(m_Tabs, m_SelectedTab);
    if (selected != m_Tabs.end()) m_TabController->Select(static_cast<int>(selected - m_Tabs.begin()));
    RefreshBadges();
    // Called directly, because selecting the tab that is already current gets no further than the
    // first line of OnTabChanged.
    UpdateItems();
}

void AchievementsDialog::RefreshBadges() {
    const AchievementManager* manager = Manager();
    for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
        // Starting from 0 covers both a missing manager and a category that has no entry in the
        // map.
        int count = 0;
        if (manager) {
            const auto& counts = manager->openedAchievementCounts();
            if (const auto found = counts.find(m_Tabs[i]); found != counts.end()) count = found->second;
        }
        m_Badges[i]->SetCount(count);
    }
}

ui::BadgeView& AchievementsDialog::Badge(std::string_view category) const {
    const auto found = std::ranges::find(m_Tabs, category);
    // A category without a tab is a mistake of the caller and throws, instead of reading past the
    // end of the badges.
    if (found == m_Tabs.end()) throw std::invalid_argument(fmt::format("No tab {}", category));
    return *m_Badges[found - m_Tabs.begin()];
}

void AchievementsDialog::OnTabChanged(const std::string& category) {
    // The tab in use needs no new fill, which would also scroll the list away from where the
    // player left it.
    if (category == m_SelectedTab) return;
    m_SelectedTab = category;
    UpdateItems();
}

// Filters, orders and pads the entries in steps: the interleaved order, then for clothes the pairs
// with something achieved, then what is coming soon to the end, then the filler. An empty category
// takes all achievements. The entries keep pointers into the given span, whose elements must
// therefore stay in place while the entries are used.
std::vector<AchievementsDialogElementData> AchievementsDialog::ListEntries(
    std::span<const Achievement> achievements, std::string_view category,
    const std::function<bool(const Achievement&)>& isComingSoon) {
    std::vector<AchievementsDialogElementData> entries;
    for (const Achievement& achievement : achievements) {
        if (!category.empty() && achievement.clType() != category) continue;
        // The place is counted among the entries kept, not in the whole catalogue. Places 0 to 7
        // get the orders 0, 2, 4, 6, 1, 3, 5, 7, so that sorting gives 0, 4, 1, 5, 2, 6, 3, 7;
        // place 8 starts the next block with order 8. With five entries the result is 0, 4, 1, 2,
        // 3.
        const int p = static_cast<int>(entries.size());
        // In each block of eight, positions 0 to 3 take the even keys and 4 to 7 the odd ones, so that
        // position p and p + 4 stand side by side.
        entries.push_back({&achievement, 8 * (p / 8) + 2 * (p % 4) + (p % 8) / 4});
    }
    // Each sort breaks ties by the place before it, so that equal entries keep their order.
    const auto sortBy = [&entries](const auto& key) {
        // The key is computed once per entry and paired with the entry's index. Pairs compare by
        // key and then by index, which gives a stable result although the sort itself promises
        // none.
        std::vector<std::pair<decltype(key(entries.front())), std::size_t>> keys;
        for (std::size_t i = 0; i < entries.size(); ++i) keys.emplace_back(key(entries[i]), i);
        std::ranges::sort(keys);
        std::vector<AchievementsDialogElementData> sorted;
        for (const auto& [unused, i] : keys) sorted.push_back(entries[i]);
        entries = std::move(sorted);
    };
    // An empty category returns before the filler could be added, so that UpdateItems sees an
    // empty list and shows its note.
    if (entries.empty()) return entries;
    sortBy([](const AchievementsDialogElementData& entry) { return entry.order; });
    if (category == Achievement::T_CLOTHES) {
        // The pairs that hold something achieved come first; a last one without a partner is a pair alone.
        for (std::size_t i = 0; i < entries.size(); i += 2) {
            // With three entries the pairs are 0 with 1, and 2 alone; the minimum keeps the last
            // one inside the vector.
            const std::size_t end = std::min(i + 2, entries.size());
            const bool achieved =
                std::any_of(entries.begin() + i, entries.begin() + end,
                            [](const auto& entry) { return entry.achievement->isAchieved; });
            if (!achieved) continue;
            // Both halves drop by the same amount, so a pair stays together: orders 4 and 5 become
            // -996 and -995 and pass an untouched 0. This holds as long as the orders of a
            // category stay below 1000.
            for (std::size_t j = i; j < end; ++j) entries[j].order -= kAchievedPairBonus;
        }
        sortBy([](const AchievementsDialogElementData& entry) { return entry.order; });
    }
    // False sorts before true, so what is coming soon goes to the end, and both groups keep their
    // order. Of four entries with only the second coming soon, the result is the first, third,
    // fourth and second.
    sortBy([&](const AchievementsDialogElementData& entry) { return isComingSoon(*entry.achievement); });
    // The filler is an entry with a null achievement, so code that reads the entries has to test
    // the pointer first.
    if (entries.size() % 2 != 0) entries.push_back({});
    return entries;
}

void AchievementsDialog::UpdateItems() {
    const AchievementManager* manager = Manager();
    const std::span<const Achievement> all =
        manager ? std::span<const Achievement>(manager->achievements()) : std::span<const Achievement>();
    std::vector<AchievementsDialogElementData> entries = ListEntries(all, m_SelectedTab, IsComingSoon);
    m_CategoryLabel->SetText(Lang::GetString(CategoryKey(m_SelectedTab)));
    m_Empty->SetActive(entries.empty());
    m_List->UpdateItems(entries, true);
    // The list moves to a prize that can be taken. The null test is for the filler, which is among
    // the items too.
    m_List->ScrollToItem([](const AchievementsDialogElementData& entry) {
        return entry.achievement && entry.achievement->IsWaiting();
    });
}

AchievementsDialogElement* AchievementsDialog::FindElement(std::string_view kind) const {
    // The search goes by the target's kind, not by the achievement's name, and passes over the
    // filler. If nothing is found, the cast turns null into null.
    auto* found = m_List->FindElement([&](const auto& element) {
        const Achievement* achievement = element.Data().achievement;
        return achievement && achievement->target().kind == kind;
    });
    return dynamic_cast<AchievementsDialogElement*>(found);
}

void AchievementsDialog::OnGetRewardButtonClick(AchievementsDialogElement& element) {
    const Achievement* achievement = element.Data().achievement;
    AchievementManager* manager = Manager();
    if (!achievement || !manager || !achievement->IsWaiting()) return;
    // GetReward changes the very achievement that the card points to, and its signal refreshes the
    // badges on the way. Assigning the same data again is then enough to replace the button, and
    // the list is not sorted anew under the player's finger.
    manager->GetReward(*achievement);
    if (FadeAway::HasInstance())
        FadeAway::Instance()->Resource(achievement->prizes(), false, {.parent = Handle<Node>(GetNode())});
    element.AssignData(element.Data());
}

void AchievementsDialog::OnWearClothesButtonClick(AchievementsDialogElement& element) {
    const Achievement* achievement = element.Data().achievement;
    const auto& hedgehog = Hedgehog::Instance();
    if (!achievement || !hedgehog) return;
    hedgehog->SetClothes(achievement->target().kind);
    // What he wears is the valley's: it is saved with the next frame.
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
    // More than the clicked card changes: putting on one hat takes the check from the hat worn
    // before, whose card now offers its button again. Reloading the visible cards brings both up
    // to date.
    m_List->ReloadVisibleElements(false);
}

void AchievementsDialog::DialogDidClose(bool dismissed) {
    // DialogWillShow connects anew at each showing, so the connections end here; otherwise the
    // badges of a closed dialog would go on being refreshed.
    m_Opened.Disconnect();
    m_Finished.Disconnect();
    // The cards point into the achievements of this valley, which are gone once the player visits a
    // friend: a closed dialog keeps none.
    m_List->UpdateItems(std::vector<AchievementsDialogElementData>{});
    SwipePanelDialog::DialogDidClose(dismissed);
}

std::string AchievementsDialog::DescriptionOf(const Requirement& failed) {
    // A quest has no text of its own; the lock stays all the same.
    return failed.type == Requirement::Type::Quest ? std::string() : failed.GetDesc();
}

}  // namespace quoffles
