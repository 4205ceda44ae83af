/*
 * Shows the player's quests as cells in one scrolling list and acts on a press by the state of the
 * quest. Refresh turns the engine's quests into plain view data, fits the card and columns to
 * their number, and hands them to the scroll panel, whose reused cells draw them through
 * QuestView::AssignData. A press starts a new quest, takes a waiting reward in place, or opens the
 * quest book at that quest. Except when a reward is taken, the dialog leaves through its "hide"
 * animation, and the event at the end of that clip runs the stored callback that closes it.
 */
#include "quests/book/quests_dialog.h"

#include <charconv>

#include <fmt/format.h>

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "economy/views/nkind_view.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "engine/widgets/widget_group.h"
#include "quests/book/quest_book_dialog.h"
#include "quests/book/quest_pictures.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_list.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

using namespace ui;

/// The card is as high as its list, up to the room there is. Upright it holds one column; on its side two,
/// unless a single quest would leave half of it empty, when the card is narrower and holds one.
constexpr Vec2 kCellSize{900, 210};
// The size of a cell when two stand in a line; Refresh switches between the two sizes.
constexpr Vec2 kHalfCellSize{738, 210};
constexpr float kAvatarSize = 170;
constexpr float kRewardItemSize = 100;
// A cell has labels for this many targets. AssignData logs the counts beyond them and leaves them
// out.
constexpr int kCountTexts = 4;
/// The backgrounds of the groups: a main quest, another one, and one whose reward waits.
constexpr Color kNormalDefaultBgColor = Color::Hex(0xfff6df);
// For quests that are not main ones, which is what IsSpecial means in the view data.
constexpr Color kSpecialDefaultBgColor = Color::Hex(0xe6f4d2);
constexpr Color kRewardedDefaultBgColor = Color::Hex(0xffe9a8);
/// Under the event's own picture, which may not be there.
constexpr Color kEventDefaultBgColor = Color::Hex(0xeadfff);
/// The counts are white, with ink around them.
constexpr TextStyle kCountText = TextStyle::Of(40, kLightLook).OnOneLine();

// One item of a reward, stamped out by the cell's reward panel. It relies on Slot having a child
// named "Count" with a label, since the result of Find is used without a test.
Element RewardItem() {
    return Slot(kRewardItemSize).Then([](Node& node) {
        node.Add<Views::NKindView>(Element::Part<Image>(node), node.Find("Count")->Require<Label>());
    });
}

// The template of a cell. It holds the parts for each state at once, such as title and reward, or
// counts and the new badge, and AssignData shows those that fit. The QuestView at the end finds
// them by the names given in the layout, so names and lookups must change together.
Element QuestCell() {
    std::vector<Element> counts;
    for (int i = 0; i < kCountTexts; ++i) counts.push_back(Text(kCountText).Named(fmt::format("Count{}", i)));
    return Tappable(Layers(Element("Bg", [](Node& node) { AddBackground(node, "list_row"); }).Fill(),
                           Element("EventBg", [](Node& node) { node.Add<Image>(); }).Fill().Hidden(),
                           Row(Layers(Portrait(kAvatarSize).Named("Avatar"))
                                   .Corner(Spot::kBottomRight, Picture(kIconSize).Named("Icon"))
                                   .Corner(Spot::kTopLeft, Picture(kIconSize).Named("EventIcon").Hidden()),
                               Column(Text(kNameText.Left()).Named("Title").Wide(),
                                      Row(Row().Named("RewardItems").Gap(kSmallGap),
                                          Text(kNameText).Named("TakeReward").Wide())
                                          .Named("Reward")
                                          .Wide()
                                          .Hidden(),
                                      // White on the dark of a bar, where the needed part's fading
                                      // still reads.
                                      Row().Holding(counts).Named("Counts").Gap(kGap).Then([](Node& node) {
                                          node.Add<Backdrop>(KitSprite("bar"));
                                          node.Require<StackLayout>().SetPadding(Padding::Symmetric(kGap, 4));
                                      }),
                                      Badge().Named("New").Hidden())
                                   .Wide()
                                   .Align(Spot::kLeft)
                                   .Gap(kSmallGap),
                               Picture("glyph_check", kIconSize).Named("Mark").Hidden())
                               .Named("Content")
                               .Padded(Padding::Symmetric(kGap, kSmallGap))
                               .Fill())
                        .Named("Cell"))
        .Then([](Node& node) {
            QuestView& view = node.Add<QuestView>();
            view.m_Button = Element::Part<Button>(node);
            view.m_DefaultBg = Element::Below(node, "Bg").Require<Image>();
            view.m_EventBg = Element::Below(node, "EventBg").Require<Image>();
            view.m_EventIcon = Element::Part<Image>(Element::Below(node, "EventIcon"));
            view.m_TitleText = Element::Part<Label>(Element::Below(node, "Title"));
            view.m_RewardPanel = Element::Below(node, "Reward");
            Node& items = Element::Below(node, "RewardItems");
            // The items get a row of their own inside the reward panel, so refilling them does not
            // touch the caption beside them.
            view.m_RewardItems = items.Add<Views::NKindPanel>(NodeTemplate(RewardItem()), items);
            view.m_TakeRewardText = Element::Part<Label>(Element::Below(node, "TakeReward"));
            view.m_Icon = Element::Part<Image>(Element::Below(node, "Icon"));
            view.m_MarkIcon = Element::Below(node, "Mark");
            view.m_Avatar = Element::Part<Image>(Element::Below(node, "Avatar"));
            view.m_NewLabel = Element::Below(node, "New");
            // The text is set once, when the cell is made; AssignData only shows or hides the
            // badge.
            Element::Part<BadgeView>(*view.m_NewLabel).SetText(Lang::GetString("quests_new"));
            view.m_CountTextsPanel = Element::Below(node, "Counts");
            for (int i = 0; i < kCountTexts; ++i)
                view.m_CountTexts.emplace_back(
                    Element::Part<Label>(Element::Below(node, fmt::format("Count{}", i))));
        });
}

