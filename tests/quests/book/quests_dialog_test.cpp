/*
 * Checks the list of quests as a player meets it: how quests are grouped and ordered, how high the
 * card grows, which portrait and counts a cell shows, and what a tap does. Most tests fill an
 * engine through Mixed() or Quests(), call Open(), and then read either the dialog's view data or
 * the laid-out nodes on the screen. Routes to both the list and the quest book are set up first,
 * because a tap on a started quest leads from one to the other.
 */
#include "quests/book/quests_dialog.h"

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "engine/animation/animator.h"
#include "quests/book/quest_book_dialog.h"
#include "quests/book/quest_pictures.h"
#include "quests/engine/quest.h"
#include "sdk/lang/lang.h"
#include "tests/quests/book/quest_dialogs_fixture.h"
#include "tests/support/fake_event.h"
#include "ui/kit/element.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The inside of a JSON object without its braces; Mixed() puts a name before it and the fields
// that differ after it.
constexpr std::string_view kQuest = R"("icon": "fr_carrot", "quest_desc": "coon_joy story_kitchen_1",
    "targets": [{"name": "story_kitchen_2", "action": "ac_cut_weed", "count": 5}])";

class QuestsDialogTest : public QuestDialogsTest {
protected:
    QuestsDialogTest() {
        Dialogs().Route<ShowQuestsDialog, QuestsDialog>();
        Dialogs().Route<ShowQuestBookDialog, QuestBookDialog>();
        Turn({540, 960});
    }

    /// Quests A to F of these kinds, started or not, and F waiting for its reward.
    QuestEngine& Mixed() {
        // The doubled braces are fmt's escape for a single one. The three plain ones take the
        // name, kQuest and the extra fields.
        const auto row = [](std::string name, std::string more) {
            return fmt::format(R"({{"name": "{}", {}, {}}},)", name, kQuest, more);
        };
        std::string rows = row("A", R"("main": true)") + row("B", R"("main": true)") +
                           row("C", R"("main": false)") + row("D", R"("main": true, "event_id": 7)") +
                           row("E", R"("main": true)") + row("F", R"("main": false, "prize": ["20C"])");
        // Drops the comma after F, since Quests() closes the array right behind these rows.
        rows.pop_back();
        QuestEngine& engine = Quests(0, rows);
        // B, C and E stay new. D belongs to event 7, so a test that wants it open must make that
        // event before it calls Mixed().
        for (const char* name : {"A", "D", "F"}) engine.StartQuest(name);
        engine.CompleteQuest("F");
        return engine;
    }

    QuestsDialog& Open() {
        DialogManager::Open(ShowQuestsDialog{});
        // Gives the opening time to play, so that tests look at a dialog at rest.
        RunSeconds(1);
        return *DialogManager::GetDialog<QuestsDialog>();
    }

    static std::vector<std::string> Names(const std::vector<QuestViewData>& cells) {
        std::vector<std::string> names;
        names.reserve(cells.size());
        for (const QuestViewData& cell : cells) names.push_back(cell.Name);
        return names;
    }

    // As a member of the derived class it is destroyed before the fixture's own members, so the
    // event goes before the storage does.
    std::optional<FakeEvent> event;
};

TEST_F(QuestsDialogTest, GroupsTheEventsQuestsTheMainOnesTheOthersAndTheRewardedWithNewOnesFirst) {
    event.emplace(7);
    Mixed();
    QuestsDialog& dialog = Open();
    // D has the event, E and B are main and new, A is main but started, C is not main, and F waits
    // for its reward. Of the two new main quests the later row, E, comes first.
    EXPECT_THAT(Names(dialog.CreateViewData()), ElementsAre("D", "E", "B", "A", "C", "F"));
    const std::vector<QuestViewData>& shown = dialog.QuestsScrollPanel().Items();
    EXPECT_TRUE(shown.front().Event.has_value());
    EXPECT_TRUE(shown.back().RewardAwaiting.has_value());
    EXPECT_EQ(shown.back().RewardAwaiting->rewards.size(), 1u);
    // The fourth cell is A. Its portrait is the first word of kQuest's quest_desc, and its count
    // is nothing done out of the target's 5.
    EXPECT_EQ(shown[3].Avatar, "coon_joy");
    EXPECT_EQ(shown[3].CountTextArr, std::vector<std::string>{"0/5"});
    EXPECT_EQ(shown[3].Title, Lang::GetString("story_kitchen_2"))
        << "a quest without a title takes its target's";
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(0.5);
    EXPECT_EQ(dialog.ViewAnimator().CurrentState(), "show");
    EXPECT_GE(dialog.ViewAnimator().NormalizedTime(), 1) << "a turn does not play the opening again";
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    // Its time is up, and the quests have not heard yet: the quest is still open.
    event->timeUntilFinish = 0;
    // D drops from the front to just behind A, although its row says main.
    EXPECT_THAT(Names(dialog.CreateViewData()), ElementsAre("E", "B", "A", "D", "C", "F"))
        << "without its event, an event's quest is one of the others";
}

