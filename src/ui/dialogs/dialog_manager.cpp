/*
 * Leads a request type through its route to a registered dialog type, makes that dialog at the
 * first need and hands it the request. Stack and Unstack hang on the signals a dialog raises as it
 * shows and closes, so they also run when someone calls its Show or Dismiss directly. Between them
 * they keep visibility, canvas orders and multi-touch in step with the list of open dialogs. A
 * dialog must be registered before a route may name it.
 */
#include "ui/dialogs/dialog_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvas.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

constexpr int kSortOrderStep = 10;

void PlayDialogSound() {
    if (SoundProxy::HasInstance()) SoundProxy::Instance()->PlaySFX("dialog");
}

bool Pushes(const Handle<BaseDialog>& dialog) {
    return dialog->PresentationMode() == DialogPresentationMode::PUSH;
}

}  // namespace

DialogManager& DialogManager::AddTo(Node& scene) {
    return AddInterfaceCanvas(scene, "Dialogs", kSortOrder).Add<DialogManager>();
}

void DialogManager::Update() {
    // The order of the test matters: with no dialog open, the back press is not taken here.
    if (HasOpenedDialogs() && Service<Input>().TakeBackPress()) TopDialog()->OnBackKey();
}

void DialogManager::OnDestroy() {
    // Stack has turned multi-touch off, and without the manager no Unstack would turn it on again.
    if (IsInstance() && HasOpenedDialogs()) Service<PointerDispatcher>().SetMultiTouch(true);
    Singleton::OnDestroy();
}

// ---- Routes

void DialogManager::AddDialog(const std::type_info& type, BaseDialog::Factory add) {
    if (!m_Dialogs.try_emplace(type, Registered{TypeName(type), std::move(add), nullptr}).second) {
        throw std::logic_error(fmt::format("{} is registered twice", TypeName(type)));
    }
}

void DialogManager::AddRoute(const std::type_info& request, const std::type_info& dialog, Delivery deliver) {
    if (FindRoute(request)) throw std::logic_error(fmt::format("{} is routed twice", TypeName(request)));
    if (!m_Dialogs.contains(dialog)) {
        throw std::logic_error(fmt::format("Register {} before routing to it", TypeName(dialog)));
    }
    m_Routes.push_back({&request, dialog, std::move(deliver)});
}

std::vector<const std::type_info*> DialogManager::RoutedRequests() const {
    std::vector<const std::type_info*> requests;
    for (const RouteEntry& route : m_Routes) requests.push_back(route.request);
    return requests;
}

// The pointer leads into m_Routes, so it holds only until the next AddRoute.
const DialogManager::RouteEntry* DialogManager::FindRoute(std::type_index request) const {
    const auto found = std::ranges::find(
        m_Routes, request, [](const RouteEntry& route) { return std::type_index(*route.request); });
    return found == m_Routes.end() ? nullptr : &*found;
}

DialogManager::Registered* DialogManager::FindDialog(std::type_index type) {
    // A type without a route is looked up as a dialog type itself. So a routed request and its
    // dialog's own type reach the same entry.
    const RouteEntry* route = FindRoute(type);
    const auto found = m_Dialogs.find(route ? route->dialog : type);
    return found == m_Dialogs.end() ? nullptr : &found->second;
}

Handle<BaseDialog> DialogManager::Send(const std::type_info& type, const void* request) {
    const RouteEntry* route = HasInstance() ? Instance()->FindRoute(type) : nullptr;
    if (!route) {
        Log::Warning("No dialog takes the request {}", TypeName(type));
        return nullptr;
    }
    // AddRoute admits only registered dialog types, so Obtain finds an entry here.
    const Handle<BaseDialog> dialog = Obtain(route->dialog);
    route->deliver(*dialog, request);
    return dialog;
}

BaseDialog* DialogManager::Obtain(std::type_index type) {
    Registered* entry = HasInstance() ? Instance()->FindDialog(type) : nullptr;
    if (!entry) return nullptr;
    if (!entry->dialog) entry->dialog = Instance()->Create(entry->name, entry->add);
    return entry->dialog.Get();
}

