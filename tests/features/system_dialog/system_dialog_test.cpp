/*
 * Drives the admin dialog through its real nodes: the fixture registers the dialog's route and two
 * small tables, and each test opens the dialog, fills its text fields and presses its buttons. A
 * press is either a direct call of the handler or a raised click event, and the outcome is read
 * back from storage, the player's wallet, the audit log or the captions. Frames have to run after
 * opening, closing or filtering before the nodes are looked at. Tests that close and reopen go on
 * using the first reference, so they count on one dialog object being shown again.
 */
#include "features/system_dialog/system_dialog.h"

#include <gtest/gtest.h>

#include "core/data/items/clothes.h"
#include "core/data/items/goods.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "features/system_dialog/filtered_item.h"
#include "save/remote/requests.h"
#include "sdk/facade/corvane.h"
#include "tests/features/production/production_fixture.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

class SystemDialogTest : public ProductionTest {
protected:
    SystemDialogTest() {
        UseTable<Data::Fruits>(
            R"([{"kind": "fr_apple", "type": "Fruit"}, {"kind": "fr_pear", "type": "Fruit"}])");
        UseTable<Data::Clothes>(R"([{"kind": "ct_hat", "type": "Hat"}])");
        Dialogs().Route<ShowSystemDialog, SystemDialog>();
    }

    // Frames run between the request and the lookup because the result is dereferenced at once, so
    // the dialog has to exist by then.
    SystemDialog& Open() {
        DialogManager::Open(ShowSystemDialog{});
        RunFrames(3);
        return *DialogManager::GetDialog<SystemDialog>();
    }

    static Node& Part(const SystemDialog& dialog, std::string_view name) {
        return ui::Element::Below(dialog.GetNode(), name);
    }

    static std::string Caption(const SystemDialog& dialog, std::string_view button) {
        return ui::Element::Part<Label>(Part(dialog, button)).Text();
    }

    /// The row of the kind list that shows `kind`, once the list has laid it out.
    FilteredItem& Row(const SystemDialog& dialog, std::string_view kind) {
        RunFrames(2);
        auto& list = Part(dialog, "KindList").Require<AdminDialogScrollPanel>();
        auto* row = list.FindElement([&](const auto& element) { return element.Data() == kind; });
        // An absent row ends the test with the kind's name in the message instead of a null
        // dereference on the next line.
        if (!row) throw std::runtime_error("no row of " + std::string(kind));
        return dynamic_cast<FilteredItem&>(*row);
    }
};

TEST_F(SystemDialogTest, EachShowingLandsOnTheFirstTabWithOnlyItsPanelShown) {
    SystemDialog& dialog = Open();
    EXPECT_EQ(dialog.ActiveTabIndex(), SystemDialog::ResourcesTab);
    dialog.OnSelectTab(SystemDialog::TimesTab);
    for (int tab = 0; tab < SystemDialog::kTabCount; ++tab) {
        // Walks through every tab, so a panel left on from the first tab fails as surely as the
        // chosen one staying off; the streamed number tells which tab it was.
        EXPECT_EQ(dialog.Panel(tab).IsActiveSelf(), tab == SystemDialog::TimesTab) << tab;
    }
    // The clock tab's lines come after its first wait, and stop once another tab is chosen.
    RunFrames(6);
    Label& times = Part(dialog, "SystemTimes").Require<Label>();
    EXPECT_TRUE(times.Text().starts_with("System timers:")) << times.Text();
    dialog.OnSelectTab(SystemDialog::UtilsTab);
    // The emptied text is a marker: a clock still running would write its lines again within the
    // six frames.
    times.SetText("");
    RunFrames(6);
    EXPECT_EQ(times.Text(), "");

    dialog.Close();
    // Gives the closing time to finish, so that the next Open is a new showing and not the old one
    // still on screen.
    RunFrames(30);
    Open();
    EXPECT_EQ(dialog.ActiveTabIndex(), SystemDialog::ResourcesTab);
    EXPECT_TRUE(dialog.Panel(SystemDialog::ResourcesTab).IsActiveSelf());
    EXPECT_FALSE(dialog.Panel(SystemDialog::UtilsTab).IsActiveSelf());
}

TEST_F(SystemDialogTest, TwoPressButtonsAskAgainAfterReopeningAndTheStorageResetSparesWhatIsNoGood) {
    SystemDialog& dialog = Open();
    dialog.OnResetFastForwardedButtonClick();
    EXPECT_EQ(Caption(dialog, "ResetFastForwarded"), "RESET FF ?");
    dialog.Close();
    RunFrames(30);
    Open();
    // The first press had only armed the button. Reopening puts the caption back, so one press
    // after it cannot carry out what was armed before.
    EXPECT_EQ(Caption(dialog, "ResetFastForwarded"), SystemDialog::kResetFastForwardCaption);

    // Two goods, a piece of clothing, a building and coins: the reset has to tell them apart,
    // taking the first two to 0 and leaving the rest as set here.
    Storage().SetValue("fr_apple", 4);
    Storage().SetValue("ra_wood", 2);
    Storage().SetValue("ct_hat", 1);
    Storage().SetValue("bl_house", 1);
    Player().Coins().Set(50);
    dialog.ResetStorage();
    EXPECT_EQ(Caption(dialog, "ResetStorage"), "RESET STORAGE?");
    // The first press only asks, so the 4 apples are still there; the second press removes them.
    EXPECT_EQ(Storage().GetValue("fr_apple"), 4);
    dialog.ResetStorage();
    EXPECT_EQ(Caption(dialog, "ResetStorage"), SystemDialog::kResetStorageCaption);
    EXPECT_EQ(Storage().GetValue("fr_apple"), 0);
    EXPECT_EQ(Storage().GetValue("ra_wood"), 0);
    EXPECT_EQ(Storage().GetValue("ct_hat"), 1);
    EXPECT_EQ(Storage().GetValue("bl_house"), 1);
    EXPECT_EQ(Player().Coins().Value(), 50);
}

