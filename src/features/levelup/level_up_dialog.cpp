/*
 * Shows the level reached, its bonus of gold and energy, and cards for what it unlocks. Open
 * stores the request and either shows the dialog or redraws the one on screen; InitView makes the
 * built view the current one and gives it the callback that dismisses the dialog. The button and
 * the back key both play the Hide clip, and the event at its end runs that callback. FillCards has
 * to run before AlignCards, which counts the active cards to choose rows and widths.
 */
#include "features/levelup/level_up_dialog.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/grid_layout.h"
#include "engine/widgets/widget_group.h"
#include "sdk/lang/lang.h"
#include "ui/effects/fireworks.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"

namespace quoffles {
namespace {

using namespace ui;

// The preferred width and also the widest: AlignCards narrows cards from here and never stretches
// them beyond it.
constexpr float kCardWidth = 250;
/// The narrowest a card gets before the cards scroll instead, which still fits a name of two lines.
constexpr float kNarrowestCard = 190;
// The height of one row; AlignCards doubles it and adds a gap when there are two.
constexpr float kCardsHeight = 300;
constexpr float kBadgeSize = 300;

/// One kind that the level opens: its picture and its name.
Element UnlockCard() {
    // FillCards finds the picture and the text by the names "Icon" and "Name".
    return Tile(Picture(kSlotSize).Named("Icon"), Text(kNameText).Named("Name"))
        .Width(kCardWidth)
        .Named("Card");
}

Element Bonus(std::string_view kind, Handle<Label>& label) {
    return Plate(Picture(kind, kIconSize).Named("Icon"), Text(kHeadingText).Named("Amount").Bind(label))
        .Named(std::string(kind));
}

/// The cards in one or two rows that scroll sideways when they are wider than the card.
Element CardsRow(Handle<ScrollView>& scroll, Handle<Node>& cards) {
    // The handles are captured by reference and filled when the element is built, so they must
    // still exist then. Build passes members of the view, which do.
    return Element("Cards",
                   [&scroll, &cards](Node& node) {
                       ScrollView& view = node.Add<ScrollView>(kHorizontal);
                       Box& content = view.AddContent();
                       content.FitContent(kHorizontal);
                       content.GetNode()
                           .Add<GridLayout>(Vec2(kCardWidth, kCardsHeight), Vec2(kGap, kGap))
                           .SetPadding(Padding::Symmetric(kSmallGap, 0));
                       scroll = view;
                       cards = content.GetNode();
                   })
        .Height(kCardsHeight)
        .Wide();
}

/// The card grows out of the middle and fades in, and the badge of the level bounces in after it.
AnimationClip ShowClip(Node& card, WidgetGroup& group, Node& badge) {
    // The key times are shares of the clip's length. The badge is held at scale 0 until 0.4 of it,
    // the moment at which the card is fully opaque, then overshoots to 1.2 at 0.8 and settles at
    // 1.
    const float t = LevelUpDialogView::kShowSeconds;
    return AnimationClip(t)
        .Track<float>({{0, 0.6f}, {t * 0.6f, 1.04f, Ease::OutBack}, {t, 1}},
                      [&card](float scale) { card.SetScale({scale, scale}); })
        .Track<float>({{0, 0}, {t * 0.4f, 1}}, [&group](float alpha) { group.SetOpacity(alpha); })
        .Track<float>({{0, 0}, {t * 0.4f, 0}, {t * 0.8f, 1.2f, Ease::OutBack}, {t, 1}},
                      [&badge](float scale) { badge.SetScale({scale, scale}); });
}

AnimationClip HideClip(Node& card, WidgetGroup& group) {
    const float t = LevelUpDialogView::kHideSeconds;
    // The event sits at the very end of the clip, so the dialog is dismissed after the card has
    // faded and not in the middle of it.
    return AnimationClip(t)
        .Track<float>({{0, 1}, {t, 0.7f, Ease::InBack}},
                      [&card](float scale) { card.SetScale({scale, scale}); })
        .Track<float>({{0, 1}, {t, 0}}, [&group](float alpha) { group.SetOpacity(alpha); })
        .Event(t, std::string(LevelUpDialogView::kHideEvent));
}

}  // namespace

// ---- The view

void LevelUpDialogView::OnOkButtonClick() {
    // Once is enough: a second tap would start the card's way out again.
    if (animator->CurrentState() == "Hide") return;
    animator->Play("Hide", 0);
}

void LevelUpDialogView::AnimCall_Hide() {
    if (onHideAnimCompleted) onHideAnimCompleted();
}

// ---- The dialog

void LevelUpDialog::Open(const ShowLevelUp& request) {
    level = request.level;
    gold = request.gold;
    energy = request.energy;
    unlocked = request.unlocked;
    // A second level gained while the first is shown joins it.
    if (IsOpen()) {
        UpdateContext();
    } else {
        Show();
    }
}

void LevelUpDialog::Build() {
    Node& root = GetNode();
    AddWidget<Image>(root, "Veil", kDim).GetBox().Stretch();

    Node& viewNode = root.AddChild("View");
    viewNode.Add<Box>().Stretch();
    WidgetGroup& group = viewNode.Add<WidgetGroup>();
    LevelUpDialogView& v = viewNode.Add<LevelUpDialogView>();
    view = v;

    ui::Card& card = ui::Card::AddTo(viewNode, CardSize::Medium);
    // Filled while the body is built and dereferenced for the Show clip below, so the card has to
    // be built before the animator's states.
    Handle<Node> badge;
    card.Title("level_up_title")
        .WithoutCloseButton()
        .Body(Stack(Column(Layers(Picture("level_up_badge", kBadgeSize).Named("Badge"),
                                  Verbatim("", kPrizeText.Sized(96)).Named("Level").Bind(v.levelLabel))
                               .Named("LevelBadge")
                               .Bind(badge),
                           Row(Bonus("Energy", v.energyLabel), Bonus("Gold", v.goldLabel)).Named("Bonuses"))
                        .Named("Summary"),
                    Column(Text("level_up_unlocks", kHeadingText).Named("UnlocksTitle"),
                           CardsRow(v.scrollRect, v.cards))
                        .Named("Unlocks")
                        .Bind(v.unlocks)
                        .Wide()),
              TextButton("bt_cool").Named("Ok").OnClick(*this, [this] {
                  if (curView) curView->OnOkButtonClick();
              }));

    Animator& animator = viewNode.Add<Animator>();
    // The clips keep references to the card, the group and the badge. These live under the same
    // view node as the animator that plays them.
    animator.AddState("Show", ShowClip(card.GetNode(), group, *badge))
        .AddState("Hide", HideClip(card.GetNode(), group));
    animator.evEvent.Connect(v, [&v](const std::string& name) {
        if (name == LevelUpDialogView::kHideEvent) v.AnimCall_Hide();
    });
    v.animator = animator;
    // Until a view is picked, neither is seen.
    viewNode.SetActive(false);
}

void LevelUpDialog::InitView(const std::function<void()>& onOrientationChanged) {
    const Handle<LevelUpDialogView> previous = curView;
    curView = view;
    // The callback holds a handle and tests it, so a clip that ends after the dialog is gone
    // dismisses nothing.
    curView->Init([dialog = Handle<LevelUpDialog>(*this)] {
        if (dialog) dialog->Dismiss();
    });
    // The callback is meant for a view that replaces another. The first pick has no previous view,
    // and picking the same one again changes nothing, so neither calls it.
    if (curView.Get() != previous.Get() && previous && onOrientationChanged) onOrientationChanged();
}

bool LevelUpDialog::visible() const {
    return GetNode().IsActiveSelf() && curView && curView->GetNode().IsActiveSelf();
}

void LevelUpDialog::visible(bool value) {
    // A view is picked before anything is switched, so that curView can be used below even when
    // the dialog has not been shown before.
    InitView(nullptr);
    GetNode().SetActive(value);
    curView->GetNode().SetActive(value);
}

void LevelUpDialog::DialogShow() {
    // This picks the current view, without which PlayShowAnim would log an error and play nothing.
    visible(true);
    // Held for as long as the dialog is shown; DialogHide releases it.
    m_BoardLock = BoardLock(GetNode().Name());
    PlayShowAnim(0);
    // Around the card, so that the sparks leave the new level and what it opens to be read.
    ui::Card* card = GetNode().FindInChildren<ui::Card>(Search::All);
    if (const auto& fireworks = FireworksCanvas::Instance())
        fireworks->Launch(kFireworksSeconds, card ? &card->Sheet().GetNode() : nullptr);
}

void LevelUpDialog::DialogHide() {
    visible(false);
    m_BoardLock.Release();
}

void LevelUpDialog::OnBackKey() {
    // The back key takes the button's way out, so the Hide clip plays here too and a repeated
    // press is ignored.
    if (curView) curView->OnOkButtonClick();
}

void LevelUpDialog::PlayShowAnim(float normalizedTime) {
    if (!curView) {
        Log::Error("PlayShowAnim: stop, null curView");
        return;
    }
    curView->animator->Play("Show", normalizedTime);
}

void LevelUpDialog::UpdateContext() {
    // Position 1 is the end of the Show clip: a view that replaces another appears finished
    // instead of growing in again.
    InitView([this] { PlayShowAnim(1); });
    LevelUpDialogView& v = *curView;
    v.levelLabel->SetText(std::to_string(level));
    v.goldLabel->SetText("+" + std::to_string(gold));
    v.energyLabel->SetText("+" + std::to_string(energy));
    FillCards();
    AlignCards();
}

void LevelUpDialog::FillCards() {
    LevelUpDialogView& v = *curView;
    // A copy of the children from before any card is added, so index i means the same card in both
    // loops. With 5 cards and 3 unlocked kinds, the first 3 are filled again and the last 2
    // hidden; with 3 cards and 5 kinds, 2 are added.
    const std::vector<Node*> existing = v.cards->Children();
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        Node& card = i < existing.size() ? *existing[i] : UnlockCard().AddTo(*v.cards);
        // A reused card may have been hidden by an earlier, shorter list.
        card.SetActive(true);
        Element::Part<Label>(*card.Find("Name")).SetText(Lang::GetString(unlocked[i]));
        Images::GetImage(Element::Part<Image>(*card.Find("Icon")), unlocked[i]);
    }
    for (std::size_t i = unlocked.size(); i < existing.size(); ++i) existing[i]->SetActive(false);
    // Without unlocked kinds the whole section goes, title included, and AlignCards returns at
    // once.
    v.unlocks->SetActive(!unlocked.empty());
}