/// One pass, left to right: line breaks become blanks, and each two blanks one.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A pair is taken as a whole and its result is not looked at again, so longer runs shrink
        // but do not vanish: three blanks become two, and four become two. A line break with a
        // blank beside it becomes one blank.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            result += ' ';
            ++i;
            continue;
        }
        result += text[i];
    }
    return result;
}

// Reads the number at the start of the text and ignores what follows, so "3 left" gives 3. Text
// that does not start with a number, an empty one, or a value too large for a double gives 0.
double Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

// Writes the colour as eight hex digits, red, green, blue and alpha, for the label's colour
// markup. Channels are clamped to 0 to 1 first so that each takes exactly two digits; 0.5 becomes
// 128, written 80.
std::string Hex(Color color) {
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

}  // namespace

// ---- A cell

std::string QuestView::CountMarkup(std::string_view countText, bool isEvent) {
    // Splits a text such as "3/5" into what is done and what is needed. Without a slash the whole
    // text counts as done and the needed part is empty, which Number reads as 0.
    const std::size_t slash = countText.find('/');
    const std::string_view done = countText.substr(0, slash);
    const std::string_view needed =
        slash == std::string_view::npos ? std::string_view() : countText.substr(slash + 1);
    const double doneValue = Number(done);
    const double neededValue = Number(needed);
    // Decides whether the needed part is faded. "3/5" is not full, so "/5" gets the lower alpha
    // for its kind of cell; "5/5" and "6/5" are full and stay opaque.
    const bool full = neededValue <= doneValue;
    const float alpha = full ? 1 : isEvent ? kEventNeedCountTextAlpha : kDefaultNeedCountTextAlpha;
    Color faded = Color::White();
    faded.a = alpha;
    return fmt::format("<color=#{}>{}</color><color=#{}>/{}</color>", Hex(Color::White()), doneValue,
                       Hex(faded), neededValue);
}

