// How the quest book looks with real quests' texts, in the longer of our languages too: each help button's
// caption on one line at its full size, and a card no higher than the page that it shows.

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "engine/text/label.h"
#include "quests/book/quest_book_dialog.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "tests/quests/book/quest_dialogs_fixture.h"
#include "ui/kit/card.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

/// Three targets whose help has the longest captions, and a quest not yet started.
constexpr std::string_view kRows = R"(
{"name": "quickPumpkins", "icon": "fr_pumpkin", "quest_desc": "q_quickPumpkins_desc", "npc_appearance": "un_sheep",
 "main": true, "targets": [{"name": "q_quickPumpkins_t1", "action": "ac_plant_plant", "kind": "pl_pumpkin", "count": 2},
 {"name": "q_tigerScience_t1", "action": "ac_finish_build", "kind": "bl_science_machine", "count": 1},
 {"name": "q_tigerScience_t2", "action": "ac_start_science", "kind": "rs_compost", "count": 1}]},
{"name": "newOne", "icon": "fr_carrot", "quest_desc": "beaver_joy story_arrival_2",
 "targets": [{"name": "story_arrival_1", "action": "ac_cut_weed", "count": 3}]}
)";

bool OnOneLine(Label& label) {
    const TextLayout& layout = label.GetLayout();
    return std::ranges::all_of(layout.symbols, [&](const PlacedSymbol& placed) {
        return placed.pen.y == layout.symbols.front().pen.y;
    });
}

class QuestBookLookTest : public QuestDialogsTest {
protected:
    QuestBookLookTest() {
        Dialogs().Route<ShowQuestBookDialog, QuestBookDialog>();
        Root().AddChild("QuestHelp").Add<QuestHelp>();
    }
};

TEST_F(QuestBookLookTest, HelpCaptionsKeepToOneLineAndTheCardToThePageEitherWayUpInEachLanguage) {
    QuestEngine& engine = Quests(0, kRows);
    engine.StartQuest("quickPumpkins");
    for (const Lang::Locale locale : {Lang::Locale::EN, Lang::Locale::RU}) {
        SetLanguage(locale);
        for (const char* name : {"quickPumpkins", "newOne"}) {
            for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{960, 540}}) {
                SCOPED_TRACE(fmt::format("{} {} at {}x{}", Lang::LocaleName(locale), name, size.x, size.y));
                Turn(size);
                DialogManager::Open(ShowQuestBookDialog{name});
                RunSeconds(1);
                QuestBookDialog& book = *DialogManager::GetDialog<QuestBookDialog>();
                EXPECT_THAT(Faults(), IsEmpty());
                for (const auto& row : book.TargetRows()) {
                    Label& caption = *row->buttunText;
                    EXPECT_TRUE(OnOneLine(caption)) << caption.Text();
                    EXPECT_EQ(caption.GetLayout().size, caption.Format().size) << caption.Text();
                }
                // Below the page there is little more than the margin, even beside the tabs on its side.
                const Rect sheet = ScreenRect(book.Card().Sheet().GetNode());
                const Node& last =
                    ui::Element::Below(book.GetNode(), book.IsNewQuestPanelShown() ? "NewQuest" : "Targets");
                const float scale = static_cast<float>(std::min(size.x, size.y)) / 1080;
                EXPECT_LT(ScreenRect(last).min.y - sheet.min.y, 160 * scale)
                    << "an empty strip under the page";
                Shot(fmt::format("{}-{}-{}x{}", Lang::LocaleName(locale), name, size.x, size.y));
                book.Dismiss();
                RunSeconds(1);
            }
        }
    }
}

}  // namespace
}  // namespace quoffles