// One quest leaves no empty card under it or beside it; a dozen fill the room and scroll.
TEST_F(QuestsDialogTest, TheCardIsAsHighAsItsQuestsUpToTheRoomEitherWayUp) {
    struct Case {
        int quests;
        Vec2i size;
        // Whether the cells need more height than the card can get, so that the list must scroll.
        bool fills;
    };
    for (const Case& c : std::vector<Case>{{1, {540, 960}, false},
                                           {1, {960, 540}, false},
                                           {3, {960, 540}, false},
                                           {12, {540, 960}, true},
                                           {12, {960, 540}, true}}) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", c.quests, c.size.x, c.size.y));
        Turn(c.size);
        QuestEngine& engine = Quests(c.quests);
        for (int i = 1; i <= c.quests; ++i) engine.StartQuest(fmt::format("q{}", i));
        QuestsDialog& dialog = Open();
        RunFrames();
        EXPECT_THAT(Faults(), IsEmpty());
        const Rect sheet = ScreenRect(ui::Element::Below(dialog.GetNode(), "Sheet"));
        const Rect list = ScreenRect(ui::Element::Below(dialog.GetNode(), "List"));
        const Rect content = ScreenRect(dialog.QuestsScrollPanel().Container().GetNode());
        // Pixels for one unit of a layout whose shorter side is 1080. Both sizes here give 540 /
        // 1080 = 0.5, so the limit of 160 units below is 80 pixels.
        const float unit = static_cast<float>(std::min(c.size.x, c.size.y)) / 1080;
        if (c.fills) {
            EXPECT_LT(list.Height(), content.Height()) << "the rest scrolls";
        } else {
            EXPECT_NEAR(list.Height(), content.Height(), 1) << "no empty room under the quests";
        }
        // However many there are, each one's cell spans the card but for its margins.
        const float perLine = static_cast<float>(dialog.QuestsScrollPanel().PerLine());
        // The search serves as a loop: the callback returns false, so no cell ends it and the
        // check runs on each one visited.
        dialog.QuestsScrollPanel().FindElement([&](const IBaseElement<QuestViewData>& cell) {
            EXPECT_LT(
                sheet.Width() - ScreenRect(static_cast<const QuestView&>(cell).GetNode()).Width() * perLine,
                160 * unit);
            return false;
        });
        Shot(fmt::format("{}-{}x{}", c.quests, c.size.x, c.size.y));
        dialog.Close();
        // Lets the dialog leave before its engine is destroyed. The next case adds an engine over
        // a table of its own, and this one must not be left beside it.
        RunSeconds(1);
        engine.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(QuestsDialogTest, TheGiverIsTheDescriptionsPortraitOrTheCharacterTheQuestBrings) {
    struct Case {
        std::string description;
        std::string npc;
        std::string giver;
        std::string key;
    };
    // A portrait at the head of the description wins over the character: beaver_joy beats
    // un_sheep. Without one the character decides, and an empty or unknown character falls back to
    // coon_joy. The key is the description without its portrait.
    for (const Case& c : std::vector<Case>{{"beaver_joy q_desc", "un_sheep", "beaver_joy", "q_desc"},
                                           {"q_desc", "un_sheep", "sheep_joy", "q_desc"},
                                           {"q_desc", "un_raccoon", "coon_joy", "q_desc"},
                                           {"q_desc", "", "coon_joy", "q_desc"},
                                           {"q_desc", "un_nobody", "coon_joy", "q_desc"}}) {
        Data::Quest row;
        row.quest_desc = c.description;
        row.npc_appearance = c.npc;
        const QuestPictures pictures = QuestPictures::Of(Quests::Quest(row));
        EXPECT_EQ(pictures.giver, c.giver) << c.description << " " << c.npc;
        EXPECT_EQ(pictures.descriptionKey, c.key) << c.description;
    }
}

TEST_F(QuestsDialogTest, CountsFadeTheNeededPartUntilItIsReached) {
    // The last two hex digits are the opacity: FF is full and 80 about half. The needed part turns
    // to FF at 5/5, and a done part that is not a number counts as 0.
    EXPECT_EQ(QuestView::CountMarkup("2/5", false), "<color=#FFFFFFFF>2</color><color=#FFFFFF80>/5</color>");
    EXPECT_EQ(QuestView::CountMarkup("5/5", false), "<color=#FFFFFFFF>5</color><color=#FFFFFFFF>/5</color>");
    EXPECT_EQ(QuestView::CountMarkup("0.5/2", true),
              "<color=#FFFFFFFF>0.5</color><color=#FFFFFF80>/2</color>");
    EXPECT_EQ(QuestView::CountMarkup("x/3", false), "<color=#FFFFFFFF>0</color><color=#FFFFFF80>/3</color>");
}

TEST_F(QuestsDialogTest, ATapStartsANewQuestOrOpensTheBookAfterTheDialogHasGone) {
    QuestEngine& engine = Mixed();
    QuestsDialog& dialog = Open();
    const auto cell = [&](std::string_view name) -> QuestView& {
        // The result is dereferenced unchecked, so the name must be one that the list shows.
        auto* found = dialog.QuestsScrollPanel().FindElement(
            [&](const IBaseElement<QuestViewData>& e) { return e.Data().Name == name; });
        return static_cast<QuestView&>(*found);
    };
    // B is new, so the tap starts it without waiting for the hide animation; the dialog is gone
    // only after kHideSeconds.
    dialog.OnQuestViewClick(cell("B"));
    EXPECT_TRUE(engine.IsStarted("B")) << "at once";
    EXPECT_TRUE(dialog.IsOpen()) << "while it leaves";
    EXPECT_EQ(dialog.ViewAnimator().CurrentState(), "hide");
    RunSeconds(QuestsDialog::kHideSeconds + 0.2);
    EXPECT_FALSE(dialog.IsOpen());

    Open();
    cell("A").m_Button->Click();
    // A is started already, so its tap leads to the book. The wait is longer than above because
    // the book opens only once the list has left.
    RunSeconds(QuestsDialog::kHideSeconds + 0.5);
    EXPECT_FALSE(dialog.IsOpen());
    const auto book = DialogManager::GetDialog<QuestBookDialog>();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->IsOpen());
    ASSERT_NE(book->ShownQuest(), nullptr);
    EXPECT_EQ(book->ShownQuest()->Name(), "A");
}

}  // namespace
}  // namespace quoffles