void QuestView::AssignData(const QuestViewData& data) {
    // Kept in the cell because OnQuestViewClick later reads the pressed quest from Data().
    SetData(data);
    Images::GetImage(m_Avatar, data.Avatar);
    Images::GetImage(m_Icon, data.Icon);
    const bool isEvent = data.Event.has_value();
    const bool rewarded = data.RewardAwaiting.has_value();
    // The first that fits wins: event, then waiting reward, then special. An event quest whose
    // reward waits therefore keeps the event's colour, although it is listed among the rewarded
    // ones.
    m_DefaultBg->SetColor(isEvent          ? kEventDefaultBgColor
                          : rewarded       ? kRewardedDefaultBgColor
                          : data.IsSpecial ? kSpecialDefaultBgColor
                                           : kNormalDefaultBgColor);
    // An event without pictures of its own keeps the tinted background and goes without its badge.
    Assets& assets = Service<Assets>();
    m_EventBg->GetNode().SetActive(isEvent && assets.HasSprite(data.Event->EventBg));
    m_EventIcon->GetNode().SetActive(isEvent && assets.HasSprite(data.Event->EventIcon));
    // The pictures are asked for only when their sprites exist, which the two lines above have
    // settled through the nodes' active state.
    if (m_EventBg->GetNode().IsActiveSelf()) Images::GetImage(m_EventBg, data.Event->EventBg);
    if (m_EventIcon->GetNode().IsActiveSelf()) Images::GetImage(m_EventIcon, data.Event->EventIcon);
    // The reward row takes the place of the title. The text and look of a hidden title are left as
    // they were, and are set again once the cell shows a quest without a waiting reward.
    m_TitleText->GetNode().SetActive(!rewarded);
    if (!rewarded) {
        // Light letters on an event's background, ink on the plain ones.
        m_TitleText->SetLook(isEvent ? kLightLook : kInkLook);
        m_TitleText->SetText(data.Title);
    }
    m_RewardPanel->SetActive(rewarded);
    if (rewarded) {
        m_TakeRewardText->SetText(OnOneLine(Lang::GetString("bt_reward")));
        m_RewardItems->Set(data.RewardAwaiting->rewards);
    }
    m_MarkIcon->SetActive(rewarded);
    // A quest not yet started has no progress worth showing, so the badge stands in for the
    // counts. The other branch undoes this, because the same cell may show a started quest next.
    if (data.IsNew) {
        m_CountTextsPanel->SetActive(false);
        m_NewLabel->SetActive(true);
        return;
    }
    m_NewLabel->SetActive(false);
    m_CountTextsPanel->SetActive(true);
    for (std::size_t i = 0; i < data.CountTextArr.size(); ++i) {
        if (i >= m_CountTexts.size() || !m_CountTexts[i]) {
            Log::Error("null {}, i={}, this={}", "countText", i, ToString());
            continue;
        }
        m_CountTexts[i]->GetNode().SetActive(true);
        m_CountTexts[i]->SetText(CountMarkup(data.CountTextArr[i], isEvent));
    }
    // Hides the labels that an earlier quest with more targets left filled. With two targets,
    // labels 2 and 3 are hidden.
    for (std::size_t i = data.CountTextArr.size(); i < m_CountTexts.size(); ++i)
        m_CountTexts[i]->GetNode().SetActive(false);
}

// ---- The dialog

void QuestsDialog::Open(const ShowQuestsDialog& /*request*/) {
    Show();
}

void QuestsDialog::DialogWillShow() {
    BaseDialog::DialogWillShow();
    // Makes the first refresh of this showing play the entrance from its start.
    m_IsWasCompletedRefresh = false;
    m_IsWasShowQuestList = false;
}

void QuestsDialog::DialogShow() {
    visible(true);
    // The lock is held in the member from here until DialogHide releases it, so the two must stay
    // paired.
    m_BoardLock = BoardLock(GetNode().Name());
}

void QuestsDialog::DialogHide() {
    visible(false);
    m_BoardLock.Release();
}

void QuestsDialog::UpdateContext() {
    Refresh(true);
    // Set after the refresh and not before, since Refresh reads it to choose where the "show"
    // animation starts.
    m_IsWasCompletedRefresh = true;
}

void QuestsDialog::Refresh(bool resetPosition) {
    // The list is moved into the panel further down, so whatever depends on its length must be
    // worked out before that.
    std::vector<QuestViewData> quests = CreateViewData();
    m_EmptyNote->SetActive(quests.empty());
    // Two quests on a screen on its side give two columns and the medium card. One quest there
    // gives one column and the small card, and upright it is one column and the medium card
    // whatever the number.
    const bool twoColumns = !IsVerticalOrientation() && quests.size() > 1;
    m_Card->Size(IsVerticalOrientation() || twoColumns ? CardSize::Medium : CardSize::Small);
    // The size and the number in a line are set before the items, so that the panel lays the new
    // list out with the right measures.
    m_ScrollPanel->SetCellSize(twoColumns ? kHalfCellSize : kCellSize);
    m_ScrollPanel->SetPerLine(twoColumns ? 2 : 1);
    m_ScrollPanel->UpdateItems(std::move(quests), resetPosition);
    // The first refresh starts "show" at 0; later ones start it at 1, so that the dialog does not
    // make its entrance again when a reward is taken.
    m_Animator->Play("show", m_IsWasCompletedRefresh ? 1.0f : 0.0f);
}