TEST_F(SystemDialogTest, KindsFoundByTheFilterAreAddedByTheirCountAndClothesStayAtOne) {
    SystemDialog& dialog = Open();
    dialog.OnSelectTab(SystemDialog::AddKindTab);
    TextInput& filter = Part(dialog, "KindFilter").Require<TextInput>();
    // Upper case on purpose: the kinds are lower case, so the match ignores case.
    filter.SetText("FR_");
    EXPECT_EQ(Part(dialog, "KindList").Require<AdminDialogScrollPanel>().Items(),
              (std::vector<std::string>{"fr_apple", "fr_pear"}));

    FilteredItem& apple = Row(dialog, "fr_apple");
    // Text that is not a number adds nothing, and the row can still be used afterwards.
    apple.inputCount()->SetText("abc");
    apple.btAdd().evClicked.Raise();
    EXPECT_EQ(Storage().GetValue("fr_apple"), 0);
    apple.inputCount()->SetText("3");
    apple.btAdd().evClicked.Raise();
    EXPECT_EQ(Storage().GetValue("fr_apple"), 3);

    filter.SetText("ct_");
    FilteredItem& hat = Row(dialog, "ct_hat");
    hat.inputCount()->SetText("1");
    hat.btAdd().evClicked.Raise();
    EXPECT_EQ(Storage().GetValue("ct_hat"), 1);
    // A second press with 1 would make 2 for goods; clothes are held at 1.
    hat.btAdd().evClicked.Raise();
    EXPECT_EQ(Storage().GetValue("ct_hat"), 1);
    // A negative count takes away: 1 - 1 = 0.
    hat.inputCount()->SetText("-1");
    hat.btAdd().evClicked.Raise();
    EXPECT_EQ(Storage().GetValue("ct_hat"), 0);
}

TEST_F(SystemDialogTest, ResourcesGrowByTheirFieldAndGoldIsExplainedAsTheAdminsChange) {
    SystemDialog& dialog = Open();
    // Each resource reads its own numbered field: Amount3 for gold, Amount1 for coins and Amount4
    // for wood.
    Part(dialog, "Amount3").Require<TextInput>().SetText("7");
    dialog.AddResourceOf(SystemDialog::Resource::Gold);
    EXPECT_EQ(Player().Gold().Value(), 7);
    EXPECT_EQ(Audit().Take(), (std::vector<std::string>{"admin_change 7  1"}));

    Part(dialog, "Amount1").Require<TextInput>().SetText("x");
    dialog.AddResourceOf(SystemDialog::Resource::Coins);
    EXPECT_EQ(Player().Coins().Value(), 0);
    // The amount is signed, so the 5 wood set below becomes 5 - 2 = 3.
    Part(dialog, "Amount4").Require<TextInput>().SetText("-2");
    Storage().SetValue("ra_wood", 5);
    dialog.AddResourceOf(SystemDialog::Resource::Wood);
    EXPECT_EQ(Storage().GetValue("ra_wood"), 3);
}

TEST_F(SystemDialogTest, TheTailorServerSwitchSaysSuccessOnlyOnceTheChangeIsMade) {
    FadeAway::AddTo(Root());
    SystemDialog& dialog = Open();
    // Collects only labels whose node is active, so messages that have already faded out are not
    // counted.
    const auto floating = [] {
        std::vector<std::string> texts;
        for (const Label* label : FadeAway::Instance()->GetNode().FindAllInChildren<Label>()) {
            if (label->GetNode().IsActive()) texts.push_back(label->PlainText());
        }
        return texts;
    };

    // Without the admin's gate the change refuses, and the address stays.
    dialog.OnTailorServerButtonClick();
    EXPECT_EQ(floating(),
              (std::vector<std::string>{"FAILED: Cant access admin tools without AdminFeatures enabled!"}));
    EXPECT_FALSE(RemotingAPI::TAILOR_API_URL_CHANGED());
    // Long enough for the refusal to fade; otherwise the list after the second press would hold
    // both messages.
    RunSeconds(5);

    Corvane::SetAdmin(true);
    RunFrames();
    dialog.OnTailorServerButtonClick();
    EXPECT_EQ(floating(), (std::vector<std::string>{"SUCCESS: tailor networking set to " +
                                                    RemotingAPI::CARANTIN_API_URL()}));
    EXPECT_TRUE(RemotingAPI::TAILOR_API_URL_CHANGED());
}

}  // namespace
}  // namespace quoffles
