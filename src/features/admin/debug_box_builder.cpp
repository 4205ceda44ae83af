/*
 * Turns registered admin methods into tabs and rows of input widgets, and runs a method with what
 * those widgets hold. DebugBoxBuilder::Refresh rebuilds both containers for one tab kind, giving
 * each matching method a DebugOptionView and each kind found a DebugTabView. A row passes values
 * as text: a getter reads the widget, TryChangeType converts the text, and a setter shows a value
 * in the widget. Clicks travel back through Clicked and OnClicked to the callbacks given to Init,
 * which has to come before the first click for them to have an effect.
 */
#include "features/admin/debug_box_builder.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/dropdown.h"
#include "ui/kit/inputs.h"
#include "ui/kit/texts.h"
#include "ui/kit/theme.h"

namespace quoffles {
namespace {

constexpr float kFieldWidth = 300;

ui::Element TabButton() {
    return ui::TextButton(ui::Hue::Cream).Named("Tab").Then([](Node& node) {
        node.Add<DebugTabView>(node.Require<ui::ButtonView>(), ui::Element::Part<Label>(node));
    });
}

// The row starts with its button alone, and SetMethod adds the parameter widgets later.
ui::Element MethodRow() {
    return ui::ListRow(ui::TextButton(ui::Hue::Blue).Named("Action").Share(1))
        .Named("Method")
        .Then([](Node& node) { node.Add<DebugOptionView>(); });
}

}  // namespace

// ---- Tabs

void DebugTabView::Wake() {
    m_Button->evClicked.Connect(*this, [this] { Clicked.Raise(m_Kind); });
}

void DebugTabView::Refresh(std::string kind, std::optional<std::string> name, bool selected) {
    m_Kind = std::move(kind);
    m_Name = name.value_or("");
    m_IsSelected = selected;
    // Without a name the tab shows its kind, so a kind that has no TabData can still be told
    // apart.
    m_Text->SetText(EscapeMarkup(m_Name.empty() ? m_Kind : m_Name));
    m_Button->SetHue(selected ? ui::Hue::Green : ui::Hue::Cream);
}

// ---- Method rows

void DebugOptionView::Wake() {
    Node& action = ui::Element::Below(GetNode(), "Action");
    _actionButton = action.Require<Button>();
    _actionButtonView = action.Require<ui::ButtonView>();
    _actionButton->evClicked.Connect(*this, [this] { Run(); });
}

void DebugOptionView::OnDestroy() {
    // The button is a child of this row and may already be destroyed, hence the check of the
    // handle.
    if (_actionButton) _actionButton->evClicked.DisconnectAll();
}

// Picks the widget by type: a checkbox for a bool, a dropdown for an enum, a text field for the
// rest. The returned getter and setter hold the widget's handle, so SetMethod and Run needn't know
// which one it is.
DebugOptionView::ArgData DebugOptionView::AddWidget(const AdminMethod::Parameter& parameter) {
    Node& row = GetNode();
    const AdminParameterType& type = parameter.type;
    if (type.IsBool()) {
        Node& widget = ui::Row(ui::Checkbox(), ui::Verbatim(EscapeMarkup(parameter.name), ui::kNameText))
                           .Named("Bool")
                           .Gap(ui::kSmallGap)
                           .AddTo(row);
        Handle<Toggle> toggle = ui::Element::Part<Toggle>(widget);
        return {[toggle] { return TrueOrFalse(toggle->IsOn()); },
                [toggle](const std::optional<std::string>& value) {
                    // Only "true", in whatever case, ticks the box; an absent value clears it.
                    // Setting it silently keeps the filling of the row from counting as a click.
                    toggle->SetOnSilently(value && EqualsIgnoringCase(*value, "true"));
                }};
    }
    if (type.IsEnum()) {
        Node& widget = ui::Dropdown().Named("Enum").Width(kFieldWidth).AddTo(row);
        Handle<ui::DropdownView> dropdown = ui::Element::Part<ui::DropdownView>(widget);
        std::vector<ui::DropdownView::Option> options;
        for (const std::string& name : type.enumNames) options.push_back({name, ""});
        dropdown->SetOptions(std::move(options));
        return {[dropdown] {
                    const auto& options = dropdown->Options();
                    const int selected = dropdown->Selected();
                    // With nothing selected the index is -1 and the answer is an empty text, which
                    // Run then tries to convert like other input.
                    return selected >= 0 && selected < std::ssize(options) ? options[selected].text
                                                                           : std::string();
                },
                [dropdown](const std::optional<std::string>& value) {
                    const auto& options = dropdown->Options();
                    const auto found =
                        std::ranges::find(options, value.value_or(""), &ui::DropdownView::Option::text);
                    // A value that matches no option clears the selection with -1 instead of
                    // leaving the former one.
                    dropdown->Select(found == options.end() ? -1 : static_cast<int>(found - options.begin()));
                }};
    }
    Node& widget = ui::TextField().Named("Text").Share(1).AddTo(row);
    Handle<TextInput> field = widget.Require<TextInput>();
    field->SetPlaceholder(parameter.name + ":" + type.ShortName());
    return {[field] { return field->Text(); },
            [field](const std::optional<std::string>& value) { field->SetText(value.value_or("")); }};
}

void DebugOptionView::SetMethod(const DebugMethodInfo& methodInfo) {
    _methodInfo = methodInfo;
    _actionButtonView->SetCaption(EscapeMarkup(methodInfo.Name));
    m_TabKind = methodInfo.TabKind;
    _parametersInfo.clear();
    const AdminMethod& method = *methodInfo.Method;
    for (const AdminMethod::Parameter& parameter : method.parameters) {
        ArgData arg = AddWidget(parameter);
        std::optional<std::string> shown;
        if (method.returnsValue) {
            // The panel keeps running whatever one method does while it is asked what to show.
            try {
                const AdminArgument absent;
                // A method that returns a value is really run here, once for each parameter, just
                // to build the row. Such methods must therefore accept an absent argument and
                // treat it as a question, the way SetTouchSimulation changes nothing without a
                // value.
                shown = method.invoke(std::span(&absent, 1));
            } catch (const std::exception& error) {
                Log::Error("{0} failed to tell its value: {1}", methodInfo.Name, error.what());
            }
        }
        // When the method returns nothing, or threw above, the value is still absent and the
        // widget starts out empty.
        arg.Setter(shown);
        _parametersInfo.emplace_back(std::move(arg), parameter);
    }
    // The button was there before the widgets, so it is moved behind them. With two parameters the
    // row has three children and the button goes to index 2.
    _actionButton->GetNode().SetSiblingIndex(GetNode().ChildCount() - 1);
}

// Converts every value before running anything, so one that can't be converted stops the whole
// call with a warning. OnClicked follows only when the method has returned without throwing.
void DebugOptionView::Run() {
    if (!_methodInfo) return;
    std::vector<AdminArgument> arguments;
    for (const auto& [arg, parameter] : _parametersInfo) {
        const std::string value = arg.Getter();
        std::optional<AdminArgument> converted = TryChangeType(value, parameter.type);
        if (!converted) {
            Log::Warning("Can't convert '{0}' to {1} type", value, parameter.type.FullName());
            return;
        }
        arguments.push_back(std::move(*converted));
    }
    _methodInfo->Method->invoke(arguments);
    if (OnClicked) OnClicked();
}

// ---- The builder

DebugBoxBuilder::DebugBoxBuilder(const AdminMethodHolders& holders, Node& tabsContainer,
                                 Node& methodsContainer, std::vector<TabData> tabDatas)
    : m_Holders(holders),
      m_TabsContainer(tabsContainer),
      m_MethodsContainer(methodsContainer),
      m_TabDatas(std::move(tabDatas)) {}

void DebugBoxBuilder::Init(std::function<void(const std::string&)> onTabClicked,
                           std::function<void()> onMethodClicked) {
    m_OnTabClicked = std::move(onTabClicked);
    m_OnMethodClicked = std::move(onMethodClicked);
}

const std::vector<DebugMethodInfo>& DebugBoxBuilder::Methods() {
    // The list is taken once and kept, so methods added to the holders after the first Refresh
    // don't appear in this builder.
    if (!_assemblyTypes) _assemblyTypes = m_Holders.MethodInfos();
    return *_assemblyTypes;
}

void DebugBoxBuilder::Refresh(const std::string& currentTabKind) {
    // This may refer to the caller's own string and is still compared after the old tabs are
    // destroyed, so the caller must pass a string that outlives them.
    const std::string& current = currentTabKind.empty() ? m_DefaultTabData.Kind : currentTabKind;

    m_MethodsContainer->DestroyChildren();
    std::vector<std::string> kinds;
    for (const DebugMethodInfo& info : Methods()) {
        // Kinds are gathered from all methods, before the filter, because tabs are needed for the
        // kinds not chosen too. A TabData whose kind has no method gets no tab.
        if (std::ranges::find(kinds, info.TabKind) == kinds.end()) kinds.push_back(info.TabKind);
        if (info.TabKind != current) continue;
        Node& row = MethodRow().AddTo(*m_MethodsContainer);
        DebugOptionView& view = row.Require<DebugOptionView>();
        view.SetMethod(info);
        view.OnClicked = [this] {
            if (m_OnMethodClicked) m_OnMethodClicked();
        };
    }

    m_TabsContainer->DestroyChildren();
    // Adds the default tab in front unless the given list already places that kind. The check also
    // keeps repeated calls from adding it again.
    if (std::ranges::find(m_TabDatas, m_DefaultTabData.Kind, &TabData::Kind) == m_TabDatas.end()) {
        m_TabDatas.insert(m_TabDatas.begin(), m_DefaultTabData);
    }
    const auto indexOf = [this](const std::string& kind) {
        const auto found = std::ranges::find(m_TabDatas, kind, &TabData::Kind);
        return found == m_TabDatas.end() ? -1 : static_cast<int>(found - m_TabDatas.begin());
    };
    // By the place in m_TabDatas, the order of first appearance breaking ties.
    std::vector<std::pair<int, std::size_t>> order;
    // A kind missing from m_TabDatas has index -1 and so comes first. If kinds X, B, A are found
    // and the list holds A at 1 and B at 2, the pairs (-1,0), (2,1), (1,2) sort into X, A, B.
    for (std::size_t i = 0; i < kinds.size(); ++i) order.emplace_back(indexOf(kinds[i]), i);
    std::ranges::sort(order);
    std::vector<std::string> sorted;
    for (const auto& [index, position] : order) sorted.push_back(kinds[position]);
    kinds = std::move(sorted);
    for (const std::string& kind : kinds) {
        Node& tab = TabButton().AddTo(*m_TabsContainer);
        DebugTabView& view = tab.Require<DebugTabView>();
        const auto data = std::ranges::find(m_TabDatas, kind, &TabData::Kind);
        view.Refresh(kind, data == m_TabDatas.end() ? std::nullopt : std::optional(data->Name),
                     kind == current);
        view.Clicked.Connect(*this, [this](const std::string& clicked) {
            if (m_OnTabClicked) m_OnTabClicked(clicked);
        });
    }
}

}  // namespace quoffles
