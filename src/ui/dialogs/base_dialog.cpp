#include "ui/dialogs/base_dialog.h"

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/widget_group.h"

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
    evDialogDidShow.RaiseGuarded(*this);
}

void BaseDialog::DialogDidClose(bool /*dismissed*/) {
    evDialogDidClose.RaiseGuarded(*this);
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
