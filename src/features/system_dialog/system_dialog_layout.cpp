/*
 * Builds the widget tree of the admin dialog: a strip of tab captions above a pile of panels,
 * matched to the captions by position. BuildCard collects the panels, gives them to the card, then
 * sets the title, connects the choice of a tab and calls StartOnce. The panel methods create the
 * widgets, bind them to the dialog's handles and connect their events to its handlers, while the
 * texts and lists themselves come from those handlers. A handle can be used only once its widget
 * is built, so code that needs one runs in a Then callback or after card.Body.
 */
#include <fmt/format.h>

#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "features/system_dialog/filtered_item.h"
#include "features/system_dialog/system_dialog.h"
#include "sdk/lang/lang.h"
#include "ui/kit/kit.h"

// How the admin dialog's tabs are laid out. Each panel is a column upright and, where it has two halves, a
// row on its side.

namespace quoffles {
namespace {

using namespace ui;

// Shared by the labels that report something, such as the times, the quest details, the bee state
// and the gold log, so that they look alike.
constexpr TextStyle kLineText = kNoteText.In(kInkLook).Left();
// The position matters, not the text: the dropdown reports the index of the chosen entry, counted
// from 0, so "03 Mar" arrives at the handler as 2. Keep the order of the calendar.
constexpr std::array<const char*, 12> kMonthNames{"01 Jan", "02 Feb", "03 Mar", "04 Apr", "05 May", "06 Jun",
                                                  "07 Jul", "08 Aug", "09 Sep", "10 Oct", "11 Nov", "12 Dec"};

// The text is escaped, so a character that has a meaning in markup is shown as it is.
Element Caption(std::string_view text) {
    return Verbatim(EscapeMarkup(text), kNameText.Left());
}

/// A button with a plain caption. Its name is the caption without blanks, for the scripts that drive it.
Element PlainButton(std::string_view caption, Hue hue = Hue::Blue) {
    // Blanks and plus signs are dropped, so "Quests dialog" is named "Questsdialog"; other
    // characters stay. Buttons with equal captions get equal names, which is why the rows of the
    // resources tab set names of their own.
    std::string name(caption);
    std::erase_if(name, [](char c) { return c == ' ' || c == '+'; });
    // The callback keeps its own escaped copy of the caption. A captured view could outlive its
    // text: the steps of the clock tab pass a temporary string.
    return TextButton(hue).Named(name).Then(
        [text = EscapeMarkup(caption)](Node& node) { Element::Part<ButtonView>(node).SetCaption(text); });
}

}  // namespace

void SystemDialog::BuildCard(ui::Card& card) {
    std::vector<Element> tabs;
    for (const char* caption : kTabCaptions) {
        tabs.push_back(
            ui::Tab({}).Holding({Verbatim(caption, kNameText.Sized(40).OnOneLine()).Named("Caption")}));
    }
    // The order here must be that of kTabCaptions, because the index alone ties a caption to its
    // panel, its handle in m_Panels and the argument of OnSelectTab: ResourcesPanel is 0 and
    // DialogsPanel is 8. A new tab needs its caption and its panel at the same position.
    std::array<Element, kTabCount> panels{ResourcesPanel(), AddKindPanel(), SavesPanel(),
                                          TimesPanel(),     QuestsPanel(),  BeePanel(),
                                          GoldLogPanel(),   UtilsPanel(),   DialogsPanel()};
    std::vector<Element> pages;
    for (int i = 0; i < kTabCount; ++i) {
        // Every panel starts hidden and fills the same layer, so none shows through another before
        // a tab is chosen.
        pages.push_back(panels[static_cast<std::size_t>(i)]
                            .Named(fmt::format("Panel{}", i))
                            .Bind(m_Panels[static_cast<std::size_t>(i)])
                            .Hidden()
                            .Fill());
    }
    card.Body(Tabs(tabs).Named("Tabs").Bind(m_Tabs).Wide(), Layers().Holding(std::move(pages)).Fill());
    UpdateTitle("Admin");
    // m_Tabs is bound while Body builds the tree, so this can't move above it. StartOnce comes
    // last, when the bound widgets and this handler are in place.
    m_Tabs->evSelected.Connect(*this, [this](int index) { OnSelectTab(index); });
    StartOnce();
}

Element SystemDialog::ResourcesPanel() {
    // The index is cast to Resource below, so the names must follow the order of that enum;
    // "Gold", for example, stands at 3. Inserting a name in the middle would make the rows after
    // it add the wrong resource.
    static constexpr std::array<const char*, kResourceCount> kNames{
        "Energy",        "Coins",       "Exp",  "Gold", "Wood",       "Stone",
        "Cooking coins", "Tiger coins", "Kcal", "Rag",  "Event coins"};
    std::vector<Element> rows;
    for (int i = 0; i < kResourceCount; ++i) {
        const auto resource = static_cast<Resource>(i);
        // The field and the button of a row share one index: row 3 has "Amount3", bound to
        // m_ResourceInputs[3], and "Add3", which passes the resource of value 3. The button
        // captures a copy of it, since the loop is long over when it is clicked.
        rows.push_back(Row(Caption(kNames[static_cast<std::size_t>(i)]).Width(360),
                           TextField()
                               .Named(fmt::format("Amount{}", i))
                               .Wide()
                               .Bind(m_ResourceInputs[static_cast<std::size_t>(i)]),
                           PlainButton("Add", Hue::Green)
                               .Named(fmt::format("Add{}", i))
                               .OnClick(*this, [this, resource] { AddResourceOf(resource); }))
                           .Gap(kGap)
                           .Wide());
    }
    return Scroll().Holding(std::move(rows)).Padded(Padding::Symmetric(kGap, kSmallGap));
}

// Typing in the filter calls OnChangeAddFilterHandler, and the "Add" button of an entry passes
// that entry to AddResource. The list keeps no filter of its own.
Element SystemDialog::AddKindPanel() {
    return Column(Row(Caption("Kind or name"),
                      TextField().Named("KindFilter").Bind(m_AddInputFilter).Wide().Then([this](Node& node) {
                          // The TextInput belongs to the built node, so its event can be connected
                          // only from inside Then, not while the element is being described.
                          node.Require<TextInput>().evChanged.Connect(
                              *this, [this](const std::string& text) { OnChangeAddFilterHandler(text); });
                      }))
                      .Gap(kGap)
                      .Wide(),
                  AdminDialogScrollPanel::Make(
                      "KindList", {.button = "Add"}, [this](FilteredItem& item) { AddResource(item); },
                      m_AddScrollRect))
        .Gap(kSmallGap);
}

Element SystemDialog::SavesPanel() {
    // Built first only to keep the column below readable; it is shown at the bottom, under the
    // list. Both buttons are bound because ShowLoginButtons shows just one of them at a time.
    const Element login =
        Row(Caption("Player id"), TextField().Named("LoginInput").Bind(m_AdminLoginInput).Wide(),
            PlainButton("Login", Hue::Gold)
                .Bind(m_AdminLoginButton)
                .OnClick(*this, [this] { OnAdminLoginButtonClick(); }),
            PlainButton("Logout", Hue::Red)
                .Bind(m_AdminLogoutButton)
                .OnClick(*this, [this] { OnAdminLogoutButtonClick(); }))
            .Gap(kSmallGap)
            .Wide();
    // The label starts empty: InitSaves writes that the request is sent, and RequestSaves replaces
    // this with a prompt once the names have come.
    return Column(Verbatim("", kNameText).Named("SaveLabel").Bind(m_SaveLabel).Wide(),
                  Row(TextField().Named("SaveInput").Bind(m_SaveInputFilter).Wide().Then([this](Node& node) {
                      // This field has two uses. Its text filters the list at each change, and
                      // OnSave takes the same text as the name to save under.
                      node.Require<TextInput>().evChanged.Connect(
                          *this, [this](const std::string& text) { OnChangeSaveFilterHandler(text); });
                  }),
                      PlainButton("Save", Hue::Green).Bind(m_SaveButton).OnClick(*this, [this] { OnSave(); }))
                      .Gap(kSmallGap)
                      .Wide(),
                  AdminDialogScrollPanel::Make(
                      "SaveList", {.hideLang = true, .withCount = false, .withIcon = false, .button = "Load"},
                      [this](FilteredItem& item) { OnLoadSave(item); }, m_SaveScrollRect),
                  login)
        .Gap(kSmallGap);
}

Element SystemDialog::TimesPanel() {
    // Makes one field of the clock. The handler comes as a pointer to a member, so the five fields
    // share the same set-up and differ in name, handle and handler.
    const auto field = [this](const char* name, Handle<TextInput>& handle,
                              void (SystemDialog::*onChange)(const std::string&)) {
        return TextField().Named(name).Bind(handle).Share().Then([this, onChange](Node& node) {
            TextInput& input = node.Require<TextInput>();
            // Four characters hold a full year such as "2024". The day and the time fields share
            // this limit, though two digits are enough for them.
            input.SetLimit(4);
            input.evChanged.Connect(*this,
                                    [this, onChange](const std::string& text) { (this->*onChange)(text); });
        });
    };
    std::vector<Element> steps;
    for (const int seconds : kFastForwardSteps) {
        // The caption comes from Lang and may change with the language, so the name is made from
        // the number instead: a step of 60 seconds is "Step60" everywhere.
        steps.push_back(PlainButton("+" + Lang::GetTimeDesc(seconds, false, false), Hue::Blue)
                            .Named(fmt::format("Step{}", seconds))
                            .OnClick(*this, [this, seconds] { OnTimeFastForwardButtonClick(seconds); }));
    }
    const Element controls =
        Column(
            Row(Caption("Day"),
                field("Date", m_FastForwardDateInput, &SystemDialog::OnChangeFastForwardDateValue),
                Dropdown().Named("Month").Bind(m_FastForwardMonthDropdown), Caption("Year"),
                field("Year", m_FastForwardYearInput, &SystemDialog::OnChangeFastForwardYearValue))
                .Gap(kSmallGap)
                .Wide(),
            Row(Caption("Time"),
                field("Hours", m_FastForwardHoursInput, &SystemDialog::OnChangeFastForwardHoursValue),
                field("Minutes", m_FastForwardMinutesInput, &SystemDialog::OnChangeFastForwardMinutesValue),
                field("Seconds", m_FastForwardSecondsInput, &SystemDialog::OnChangeFastForwardSecondsValue))
                .Gap(kSmallGap)
                .Wide(),
            PlainButton("Go to time", Hue::Gold).OnClick(*this, [this] { OnGoToTimeButtonClick(); }).Wide(),
            Grid({3, 3}).Holding(std::move(steps)).Wide(),
            PlainButton(kResetFastForwardCaption, Hue::Red)
                .Named("ResetFastForwarded")
                .Bind(m_ResetFastForwardedButton)
                .OnClick(*this, [this] { OnResetFastForwardedButtonClick(); })
                .Wide())
            .Gap(kSmallGap)
            .Share();
    // The callback sits on the outermost element, where the month dropdown inside `controls` has
    // already been built and bound. On an inner element placed before the dropdown, the handle
    // would still be empty.
    return Stack(Scroll(Verbatim("", kLineText).Named("SystemTimes").Bind(m_SystemTimesLabel).Wide()).Share(),
                 controls)
        .Gap(kGap)
        .Then([this](Node&) {
            std::vector<DropdownView::Option> months;
            for (const char* month : kMonthNames) months.push_back({month, {}});
            // The options are set before the handler is connected, so filling the list can't reach
            // OnChangeFastForwardMonthValue as if the tester had picked a month.
            m_FastForwardMonthDropdown->SetOptions(std::move(months));
            m_FastForwardMonthDropdown->evSelected.Connect(
                *this, [this](int index) { OnChangeFastForwardMonthValue(index); });
        });
}

Element SystemDialog::QuestsPanel() {
    // The five detail lines start empty and are bound one by one, so that each can be changed
    // without rebuilding the panel.
    const auto line = [](const char* name, Handle<Label>& label) {
        return Verbatim("", kLineText).Named(name).Bind(label).Wide();
    };
    // The button of an entry passes only the entry's kind, which is the quest's name here, to
    // OnSelectQuest.
    const Element list =
        Column(TextField().Named("QuestFilter").Bind(m_QuestInputFilter).Wide().Then([this](Node& node) {
            node.Require<TextInput>().evChanged.Connect(
                *this, [this](const std::string& text) { OnChangeQuestFilterHandler(text); });
        }),
               AdminDialogScrollPanel::Make(
                   "QuestList", {.withCount = false, .withIcon = false, .button = "Show"},
                   [this](FilteredItem& item) { OnSelectQuest(item.kind()); }, m_QuestScrollRect))
            .Gap(kSmallGap)
            .Share();
    // The texts scroll while the two buttons stay in place below them. The action button has a
    // fixed name, so a script finds it without relying on the caption "START".
    const Element details =
        Column(Scroll(line("QuestName", m_QuestNameLabel), line("QuestDesc", m_QuestDescLabel),
                      line("QuestStates", m_QuestStatesLabel), line("QuestPrev", m_QuestPrevLabel),
                      line("QuestNext", m_QuestNextLabel))
                   .Fill(),
               Row(PlainButton("START", Hue::Green)
                       .Named("QuestAction")
                       .Bind(m_QuestActionButton)
                       .OnClick(*this, [this] { QuestAction(); })
                       .Share(),
                   PlainButton("Quests dialog", Hue::Blue)
                       .OnClick(*this, [this] { OnShowQuestsDialogClick(); })
                       .Share())
                   .Gap(kSmallGap)
                   .Wide())
            .Gap(kSmallGap)
            .Share();
    // Both halves ask for a share, so they divide the space between them whichever way the stack
    // runs.
    return Stack(list, details).Gap(kGap);
}

Element SystemDialog::BeePanel() {
    // Both buttons call the same handler and differ only in its flag: true skips the season, false
    // resets the skips.
    return Column(Scroll(Verbatim("", kLineText).Named("BeeState").Bind(m_BeeLabel).Wide()).Fill(),
                  Row(PlainButton("Skip season", Hue::Gold)
                          .OnClick(*this, [this] { OnAdminSeasonActionBt(true); })
                          .Share(),
                      PlainButton("Reset skips", Hue::Red)
                          .OnClick(*this, [this] { OnAdminSeasonActionBt(false); })
                          .Share())
                      .Gap(kGap)
                      .Wide())
        .Gap(kGap);
}

Element SystemDialog::GoldLogPanel() {
    // The log is one label, not a list: GoldLogText joins all the records into a single text with
    // colour tags.
    return Scroll(Verbatim("", kLineText).Named("GoldLog").Bind(m_GoldLogLabel).Wide());
}

Element SystemDialog::UtilsPanel() {
    // Wraps a handler without arguments. The member pointer is captured by value and called on
    // this dialog, so a new tool needs only a caption, a colour and a method.
    const auto button = [this](std::string_view caption, Hue hue, void (SystemDialog::*action)()) {
        return PlainButton(caption, hue).OnClick(*this, [this, action] { (this->*action)(); });
    };
    return Scroll(Row(Caption("Tailor server:"),
                      Verbatim("", kNameText).Named("TailorServer").Bind(m_TailorServerLabel).Wide(),
                      button("Switch", Hue::Blue, &SystemDialog::OnTailorServerButtonClick)
                          .Named("SwitchTailorServer"))
                      .Gap(kGap)
                      .Wide(),
                  Row(Caption("Test price:"), Dropdown().Named("TestPriceCase").Bind(m_TestPriceCaseDropdown))
                      .Gap(kGap)
                      .Wide(),
                  Grid({2, 3},
                       button(kResetStorageCaption, Hue::Red, &SystemDialog::ResetStorage)
                           .Named("ResetStorage")
                           .Bind(m_ResetStorageButton),
                       button("Remove all garbage", Hue::Gold, &SystemDialog::RemoveAllGarbage),
                       button("Reset news offers", Hue::Gold, &SystemDialog::ResetPurchasedNewsOffers),
                       button("Redrop festival gift", Hue::Gold, &SystemDialog::RedropFestivalGiftBox),
                       button("Save game", Hue::Green, &SystemDialog::SaveGame),
                       button("Auto orientation", Hue::Blue, &SystemDialog::EnableAutoOrientation),
                       button("Toggle safe area", Hue::Blue, &SystemDialog::ToggleSafeArea),
                       button("Reset player", Hue::Red, &SystemDialog::ResetPlayer))
                      .Wide())
        .Then([this](Node&) {
            // Connected from the outer Then because the dropdown is bound only when the rows are
            // built. The handler receives the position of the option, not its text.
            m_TestPriceCaseDropdown->evSelected.Connect(
                *this, [this](int index) { TestPriceCaseDropdown_OnValueChanged(index); });
        });
}

}  // namespace quoffles
