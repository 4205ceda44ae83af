/*
 * Drives the admin panel through a set of plain functions registered as admin methods. The fixture
 * fills the holders, adds the admin service and then the panel, and finds tabs and rows by walking
 * the panel's nodes. Rows turn what their widgets hold into arguments, and the functions note
 * their calls in a shared list that the last test reads. Tests that need rows go through Open
 * first, because the panel stays hidden until admin features are on.
 */
#include "features/admin/admin_panel.h"

#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "sdk/admin/admin_methods.h"
#include "sdk/admin/admin_service.h"
#include "sdk/admin/admin_service_input.h"
#include "sdk/facade/corvane.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/dropdown.h"

namespace quoffles {

enum class Side { Left = 0, Right = 1, Middle = 2 };

// Gives the enum the names that the panel shows for it. The pairs stand in the order of the
// numbers, so a dropdown's index and the value agree: choosing 1 ends in "Steer 1".
template <>
struct AdminEnum<Side> {
    static constexpr std::string_view name = "Side";
    static constexpr std::array<std::pair<Side, std::string_view>, 3> values = {
        {{Side::Left, "Left"}, {Side::Right, "Right"}, {Side::Middle, "Middle"}}};
};

namespace {

using testing::ElementsAre;
using ui::Element;

// Kept outside the fixture because the registered methods are free functions with no object to
// write to. The fixture's constructor empties it, so calls from an earlier test do not leak into
// the next.
std::vector<std::string> g_Calls;

void Plant(int count) {
    g_Calls.push_back("Plant " + std::to_string(count));
}
void Switch(bool on) {
    g_Calls.push_back(on ? "on" : "off");
}
void Steer(Side side) {
    g_Calls.push_back("Steer " + std::to_string(static_cast<int>(side)));
}
// Takes an optional so that it can be asked for its present value without an argument. With none
// it answers 41 + 1, which is the "42" that the row's input starts from.
int Stock(std::optional<int> count) {
    return count.value_or(41) + 1;
}
// Reports Middle when called without a value, so its dropdown starts at index 2 and not at the
// first entry.
Side Facing(std::optional<Side> side) {
    return side.value_or(Side::Middle);
}
// Its text parameter is what matters here: it makes the row carry a text input.
void Named(std::string /*arg*/) {}

class AdminPanelTest : public KitTest {
protected:
    AdminPanelTest() {
        g_Calls.clear();
        // The second text is the row's label, and where it is empty the method's name stands in
        // for it. The third is the tab, and an empty one puts the row on the default tab. That
        // gives one row to "Garden", one to "Shop" and four to the default.
        m_Holders.Add("Garden", {
                                    AdminMethod::Of("Plant", "Plant some", "Garden", {"count"}, &Plant),
                                    AdminMethod::Of("Switch", "", "", {"on"}, &Switch),
                                    AdminMethod::Of("Steer", "", "", {"side"}, &Steer),
                                    AdminMethod::Of("Stock", "", "Shop", {"count"}, &Stock),
                                    AdminMethod::Of("Facing", "", "", {"side"}, &Facing),
                                    AdminMethod::Of("Named", "", "", {"arg"}, &Named),
                                });
        Root().AddChild("Gate", [](Node& node) { node.Add<AdminService>(node.Add<AdminServiceInput>()); });
        m_Panel = AdminPanel::AddTo(Root(), m_Holders);
        RunFrames();
    }

    AdminPanel& Panel() const { return *m_Panel; }
    Node& Box() const { return Element::Below(Panel().GetNode(), "Box"); }

    // Admin features go on first and a frame runs, so that the panel is already active when its
    // inner part is asked to show. The second frame lets the tabs and rows appear.
    void Open() {
        Corvane::SetAdmin(true);
        RunFrames();
        Panel().ShowInternalPanel();
        RunFrames();
    }

    std::vector<DebugTabView*> TabViews() const {
        return Panel().GetNode().FindAllInChildren<DebugTabView>();
    }

    // Names the tabs in the order they are found, with a star after the selected one. The default
    // tab has an empty kind, so it reads as "*" when selected and as "" otherwise.
    std::vector<std::string> Tabs() const {
        std::vector<std::string> tabs;
        for (const DebugTabView* tab : TabViews())
            tabs.push_back(tab->Kind() + (tab->IsSelected() ? "*" : ""));
        return tabs;
    }

    void ChooseTab(std::size_t index) {
        TapOn(TabViews().at(index)->GetNode());
        RunFrames();
    }

    std::vector<DebugOptionView*> Rows() const {
        return Panel().GetNode().FindAllInChildren<DebugOptionView>();
    }

    // Finds a row by the text on its action button, so "Plant some" is found and "Plant" is not. A
    // missing row throws with the label in the message, which spares the callers a null check.
    DebugOptionView& Row(std::string_view label) const {
        for (DebugOptionView* row : Rows()) {
            if (Element::Part<Label>(Element::Below(row->GetNode(), "Action")).PlainText() == label)
                return *row;
        }
        throw std::runtime_error("no row " + std::string(label));
    }

