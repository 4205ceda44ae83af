/*
 * Opens the two expansion dialogs by area id and reads back what their labels say, against a
 * three-area table held in memory. The fixture fills that table and provides the whereabouts
 * before a dialog exists; each test then runs time so that the dialog settles before it is read.
 * The first two tests turn the screen while a dialog stays open and look for faults in both
 * shapes. The last one opens nothing itself: it changes the grid and expects the announcer to
 * bring the dialog up through the dialog manager.
 */
#include "features/expansion/expansion_dialogs.h"

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/data/board/expansions.h"
#include "economy/player/player_ports.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "sdk/lang/lang.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/board_lock.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/buttons.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Area 2 is the only one with contents, and area 3 serves as the empty case. There is no area 9,
// which the first test uses as an unknown id.
constexpr std::string_view kAreas = R"([
    {"id": 1, "content": []},
    {"id": 2, "unlockDetails": "ex_bridge", "content": ["ra_wood", "pl_tomato", "ra_stone"]},
    {"id": 3, "unlockDetails": "ex_rockfall", "content": []}
])";

struct Where : Object, Whereabouts {
    bool IsInFriendValley() const override { return friendValley; }
    bool HasBoardCamera() const override { return true; }
    bool friendValley = false;
};

struct Level : Object, LoadedBoard, LevelImportStatus {
    // Three default areas on a 10 by 10 grid and no objects are enough here, because the test only
    // switches the areas' unlocked flags.
    Level()
        : board(std::make_unique<GameGrid>(std::vector<Areas>(3), Vec2i(10, 10), Cell(0, 0)),
                std::vector<LevelObjectPtr>{}) {}
    Board* GetLoadedBoard() override { return &board; }
    bool IsLevelLoaded() const override { return loaded; }
    Board board;
    bool loaded = false;
};

class ExpansionDialogsTest : public KitTest {
protected:
    ExpansionDialogsTest() {
        UseTable<Data::Expansions>(kAreas);
        Port<Whereabouts>::Provide(where);
        // Tests start upright and turn to 1280 by 720 later, so both layouts are reached from the
        // same open dialog.
        Turn({540, 960});
    }

    template <class T>
    T& Add(const char* name) {
        // The cast holds because the factory passed in adds a T and returns that very component.
        return static_cast<T&>(
            BaseDialog::Create(Ui(), name, [](Node& node) -> BaseDialog& { return node.Add<T>(); }));
    }

    // Searches depth first, a child before its own descendants. A miss returns the node that was
    // passed in, which is why the recursion compares the name of the result before it accepts it.
    // A misspelt name therefore hands the caller the starting node, not an error.
    static Node& Named(const Node& node, std::string_view name) {
        for (Node* child : node.Children()) {
            if (child->Name() == name) return *child;
            if (Node* found = &Named(*child, name); found->Name() == name) return *found;
        }
        return const_cast<Node&>(node);
    }

    static std::string Caption(const BaseDialog& dialog, std::string_view button) {
        return ui::Element::Part<Label>(Named(dialog.GetNode(), button)).Text();
    }

    /// Every label's text, top to bottom.
    static std::string Texts(const BaseDialog& dialog) {
        std::string texts;
        // The bar after each text keeps neighbouring labels apart, so a substring check cannot
        // match across two of them.
        for (const Label* label : dialog.GetNode().FindAllInChildren<Label>()) texts += label->Text() + "|";
        return texts;
    }

    Where where;
};

TEST_F(ExpansionDialogsTest, ALockedAreaTellsWhatOpensIt) {
    auto& dialog = Add<ExpansionLockedDialog>("Locked");
    // An id that the table lacks must leave the dialog closed.
    dialog.Open({9});
    EXPECT_FALSE(dialog.IsOpen());

    dialog.Open({2});
    RunSeconds(1);
    EXPECT_EQ(dialog.Kind(), "ex_bridge");
    const std::string texts = Texts(dialog);
    EXPECT_THAT(texts, HasSubstr(Lang::GetString("expansion_lock")));
    // Description and name must stand in one label with exactly this break and size tag between
    // them; as two labels they would have a bar between them and not match.
    EXPECT_THAT(texts, HasSubstr(Lang::GetString("ex_bridge_desc") + "\n\n<size=150%>" +
                                 Lang::GetString("ex_bridge")));
    EXPECT_EQ(Caption(dialog, "Ok"), Lang::GetString("bt_soon"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunFrames(2);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    // In a friend's valley it only says so.
    TapOn(Named(dialog.GetNode(), "Ok"));
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpen());
    where.friendValley = true;
    // The flag was set while the dialog was closed, so this opening has to read it afresh: the
    // same button now says bt_cool where it said bt_soon before.
    dialog.Open({3});
    RunSeconds(1);
    EXPECT_EQ(Caption(dialog, "Ok"), Lang::GetString("bt_cool"));
}

TEST_F(ExpansionDialogsTest, AnOpenedAreaListsWhatItHoldsOnceInEitherShape) {
    auto& dialog = Add<ExpansionUnlockedDialog>("Unlocked");
    dialog.Open({2});
    RunSeconds(1);
    EXPECT_THAT(dialog.ListedKinds(), ElementsAre("ra_wood", "pl_tomato", "ra_stone"));
    EXPECT_THAT(Texts(dialog), HasSubstr("<size=120%>" + Lang::GetString("pl_tomato") + "\n<size=100%>" +
                                         Lang::GetString("pl_tomato_unlock_desc")));
    EXPECT_EQ(Caption(dialog, "Cheers"), Lang::GetString("bt_cheers"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");

    Turn({1280, 720});
    RunFrames(2);
    // A layout redone for the new shape must not append to the old list: still three kinds, not
    // six.
    EXPECT_THAT(dialog.ListedKinds(), ElementsAre("ra_wood", "pl_tomato", "ra_stone"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    // An area that holds nothing keeps to the heading and the button.
    dialog.Close();
    // Lets the closing finish before the same dialog is opened again for another area.
    RunSeconds(1);
    dialog.Open({3});
    RunSeconds(1);
    EXPECT_THAT(dialog.ListedKinds(), IsEmpty());
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(ExpansionDialogsTest, OnlyAreasOpenedAfterTheValleyStandsAreAnnounced) {
    DialogManager& dialogs = DialogManager::AddTo(Root());
    // The route has to exist before an area is announced, since it ties the request to the dialog
    // that the manager opens.
    dialogs.Route<ShowExpansionUnlockedDialog, ExpansionUnlockedDialog>();
    Level level;
    Port<LoadedBoard>::Provide(level);
    Port<LevelImportStatus>::Provide(level);
    // Both ports are provided by now, so the announcer can find the board and the import status
    // from its first frame.
    Root().AddChild("Announcer").Add<AreaUnlockAnnouncer>();
    RunFrames();

    // Loading opens the areas that were open before.
    level.board.Grid().SetAreaUnlocked(1, true);
    // Gives the announcer frames in which it could wrongly react, or the check below would prove
    // little.
    RunFrames();
    EXPECT_FALSE(DialogManager::IsDialogOpen<ExpansionUnlockedDialog>());

    // The frames after this let the announcer see that loading is over before the next area opens.
    level.loaded = true;
    RunFrames();
    // No frame runs between this and the check, so the dialog has to open within the call itself.
    level.board.Grid().SetAreaUnlocked(2, true);
    ASSERT_TRUE(DialogManager::IsDialogOpen<ExpansionUnlockedDialog>());
    EXPECT_EQ(DialogManager::GetDialog<ExpansionUnlockedDialog>()->AreaID(), 2);
}

}  // namespace
}  // namespace quoffles