// Gathers the quests into four groups and joins them as event, main, special, rewarded. Without an
// engine the result is empty, which brings up the note.
std::vector<QuestViewData> QuestsDialog::CreateViewData() const {
    std::vector<QuestViewData> event, main, special, rewarded;
    const auto& engine = QuestEngine::Instance();
    if (!engine) return {};
    std::vector<std::pair<Quests::Quest*, bool>> quests;
    for (const std::string& name : engine->ActiveQuests()) {
        if (Quests::Quest* quest = engine->GetQuest(name, false)) quests.emplace_back(quest, false);
    }
    for (const std::string& name : engine->RewardAwaitingQuests()) {
        if (Quests::Quest* quest = engine->GetQuest(name, false)) quests.emplace_back(quest, true);
    }
    // The event is read only where running is true, so the level below is not taken from an event
    // that is not there.
    const IGameEvent* e = CurrentEvent();
    const bool running = Quests::IsRunning(e);
    for (const auto& [quest, awaiting] : quests) {
        QuestViewData data;
        data.Quest = quest;
        data.Name = quest->Name();
        data.Icon = quest->Icon();
        data.Avatar = QuestPictures::Of(*quest).giver;
        // Filling this field is what marks the quest as awaiting its reward; the cell, the
        // grouping and the press all test it.
        if (awaiting) data.RewardAwaiting = QuestViewData::RewardAwaitingData{quest->GetReward(e)};
        if (running && quest->EventId() > 0) {
            // Level 2 gives the background "quest_panel_bg_1_event2" and the badge "event2". The
            // cell checks that these sprites exist before it shows them.
            const std::string level = std::to_string(e->Item().buildingLevel);
            data.Event = QuestViewData::EventData{"quest_panel_bg_1_event" + level, "event" + level};
        }
        data.Title = Lang::GetString(quest->Name());
        // When the quest's name gives no text, or one that starts with '#', the first target's
        // text serves as the title. A quest without targets keeps what it has.
        if ((data.Title.empty() || data.Title.starts_with('#')) && !quest->Targets().empty())
            data.Title = Lang::GetString(quest->Targets().front().Name());
        for (const Quests::QuestTarget& target : quest->Targets())
            data.CountTextArr.push_back(target.GetFormattedCurNeedValues());
        data.IsSpecial = !quest->IsMain();
        data.IsNew = !quest->Started();
        // The waiting reward is tested first, so a completed event quest goes to the end of the
        // list with the other rewards and not to the top.
        std::vector<QuestViewData>& group = data.RewardAwaiting ? rewarded
                                            : data.Event        ? event
                                            : data.IsSpecial    ? special
                                                                : main;
        // New quests go to the front of their group, each before the last one put there. If A and
        // B are new and C is started, the order A, C, B from the engine becomes B, A, C.
        if (data.IsNew) {
            group.insert(group.begin(), std::move(data));
        } else {
            group.push_back(std::move(data));
        }
    }
    std::vector<QuestViewData> all = std::move(event);
    for (auto* group : {&main, &special, &rewarded}) std::ranges::move(*group, std::back_inserter(all));
    return all;
}

void QuestsDialog::PlayHideAnim(std::function<void()> onHideAnimCompleted) {
    // Stored before the animation starts, because the event at the end of "hide" is what takes it
    // out and calls it.
    m_OnHideAnimCompleted = std::move(onHideAnimCompleted);
    m_Animator->Play("hide", 0);
}

void QuestsDialog::OnCloseClick() {
    // Once: a second press would start the way out again.
    if (m_Animator->CurrentState() == "hide") return;
    // The callback runs when the animation ends, not now, so it holds a handle and does nothing if
    // the dialog has gone meanwhile.
    PlayHideAnim([dialog = Handle<QuestsDialog>(*this)] {
        if (dialog) dialog->Close();
    });
    const auto& manager = QuestManager::Instance();
    if (!manager) {
        Log::Error("no Instance QuestManager, this={}", ToString());
        return;
    }
    // The quest list comes back while the dialog is still on its way out. Without a manager the
    // dialog closes all the same, and only the list is left out.
    manager->QuestListDialog().Show();
    m_IsWasShowQuestList = true;
}

