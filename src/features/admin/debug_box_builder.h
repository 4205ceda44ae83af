#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "sdk/admin/admin_methods.h"
#include "ui/kit/buttons.h"

namespace quoffles {

class Button;
class Label;

/// One tab of the admin panel: its kind's display name, green while it is the chosen one.
class DebugTabView final : public Component {
public:
    explicit DebugTabView(ui::ButtonView& button, Label& text) : m_Button(button), m_Text(text) {}

    /// Shows `name`, or the kind itself when there is no name.
    void Refresh(std::string kind, std::optional<std::string> name, bool selected);

    const std::string& Kind() const { return m_Kind; }
    bool IsSelected() const { return m_IsSelected; }

    Signal<const std::string&> Clicked;

private:
    void Wake() override;

    Handle<ui::ButtonView> m_Button;
    Handle<Label> m_Text;
    std::string m_Kind;
    std::string m_Name;
    bool m_IsSelected = false;
};

/// One admin method as a row: a widget for each parameter, then the button that runs it with their values.
class DebugOptionView final : public Component {
public:
    /// What a parameter's widget holds, and how to show a value in it (nothing for an absent value).
    struct ArgData {
        std::function<std::string()> Getter;
        std::function<void(const std::optional<std::string>&)> Setter;
    };

    /// Builds the widgets and fills them: from the method's answer to an absent argument when it returns a
    /// value, else empty.
    void SetMethod(const DebugMethodInfo& methodInfo);
    /// Converts each widget's text to its parameter's type and, when all convert, runs the method.
    void Run();

    const std::string& TabKind() const { return m_TabKind; }
    const std::vector<std::pair<ArgData, AdminMethod::Parameter>>& Parameters() const {
        return _parametersInfo;
    }

    std::function<void()> OnClicked;

private:
    void Wake() override;
    void OnDestroy() override;

    ArgData AddWidget(const AdminMethod::Parameter& parameter);

    Handle<Button> _actionButton;
    Handle<ui::ButtonView> _actionButtonView;
    std::optional<DebugMethodInfo> _methodInfo;
    std::string m_TabKind;
    /// In the order of the method's parameters.
    std::vector<std::pair<ArgData, AdminMethod::Parameter>> _parametersInfo;
};

/// Builds the admin panel's tabs and the rows of the chosen tab from the holders of admin methods.
class DebugBoxBuilder final : public Component {
public:
    struct TabData {
        std::string Kind;
        std::string Name;
    };

    DebugBoxBuilder(const AdminMethodHolders& holders, Node& tabsContainer, Node& methodsContainer,
                    std::vector<TabData> tabDatas);

    void Init(std::function<void(const std::string&)> onTabClicked, std::function<void()> onMethodClicked);
    /// Builds everything anew for that tab; an empty kind is the default tab.
    void Refresh(const std::string& currentTabKind);

    const std::vector<TabData>& TabDatas() const { return m_TabDatas; }

private:
    const std::vector<DebugMethodInfo>& Methods();

    const AdminMethodHolders& m_Holders;
    Handle<Node> m_TabsContainer;
    Handle<Node> m_MethodsContainer;
    std::vector<TabData> m_TabDatas;
    TabData m_DefaultTabData{"", "Default"};
    std::function<void(const std::string&)> m_OnTabClicked;
    std::function<void()> m_OnMethodClicked;
    /// The methods of the holders, found on first use.
    std::optional<std::vector<DebugMethodInfo>> _assemblyTypes;
};

}  // namespace quoffles