bool DialogManager::IsOpen(std::type_index type) {
    const Registered* entry = HasInstance() ? Instance()->FindDialog(type) : nullptr;
    return entry && entry->dialog && entry->dialog->IsOpen();
}

BaseDialog& DialogManager::Create(std::string name, const BaseDialog::Factory& add) {
    // Connected before the dialog builds itself, so that the stack is right when its own handlers run.
    return BaseDialog::Create(GetNode(), std::move(name), [&](Node& node) -> BaseDialog& {
        BaseDialog& dialog = add(node);
        dialog.evDialogWillShow.Connect(*this, &DialogManager::Stack);
        dialog.evDialogDidShow.Connect(*this, [this](BaseDialog&) { UpdateCanvasesSortOrder(); });
        dialog.evDialogDidClose.Connect(*this, &DialogManager::Unstack);
        return dialog;
    });
}

// ---- The stack

void DialogManager::Stack(BaseDialog& dialog) {
    PlayDialogSound();
    switch (dialog.PresentationMode()) {
        case DialogPresentationMode::OVER:
            break;
        case DialogPresentationMode::PUSH:
            // The loop runs over a copy because SetVisible is virtual, and an override may change
            // m_Opened. Hiding runs no close hook, so these dialogs stay open and on the stack.
            for (const Handle<BaseDialog>& below : std::vector(m_Opened)) below->SetVisible(false);
            break;
        case DialogPresentationMode::REPLACE:
            // Unless the top one is closing already, this runs its whole close, Unstack included.
            // If it was a PUSH dialog, those it hid may show again.
            if (const auto top = TopDialog()) top->Dismiss();
            break;
    }
    // Of equal orders the later sibling is in front, and a card that is still leaving keeps its order.
    dialog.GetNode().SetSiblingIndex(GetNode().ChildCount());
    // Added only after the switch; otherwise PUSH would hide the new dialog too, and REPLACE would
    // dismiss it instead of the old top.
    m_Opened.emplace_back(dialog);
    Service<PointerDispatcher>().SetMultiTouch(false);
    evDialogDidOpen.RaiseGuarded(dialog);
}

void DialogManager::Unstack(BaseDialog& dialog) {
    PlayDialogSound();
    // Dismiss also runs the hooks of a dialog that is closed already. Such a one is not in the
    // list, and then only the stack's removal and uncovering are skipped.
    if (const auto place = std::ranges::find(m_Opened, Handle(dialog)); place != m_Opened.end()) {
        const auto below = static_cast<std::size_t>(place - m_Opened.begin());
        m_Opened.erase(place);
        // The erase has to come first, or the closing dialog would still count as a cover for
        // those below it.
        if (Pushes(dialog)) Uncover(below);
    }
    evDialogDidClose.RaiseGuarded(dialog);
    // Asked after the listeners have run, so that one of them opening another dialog keeps
    // multi-touch off.
    if (m_Opened.empty()) Service<PointerDispatcher>().SetMultiTouch(true);
    UpdateCanvasesSortOrder();
}

void DialogManager::Uncover(std::size_t count) {
    const std::vector opened = m_Opened;
    // Say A, B, C and D were opened in turn, and B and D push. When D closes, `count` is 3 and A,
    // B, C remain: A stays hidden because of B, while B and C show, as nothing above them pushes.
    for (auto dialog = opened.begin(); dialog != opened.begin() + std::ptrdiff_t(count); ++dialog) {
        if (std::none_of(dialog + 1, opened.end(), Pushes)) (*dialog)->SetVisible(true);
    }
}

void DialogManager::UpdateCanvasesSortOrder() {
    // With the manager's canvas at 1000, three open dialogs get 1001, 1011 and 1021. Numbering
    // starts afresh each time, so a close leaves no gap.
    int order = GetNode().Require<Canvas>().SortOrder() + 1;
    for (const Handle<BaseDialog>& dialog : m_Opened) {
        dialog->GetDialogCanvas().SetSortOrder(order);
        order += kSortOrderStep;
    }
}

}  // namespace quoffles