void QuestsDialog::OnQuestViewClick(const QuestView& questView) {
    const QuestViewData& data = questView.Data();
    if (!data.Quest) return;
    if (data.IsNew) {
        // Copied before closing, because data refers to what the cell holds and not to something
        // this method owns.
        const std::string name = data.Name;
        OnCloseClick();
        if (const auto& engine = QuestEngine::Instance()) engine->StartQuest(name);
        return;
    }
    if (data.RewardAwaiting) {
        // A reward leaves the dialog open. The scroll position is read before the list is rebuilt
        // and put back afterwards, so the player stays at the same part of it.
        ScrollView& scroll = m_ScrollPanel->ScrollRect();
        const Vec2 position = scroll.NormalizedPosition();
        if (const auto& manager = QuestManager::Instance()) manager->GetReward(*data.Quest);
        // This refills the cells, so data, which refers into one of them, must not be used after
        // this line.
        Refresh(false);
        scroll.SetNormalizedPosition(position);
        return;
    }
    // A started quest without a waiting reward opens in the quest book, which turns to it by name.
    const std::string name = data.Name;
    OnCloseClick();
    if (const auto& book = DialogManager::GetDialog<QuestBookDialog>()) book->Show(name);
}

void QuestsDialog::Build() {
    Node& root = GetNode();
    // The veil is a child of the root and not of the view, so the fading and scaling below leave
    // it alone.
    AddWidget<Image>(root, "Veil", kDim).GetBox().Stretch();
    Node& viewNode = root.AddChild("View");
    viewNode.Add<Box>().Stretch();
    WidgetGroup& group = viewNode.Add<WidgetGroup>();
    ui::Card& card = ui::Card::AddTo(viewNode, CardSize::Medium);
    m_Card = card;
    card.Title("quests_dialog_title")
        .Body(Layers(EmptyNote("quests_dialog_empty").Named("Empty").Bind(m_EmptyNote).Hidden(),
                     Element("List",
                             [this](Node& node) {
                                 // The scroll view and its content are added before the panel,
                                 // which is put on the same node.
                                 node.Add<ScrollView>(kVertical).AddContent();
                                 m_ScrollPanel = node.Add<ScrollPanelVertical<QuestViewData>>(
                                     ElementTemplate{QuestCell(), kCellSize, "Quest"});
                                 m_ScrollPanel->SetSpacing({kGap, kSmallGap});
                                 // Lets the card be as high as its list, as the sizes at the top
                                 // expect.
                                 m_ScrollPanel->SetFitsContent(true);
                             })
                         .Fill())
                  .Fill());
    // The card's close button leaves through the animation too.
    card.CloseButton().evClicked.DisconnectAll();
    card.CloseButton().evClicked.Connect(*this, [this] { OnCloseClick(); });
    m_ScrollPanel->evItemDidBecomeVisible.Connect(
        *this, [this](const QuestViewData&, IBaseElement<QuestViewData>& element) {
            auto& view = static_cast<QuestView&>(element);
            // The panel reuses its cells, so one cell can become visible many times. Dropping the
            // old handler first keeps one press from acting more than once.
            view.m_Button->evClicked.DisconnectAll();
            Handle<QuestView> handle = view;
            view.m_Button->evClicked.Connect(*this, [this, handle] {
                if (handle) OnQuestViewClick(*handle);
            });
        });

    Node& cardNode = card.GetNode();
    // Sits on the view node. Its tracks hold references to the card's node below it and to the
    // group beside it, so neither may be removed while the animator can still play.
    Animator& animator = viewNode.Add<Animator>();
    const float show = kShowSeconds;
    const float hide = kHideSeconds;
    // On the way in the card grows from 0.85 with a slight overshoot, and is fully opaque after 60
    // percent of the time. On the way out both tracks take the whole clip, and the event at its
    // end lets the dialog close.
    animator
        .AddState("show",
                  AnimationClip(show)
                      .Track<float>({{0, 0.85f}, {show, 1, Ease::OutBack}},
                                    [&cardNode](float s) { cardNode.SetScale({s, s}); })
                      .Track<float>({{0, 0}, {show * 0.6f, 1}}, [&group](float a) { group.SetOpacity(a); }))
        .AddState("hide", AnimationClip(hide)
                              .Track<float>({{0, 1}, {hide, 0.85f, Ease::InBack}},
                                            [&cardNode](float s) { cardNode.SetScale({s, s}); })
                              .Track<float>({{0, 1}, {hide, 0}}, [&group](float a) { group.SetOpacity(a); })
                              .Event(hide, std::string(kHideEvent)));
    animator.evEvent.Connect(*this, [this](const std::string& name) {
        // Events with other names may be added to the clips without setting off the closing.
        if (name != kHideEvent) return;
        // The callback is used once: a later end of "hide" finds none.
        if (auto callback = std::exchange(m_OnHideAnimCompleted, nullptr)) callback();
    });
    m_Animator = animator;
}

}  // namespace quoffles
