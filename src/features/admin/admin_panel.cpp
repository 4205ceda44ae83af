/*
 * Builds the admin overlay on a canvas of its own and runs it: a small button opens an internal
 * panel with tabs, a list of methods and a page for saves. AddTo creates the tree with the
 * internal panel switched off and then adds the AdminPanel component to the canvas node. Wake
 * registers the panel and connects the buttons, and Start begins to follow the admin service.
 * Changes there pass through OnAdminFeaturesChanged, which shows or hides the overlay, while tab
 * clicks pass through RefreshInternal to the DebugBoxBuilder.
 */
#include "features/admin/admin_panel.h"

#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "engine/text/markup.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "features/admin/admin_save_load_panel.h"
#include "sdk/admin/admin_methods.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/texts.h"
#include "ui/kit/theme.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {
namespace {

// The one slot that Wake fills, OnDestroy clears and Instance() hands out. It is null while no
// panel is registered.
struct Registration {
    Handle<AdminPanel> instance;
};

/// The tabs of the game's methods and the SDK's, in this order, by their display names.
std::vector<DebugBoxBuilder::TabData> TabDatas() {
    return {{"", "Default"},
            {"App", "App"},
            {"ExtraPacks", "Extra packs"},
            {"ExternalPayments", "Web shop"},
            {"TestAdmin", "Test"},
            {"NewbiesBonuses", "Newcomers"},
            {"IAP", "Store"},
            {"Dialogs", "Dialogs"}};
}

ui::Element CaptionedButton(std::string name, ui::Hue hue, std::string caption) {
    // The caption moves into the callback, because there is no ButtonView to set it on until the
    // node has been built.
    return ui::TextButton(hue).Named(std::move(name)).Then([caption = std::move(caption)](Node& node) {
        node.Require<ui::ButtonView>().SetCaption(caption);
    });
}

}  // namespace

AdminPanel& AdminPanel::AddTo(Node& parent, const AdminMethodHolders& holders) {
    Node& canvas = AddInterfaceCanvas(parent, "AdminPanel", kSortOrder);
    Parts parts;
    Node& show = CaptionedButton("ShowInternalPanel", ui::Hue::Red, "ADM").AddTo(canvas);
    show.Require<Box>().Pin(Spot::kLeft, {ui::kSmallGap, 0});
    parts.showInternalPanelButton = show.Require<Button>();

    Node& internal = canvas.AddChild("InternalPanel");
    internal.Add<Box>().Stretch();
    internal.Add<Image>(ui::kDim);
    // Switched off before its contents are added, so that nothing inside goes live until
    // ShowInternalPanel.
    internal.SetActive(false);
    parts.internalPanel = internal;

    Handle<Node> tabs;
    Handle<Node> methods;
    Node& well =
        ui::Well(ui::Row(ui::Spacer().Wide(), CaptionedButton("ToggleSaveLoad", ui::Hue::Gold, "Saves"),
                         CaptionedButton("HideInternalPanel", ui::Hue::Red, "X"))
                     .Gap(ui::kSmallGap)
                     .Wide(),
                 ui::Grid({3, 8}).Named("Tabs").Gap(ui::kSmallGap).Wide().Bind(tabs),
                 ui::Layers(ui::Scroll(ui::Column().Named("Methods").Gap(ui::kSmallGap).Wide().Bind(methods))
                                .Named("MethodsScroll")
                                .Fill(),
                            // Hidden from the start, so that it asks the backend only once it is shown.
                            ui::Well(AdminSaveLoadPanelController::Build())
                                .Named("SaveLoadPanel")
                                .Fill()
                                .Bind(parts.internalSaveLoadPanel)
                                .Hidden())
                     .Fill())
            .Named("Box")
            .AddTo(internal);
    // No layout places this box, so with fitting left on the layout system would replace the
    // stretched size by the content's preferred one.
    well.Require<Box>()
        .FitContent(kHorizontal, false)
        .FitContent(kVertical, false)
        .Stretch(Padding::All(ui::kGap));
    // These lookups go by the names given to the buttons above, so a button has to be renamed in
    // both places.
    parts.hideInternalPanelButton = ui::Element::Below(well, "HideInternalPanel").Require<Button>();
    parts.toggleSaveLoadButton = ui::Element::Below(well, "ToggleSaveLoad").Require<Button>();
    // Bind fills `tabs` and `methods` while the tree is built, so they can be dereferenced only
    // after AddTo above.
    parts.builder = canvas.Add<DebugBoxBuilder>(holders, *tabs, *methods, TabDatas());
    return canvas.Add<AdminPanel>(std::move(parts));
}

// Expects every handle in `parts` to be set, as AddTo sees to: Wake and the later methods
// dereference them without a test.
AdminPanel::AdminPanel(Parts parts)
    : m_DebugBoxBuilder(std::move(parts.builder)),
      m_InternalPanel(std::move(parts.internalPanel)),
      m_InternalSaveLoadPanel(std::move(parts.internalSaveLoadPanel)),
      m_ShowInternalPanelButton(std::move(parts.showInternalPanelButton)),
      m_HideInternalPanelButton(std::move(parts.hideInternalPanelButton)),
      m_ToggleSaveLoadButton(std::move(parts.toggleSaveLoadButton)) {}

Handle<AdminPanel> AdminPanel::Instance() {
    return Service<Registration>().instance;
}