void LevelUpDialog::AlignCards() {
    LevelUpDialogView& v = *curView;
    if (!v.unlocks->IsActiveSelf()) return;
    // The viewport is measured just below, so the layout must first take in the new texts and
    // cards.
    GetNode().Require<Box>().RebuildLayout();
    // One row while the cards fit it, narrowed as far as a name allows, else two rows: so that no card is
    // cut off at the edge while all of them could be shown, and only a long list scrolls.
    const int count = static_cast<int>(ShownCards().size());
    // The two small gaps are the grid's padding at the left and right.
    const float room = v.scrollRect->Viewport().Size().x - 2 * kSmallGap;
    const auto widthFor = [room](int columns) {
        // The gaps between the columns come off first. For a room of 800 and a gap of 20, three
        // columns get (800 - 40) / 3 = 253 each and four get (800 - 60) / 4 = 185.
        return (room - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    };
    // In that example three cards stay in one row, while four would fall below 190 and go into
    // two. A single card keeps one row however narrow the room.
    const int rows = count > 1 && widthFor(count) < kNarrowestCard ? 2 : 1;
    // Rounded up, so 7 cards in 2 rows need (7 + 1) / 2 = 4 columns. At least 1 keeps widthFor
    // from dividing by zero when no card is shown.
    const int columns = std::max(1, (count + rows - 1) / rows);
    GridLayout& grid = v.cards->Require<GridLayout>();
    // Where the share is below the narrowest width the cards stay at 190 and the row becomes wider
    // than the viewport, which is what makes it scroll.
    grid.SetCellSize({std::clamp(widthFor(columns), kNarrowestCard, kCardWidth), kCardsHeight});
    grid.SetLines(kVertical, rows);
    v.scrollRect->GetNode().Require<Box>().SetHeight(kCardsHeight * static_cast<float>(rows) +
                                                     kGap * static_cast<float>(rows - 1));
    // The cells and the height have changed, so the row's width is only right for the comparison
    // below after a second rebuild.
    GetNode().Require<Box>().RebuildLayout();
    Box& row = v.cards->Require<Box>();
    const bool scrolls = row.Size().x > v.scrollRect->Viewport().Size().x;
    // A row that scrolls has its pivot at the left edge, one that fits has it in the middle.
    // Setting x to 0 afterwards drops any offset left from earlier scrolling.
    row.SetPivot({scrolls ? 0.0f : 0.5f, 1});
    row.SetAnchoredX(0);
}

std::vector<std::string> LevelUpDialog::ShownCards() const {
    std::vector<std::string> kinds;
    const std::vector<Node*> cards = curView ? curView->cards->Children() : std::vector<Node*>{};
    // Card i belongs to unlocked kind i, the pairing that FillCards sets up. Surplus cards beyond
    // the list are passed over, and without a current view the result is empty.
    for (std::size_t i = 0; i < cards.size() && i < unlocked.size(); ++i) {
        if (cards[i]->IsActiveSelf()) kinds.push_back(unlocked[i]);
    }
    return kinds;
}

}  // namespace quoffles
