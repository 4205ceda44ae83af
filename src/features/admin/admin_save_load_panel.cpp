/*
 * Builds the page where saves kept on a backend are listed, searched, stored and loaded, and
 * handles its buttons. Build lays out named nodes and adds the controller, whose Wake finds the
 * same nodes by name and connects the clicks. Requests go out through the SDK's admin requests,
 * and callbacks that touch the page hold a Handle to the controller and check it first, as the
 * page may be gone when the answer comes. Every list received goes to ShowSaves, which replaces
 * the rows, and clicking a row loads its save.
 */
#include "features/admin/admin_save_load_panel.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "engine/widgets/controls/button.h"
#include "features/admin/admin_panel.h"
#include "sdk/backend/admin_requests.h"
#include "sdk/backend/packets.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/ports.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/inputs.h"
#include "ui/kit/theme.h"

namespace quoffles {
namespace {

// The name is the one Wake looks the field up by. The placeholder is moved into the callback, so
// the callback doesn't depend on the lifetime of this function's argument.
ui::Element Field(std::string name, std::string placeholder) {
    return ui::TextField()
        .Named(std::move(name))
        .Share()
        .Then([placeholder = std::move(placeholder)](Node& node) {
            TextInput& input = node.Require<TextInput>();
            input.SetPlaceholder(placeholder);
            input.SetLimit(200);
        });
}

ui::Element PageButton(std::string name, std::string caption, ui::Hue hue) {
    return ui::TextButton(hue).Named(std::move(name)).Then([caption = std::move(caption)](Node& node) {
        node.Require<ui::ButtonView>().SetCaption(caption);
    });
}

// Asked for anew at each use rather than stored, so a callback that runs later sees the server as
// it is then. The result is null while there is no server, and callers drop their request in that
// case.
AdminRequestsImpl* Requests() {
    const auto& server = Corvane::Server::Instance();
    return server ? server->AdminRequests() : nullptr;
}

}  // namespace

ui::Element AdminSaveLoadPanelController::Build() {
    return ui::Column(
               ui::Row(Field("SaveName", "name"), Field("SaveComment", "comment")).Gap(ui::kSmallGap).Wide(),
               ui::Row(Field("LatestCount", "count"), PageButton("GetLatest", "Latest", ui::Hue::Blue),
                       PageButton("Search", "Search", ui::Hue::Blue),
                       PageButton("Save", "Save", ui::Hue::Gold))
                   .Gap(ui::kSmallGap)
                   .Wide(),
               ui::Scroll(ui::Column().Named("Saves").Gap(ui::kSmallGap).Wide()).Named("SavesScroll").Fill())
        .Named("SaveBrowser")
        .Gap(ui::kSmallGap)
        .Fill()
        .Then([](Node& node) { node.Add<AdminSaveLoadPanelController>(); });
}

void AdminSaveLoadPanelController::Wake() {
    Node& node = GetNode();
    // These names must match the ones given in Build, for the inputs, the row container and the
    // buttons alike.
    m_SaveNameInput = ui::Element::Below(node, "SaveName").Require<TextInput>();
    m_SaveCommentInput = ui::Element::Below(node, "SaveComment").Require<TextInput>();
    m_LatestSavesCountInput = ui::Element::Below(node, "LatestCount").Require<TextInput>();
    m_SavesContainer = ui::Element::Below(node, "Saves");
    ui::Element::Below(node, "GetLatest").Require<Button>().evClicked.Connect(*this, [this] {
        OnGetLatestButtonClicked();
    });
    ui::Element::Below(node, "Search").Require<Button>().evClicked.Connect(*this, [this] {
        OnSearchButtonClicked();
    });
    ui::Element::Below(node, "Save").Require<Button>().evClicked.Connect(*this, [this] {
        OnSaveButtonClicked();
    });
}

// Asks for the list each time the page is enabled, so a page shown again doesn't stay with the
// rows it had before.
void AdminSaveLoadPanelController::OnEnable() {
    SearchLatestSaves(MaxLatestSavesCount);
}

void AdminSaveLoadPanelController::SearchLatestSaves(int count) {
    AdminRequestsImpl* requests = Requests();
    if (!requests) return;
    requests->GetLastSaves(
        [self = Handle(*this)](const std::vector<backend::SaveMeta>& saves) {
            if (self) self->ShowSaves(saves);
        },
        count);
}

void AdminSaveLoadPanelController::OnSearchButtonClicked() {
    const std::string pattern = m_SaveNameInput->Text();
    if (pattern.empty()) return;
    AdminRequestsImpl* requests = Requests();
    if (!requests) return;
    requests->SearchSaves(pattern, [self = Handle(*this)](const std::vector<backend::SaveMeta>& saves) {
        if (self) self->ShowSaves(saves);
    });
}

void AdminSaveLoadPanelController::OnGetLatestButtonClicked() {
    // Text that is not a number sends no request. A number is passed on as it is: 25 asks for 25
    // saves, since MaxLatestSavesCount bounds only the automatic listings.
    if (const std::optional<int> count = ParseNumber<int>(m_LatestSavesCountInput->Text()))
        SearchLatestSaves(*count);
}

void AdminSaveLoadPanelController::OnSaveButtonClicked() {
    const std::string name = m_SaveNameInput->Text();
    const std::string comment = m_SaveCommentInput->Text();
    if (name.empty()) return;
    const Handle<IAdminSaveLoadProxy>& proxy = Corvane::AdminSaveLoadProxy();
    if (!proxy) {
        Log::Warning("[Corvane] AdminSaveLoadProxy is not set");
        return;
    }
    // Two steps follow each other: the proxy hands over the save's bytes, then the backend stores
    // them. The list is asked for again only after the second, so that it can include the new
    // save.
    proxy->GetSaveData([self = Handle(*this), name, comment](Bytes data) {
        AdminRequestsImpl* requests = Requests();
        if (!requests) return;
        requests->SaveSave(name, comment, std::move(data), [self] {
            if (self) self->SearchLatestSaves(MaxLatestSavesCount);
            Log::Info("[Corvane] Save saved");
        });
    });
    // The fields are emptied without waiting for the save to be stored, which is possible because
    // the callback holds its own copies of the name and comment.
    m_SaveNameInput->SetText("");
    m_SaveCommentInput->SetText("");
    m_LatestSavesCountInput->SetText("");
}

void AdminSaveLoadPanelController::LoadSave(const SaveViewData& save) {
    AdminRequestsImpl* requests = Requests();
    if (!requests) return;
    // The callback captures nothing of the page, so the save is still loaded if the page has gone
    // in the meantime. The proxy is looked up when the bytes arrive, not when the row is clicked.
    requests->LoadSave(save.Id, [](const Bytes& data) {
        const Handle<IAdminSaveLoadProxy>& proxy = Corvane::AdminSaveLoadProxy();
        if (!proxy) {
            Log::Warning("[Corvane] AdminSaveLoadProxy is not set");
            return;
        }
        proxy->LoadSaveData(data);
        if (const Handle<AdminPanel> panel = AdminPanel::Instance()) panel->HideInternalPanel();
        Log::Info("[Corvane] Loaded save: {0} bytes", data.size());
    });
}

std::string AdminSaveLoadPanelController::RowText(const SaveViewData& save) {
    // The stored timestamp is turned into the device's local time. Numbers are padded with zeros,
    // so day 5 at 9:07 gives "05" and "09:07".
    const CalendarTime time = Service<Device>().LocalTime(save.Time);
    return fmt::format("[{:02}.{:02}.{:04} {:02}:{:02}:{:02}] {} ({})", time.day, time.month, time.year,
                       time.hour, time.minute, time.second, save.Name, save.Comment);
}

void AdminSaveLoadPanelController::ShowSaves(const std::vector<backend::SaveMeta>& saves) {
    m_Shown.clear();
    for (const backend::SaveMeta& meta : saves) {
        // A save without an id gets empty bytes, so it is still listed.
        m_Shown.push_back({meta.id ? meta.id->bytes : Bytes(), meta.name, meta.comment, meta.timestamp});
    }
    m_SavesContainer->DestroyChildren();
    for (std::size_t i = 0; i < m_Shown.size(); ++i) {
        Node& row =
            ui::TextButton(ui::Hue::Cream).Named("Save " + std::to_string(i)).Wide().AddTo(*m_SavesContainer);
        // Names and comments are free text typed by admins, so they are escaped to keep the
        // caption from reading them as markup.
        row.Require<ui::ButtonView>().SetCaption(EscapeMarkup(RowText(m_Shown[i])));
        // The row keeps a copy of its data instead of an index, because m_Shown is refilled
        // whenever another list arrives.
        row.Require<Button>().evClicked.Connect(*this, [this, save = m_Shown[i]] { LoadSave(save); });
    }
}

}  // namespace quoffles
