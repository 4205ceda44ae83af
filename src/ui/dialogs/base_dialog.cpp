#include "ui/dialogs/base_dialog.h"

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widget_group.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

BaseDialog& BaseDialog::Create(Node& canvas, std::string name, const Factory& add) {
    BaseDialog* dialog = nullptr;
    Node& root = canvas.AddChild(std::move(name), [&](Node& node) {
        node.Add<Box>().Stretch();
        dialog = &add(node);
        dialog->m_Canvas = node.Add<Canvas>();
        dialog->m_Canvas->SetCarriesNested(true);
        dialog->m_Group = node.Add<WidgetGroup>();
        dialog->Build();
    });
    root.SetActive(false);
    return *dialog;
}

void BaseDialog::Show() {
    if (m_State != State::Closed) return;
    m_State = State::Showing;
    try {
        DialogWillShow();
        if (m_State != State::Showing) return;  // A listener has closed it again.
        DialogShow();
    } catch (...) {
        // Left as it is, an unseen dialog would stay on the stack for good.
        Guarded([this] { Dismiss(); });
        throw;
    }
    m_State = State::Open;
    DialogDidShow();
    if (IsOpen()) UpdateContext();
}

void BaseDialog::Dismiss() {
    RunClose(true, nullptr);
}

void BaseDialog::RunClose(bool dismissed, const std::function<bool()>& accepts) {
    if (m_Closing) return;
    struct Closing {
        bool& flag;
        ~Closing() { flag = false; }
    } const closing{m_Closing = true};

    DialogWillClose(dismissed);
    if (accepts && !accepts()) return;
    DialogHide();
    m_State = State::Closed;
    DialogDidClose(dismissed);
}

void BaseDialog::DialogWillShow() {
    evDialogWillShow.RaiseGuarded(*this);
}

void BaseDialog::DialogDidShow() {
    if (OrientationService::HasInstance()) {
        m_Turns = OrientationService::Instance()->evOrientationChanged.Connect(
            *this, [this] { OnOrientationChanged(); });
    } else {
        Log::Error("no Instance of OrientationService, this={0}", ToString());
    }
    evDialogDidShow.RaiseGuarded(*this);
}

void BaseDialog::DialogDidClose(bool /*dismissed*/) {
    m_Turns.Disconnect();
    evDialogDidClose.RaiseGuarded(*this);
}

bool BaseDialog::IsVerticalOrientation() {
    if (OrientationService::HasInstance()) return OrientationService::Instance()->IsVertical();
    const Vec2i size = Service<Screen>().Size();
    return size.y >= size.x;
}

void BaseDialog::OnOrientationChanged() {
    if (!IsRefreshOnOrientationChanged()) return;
    // Pushed away by a dialog above it, its lists would fill themselves with elements that cannot wake, so
    // it waits until it shows again.
    if (!GetNode().IsActive()) {
        m_TurnWaiting.Cancel();
        m_TurnWaiting = StartTask(TurnWhenUncovered());
        return;
    }
    UpdateContext();
    StartRoutine(RelayoutLists());
}

Routine BaseDialog::TurnWhenUncovered() {
    co_await Until([this] { return GetNode().IsActive() || !IsOpen(); });
    if (IsOpen()) OnOrientationChanged();
}

Routine BaseDialog::RelayoutLists() {
    // A list places its rows when it hears where it is scrolled to, and the new size is known a frame later.
    co_await Frames(1);
    for (ScrollView* list : GetNode().FindAllInChildren<ScrollView>()) {
        if (list->IsLive() && list->evScrolled.HasHandlers())
            list->evScrolled.RaiseGuarded(list->NormalizedPosition());
    }
}

void BaseDialog::EnableInteraction() {
    m_Group->SetBlocksTaps(true);
}

void BaseDialog::DisableInteraction() {
    m_Group->SetBlocksTaps(false);
}

bool BaseDialog::IsInteractionEnabled() const {
    return m_Group->BlocksTaps();
}

}  // namespace quoffles