void AdminPanel::Wake() {
    // A second panel does not take the slot over: the first stays registered and the clash is
    // logged.
    if (Handle<AdminPanel>& instance = Service<Registration>().instance) {
        Log::Error("already has {0}='{1}', this={2}", "_instance", instance->ToString(), ToString());
    } else {
        instance = this;
    }
    Port<AdminFarmNotices>::Provide(*this);
    m_ShowInternalPanelButton->evClicked.Connect(*this, [this] { ShowInternalPanel(); });
    m_HideInternalPanelButton->evClicked.Connect(*this, [this] { HideInternalPanel(); });
    m_ToggleSaveLoadButton->evClicked.Connect(*this, [this] { ToggleSaveLoadPanel(); });
    m_DebugBoxBuilder->Init(
        [this](const std::string& kind) {
            // Stored before the refresh, which reads the kind from m_TabKind. It also outlasts
            // closing the panel, so the next opening returns to the same tab.
            m_TabKind = kind;
            RefreshInternal();
        },
        [this] { Log::Info("OnMethodClicked, this={0}", ToString()); });
}

void AdminPanel::Start() {
    // Set before the watch begins, since OnAdminFeaturesChanged keeps the panel hidden without it,
    // even if the watch were to report at once.
    m_IsStarted = true;
    if (const Handle<AdminService> admin = AdminService::Instance()) {
        // The reported value is ignored; OnAdminFeaturesChanged asks the service itself, so each
        // path to it applies the same test.
        admin->WatchAdminFeatures(*this, [this](bool) { OnAdminFeaturesChanged(); });
    } else {
        Log::Error("No adm serv");
        OnAdminFeaturesChanged();
        GetNode().SetActive(false);
    }
}

void AdminPanel::OnDestroy() {
    Handle<AdminPanel>& instance = Service<Registration>().instance;
    // Only the registered panel clears the slot, so destroying a duplicate leaves the first one
    // reachable.
    if (instance == this) {
        instance = nullptr;
    } else {
        Log::Error("other {0}='{1}', this={2}", "_instance", instance ? instance->ToString() : "",
                   ToString());
    }
}

void AdminPanel::OnAdminFeaturesChanged() {
    const Handle<AdminService> admin = AdminService::Instance();
    if (!admin) Log::Error("no instance 'AdminService', this={0}", ToString());
    // Shown only once Start has run, the service exists and it reports an admin. If any of these
    // is missing, the whole canvas is switched off, the opening button included.
    const bool visible = m_IsStarted && admin && admin->IsAdmin();
    GetNode().SetActive(visible);
    // Any change closes the internal panel, even if the user is still an admin; it has to be
    // opened again by its button.
    HideInternalPanel();
    m_ShowInternalPanelButton->GetNode().SetActive(visible);
    m_HideInternalPanelButton->GetNode().SetActive(visible);

    if (Node* parent = GetNode().Parent()) {
        // The parent has at least this child, so the subtraction cannot wrap below 0. Later
        // siblings are drawn in front: as number 2 of 5 children, counting from 0, the panel moves
        // to 4.
        const std::size_t last = parent->ChildCount() - 1;
        if (GetNode().SiblingIndex() != last) {
            Log::Warning(
                "bad siblingIndex (need last index to be on top of ui), will be fix..., {0}='{1}', "
                "{2}='{3}', this={4}",
                "curSiblingIndex", GetNode().SiblingIndex(), "needSiblingIndex", last, ToString());
            GetNode().SetSiblingIndex(last);
        }
    }
}

void AdminPanel::ShowInternalPanel() {
    m_InternalPanel->SetActive(true);
    // Refreshed at each opening, so the list is brought up to date even when the tab has not
    // changed.
    RefreshInternal();
}

void AdminPanel::HideInternalPanel() {
    m_InternalPanel->SetActive(false);
}

void AdminPanel::RefreshInternal() {
    // m_TabKind holds nothing until a tab has been clicked; the fallback kind is used up to then.
    m_DebugBoxBuilder->Refresh(m_TabKind.value_or(""));
}

void AdminPanel::ToggleSaveLoadPanel() {
    // Flips the page's own switch, whatever the state of the nodes above. HideInternalPanel leaves
    // that switch alone, so a page left open is there again when the panel reopens.
    m_InternalSaveLoadPanel->SetActive(!m_InternalSaveLoadPanel->IsActiveSelf());
}

void AdminPanel::Float(std::string_view text) {
    // Without a FadeAway the text is dropped silently. Otherwise it is escaped, so that any markup
    // characters in it show as plain text.
    if (FadeAway* floating = FadeAway::Instance().Get()) {
        floating->Message(EscapeMarkup(text), FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
    }
}

/// The message comes from the server or an exception, so it is shown as it stands, never as markup.
void AdminPanel::Alert(std::string message) {
    const Handle<MessageDialog> dialog =
        DialogManager::CreateMessageDialog(Lang::GetString("error_title"), EscapeMarkup(message));
    dialog->AddOKButton();
    dialog->Show();
}

bool AdminPanel::IsInternalPanelShown() const {
    return m_InternalPanel->IsActive();
}

bool AdminPanel::IsSaveLoadPanelShown() const {
    // Unlike the switch that the toggle reads, this counts the nodes above too: a page left on
    // inside a closed internal panel is reported as not shown.
    return m_InternalSaveLoadPanel->IsActive();
}

}  // namespace quoffles
