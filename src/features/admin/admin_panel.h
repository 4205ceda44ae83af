#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "features/admin/debug_box_builder.h"
#include "save/game_state/admin_farm_notices.h"

namespace quoffles {

class AdminMethodHolders;
class Button;

/// The admin's overlay above all the interface, there only while admin features are on. Its small button
/// opens the internal panel: the admin methods by tab, and the page of the backend's saves. It tells the
/// admin how the farm operations went (AdminFarmNotices).
class AdminPanel final : public Component, public AdminFarmNotices {
public:
    /// Above the dialogs, below the floating messages and the curtains.
    static constexpr int kSortOrder = 8'000;

    /// The overlay on a canvas of its own, listing the methods of `holders`, which must outlast it.
    static AdminPanel& AddTo(Node& parent, const AdminMethodHolders& holders);

    /// What the overlay is made of.
    struct Parts {
        Handle<DebugBoxBuilder> builder;
        Handle<Node> internalPanel;
        Handle<Node> internalSaveLoadPanel;
        Handle<Button> showInternalPanelButton;
        Handle<Button> hideInternalPanelButton;
        Handle<Button> toggleSaveLoadButton;
    };
    explicit AdminPanel(Parts parts);

    static Handle<AdminPanel> Instance();
    static bool HasInstance() { return static_cast<bool>(Instance()); }

    /// Opens the internal panel, built anew for the chosen tab.
    void ShowInternalPanel();
    void HideInternalPanel();
    void RefreshInternal();
    /// Shows or hides the page of the backend's saves.
    void ToggleSaveLoadPanel();

    bool IsInternalPanelShown() const;
    bool IsSaveLoadPanelShown() const;
    const std::optional<std::string>& TabKind() const { return m_TabKind; }

    void Float(std::string_view text) override;
    void Alert(std::string message) override;

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void OnAdminFeaturesChanged();

    Handle<DebugBoxBuilder> m_DebugBoxBuilder;
    Handle<Node> m_InternalPanel;
    Handle<Node> m_InternalSaveLoadPanel;
    Handle<Button> m_ShowInternalPanelButton;
    Handle<Button> m_HideInternalPanelButton;
    Handle<Button> m_ToggleSaveLoadButton;
    std::optional<std::string> m_TabKind;
    bool m_IsStarted = false;
};

}  // namespace quoffles