    AdminMethodHolders m_Holders;
    Handle<AdminPanel> m_Panel;
};

TEST_F(AdminPanelTest, ShowsWhileAdminFeaturesAreOnAndStaysOnTop) {
    EXPECT_FALSE(Panel().GetNode().IsActiveSelf());
    // Added after the panel, so the panel is no longer the last child and has to move itself to
    // the end for the sibling check below to hold.
    Root().AddChild("LaterCanvas");
    Corvane::SetAdmin(true);
    RunFrames();
    EXPECT_TRUE(Panel().GetNode().IsActive());
    EXPECT_FALSE(Panel().IsInternalPanelShown());
    EXPECT_EQ(Panel().GetNode().SiblingIndex(), Root().ChildCount() - 1);

    TapOn(Element::Below(Panel().GetNode(), "ShowInternalPanel"));
    EXPECT_TRUE(Panel().IsInternalPanelShown());
    TapOn(Element::Below(Box(), "ToggleSaveLoad"));
    EXPECT_TRUE(Panel().IsSaveLoadPanelShown());
    TapOn(Element::Below(Box(), "HideInternalPanel"));
    EXPECT_FALSE(Panel().IsInternalPanelShown());

    // Shown again so that there is something to close. No frame runs after the service is
    // disabled, so the panel must hide both parts at once.
    Panel().ShowInternalPanel();
    AdminService::Instance()->SetEnabled(false);
    EXPECT_FALSE(Panel().GetNode().IsActiveSelf());
    EXPECT_FALSE(Panel().IsInternalPanelShown());
}

TEST_F(AdminPanelTest, AnAlertShowsTheServersTextAsItStands) {
    DialogManager::AddTo(Root());
    // Holds a bold tag, a sprite and a colour that is never closed, to show that markup from the
    // server is not carried out.
    const std::string text = R"(<b>not bold</b> <sprite name="Gold"> <color=#FF0000>x)";
    Panel().Alert(text);
    RunSeconds(1);
    auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get());
    ASSERT_NE(dialog, nullptr);
    // Stripping the message must give the whole text back, tags included, and parsing it must
    // yield neither a sprite nor a bold run.
    EXPECT_EQ(StripMarkup(dialog->Message()), text);
    const std::vector<TextRun> runs = ParseMarkup(dialog->Message(), {});
    EXPECT_TRUE(
        std::ranges::none_of(runs, [](const TextRun& run) { return run.isSprite || run.style.bold; }));
}

TEST_F(AdminPanelTest, TabsComeUnlistedFirstAndShowTheirOwnRows) {
    Open();
    // "Garden" and "Shop" are tabs that the panel does not list, so they come before the default one.
    EXPECT_THAT(Tabs(), ElementsAre("Garden", "Shop", "*"));
    // Switch, Steer, Facing and Named. Showing a panel that is already shown must not add them a
    // second time.
    EXPECT_EQ(Rows().size(), 4u);
    Panel().ShowInternalPanel();
    RunFrames(2);
    EXPECT_EQ(Rows().size(), 4u);

    ChooseTab(0);
    EXPECT_THAT(Tabs(), ElementsAre("Garden*", "Shop", ""));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->TabKind(), "Garden");
    EXPECT_EQ(Panel().TabKind(), "Garden");
    EXPECT_THAT(Faults(), testing::IsEmpty());
    Shot("garden");
}

TEST_F(AdminPanelTest, WidgetsStartFromWhatTheMethodReports) {
    Open();
    // Switch and Steer return nothing, so their widgets start from off and from the first entry.
    EXPECT_FALSE(Element::Part<Toggle>(Row("Switch").GetNode()).IsOn());
    EXPECT_EQ(Element::Part<ui::DropdownView>(Row("Steer").GetNode()).Selected(), 0);
    EXPECT_EQ(Element::Part<ui::DropdownView>(Row("Facing").GetNode()).Selected(), 2);
    Node& named = Row("Named").GetNode();
    EXPECT_EQ(Element::Part<TextInput>(named).Text(), "");
    // The action button comes after the inputs of its row.
    EXPECT_EQ(Element::Below(named, "Action").SiblingIndex(), named.ChildCount() - 1);

    ChooseTab(1);
    EXPECT_EQ(Element::Part<TextInput>(Row("Stock").GetNode()).Text(), "42");
}

TEST_F(AdminPanelTest, AMethodRunsOnlyWhenEveryValueConverts) {
    Open();
    // Setting the toggle does not call the method; Run does, with the value the toggle holds at
    // that time.
    Element::Part<Toggle>(Row("Switch").GetNode()).SetOn(true);
    Row("Switch").Run();
    Element::Part<ui::DropdownView>(Row("Steer").GetNode()).Select(1);
    TapOn(Element::Below(Row("Steer").GetNode(), "Action"));

    ChooseTab(0);
    TextInput& count = Element::Part<TextInput>(Row("Plant some").GetNode());
    // A value that does not convert leaves a warning and no call, which is why the list below
    // holds a single "Plant".
    count.SetText("many");
    Row("Plant some").Run();
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains("Can't convert 'many' to Int32 type"));
    count.SetText("3");
    Row("Plant some").Run();
    EXPECT_THAT(g_Calls, ElementsAre("on", "Steer 1", "Plant 3"));
    EXPECT_THAT(TakeLog(LogType::Info), testing::Contains(testing::StartsWith("OnMethodClicked")));
}

}  // namespace
}  // namespace quoffles
