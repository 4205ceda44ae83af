#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "ui/dialogs/base_dialog.h"

namespace quoffles {

/// Hears the player's answer. True lets the dialog close, false keeps it open.
template <class T>
using DialogResult = std::function<bool(const T& retval)>;

namespace DialogResultHandler {

/// A callback that asks `self` and, if that agrees and there is one, `next`.
template <class T>
DialogResult<T> Create(DialogResult<T> self, DialogResult<T> next) {
    return [self = std::move(self), next = std::move(next)](const T& retval) {
        return self(retval) && (!next || next(retval));
    };
}

}  // namespace DialogResultHandler

/// A dialog that can close with an answer: `ResultDialog<bool>`, or on a card
/// `ResultDialog<bool, SwipePanelDialog>`. Dismissing it never calls the callback.
template <class T, std::derived_from<BaseDialog> Base = BaseDialog>
class ResultDialog : public Base {
public:
    using Base::Base;
    using Base::Close;
    /// Opens with the callback of the showing before.
    using Base::Show;

    /// Does nothing, and so keeps the first callback, unless the dialog is closed.
    void Show(DialogResult<T> result) {
        if (this->IsOpen()) return;
        m_Result = std::move(result);
        Base::Show();
    }

    /// Ignored by a closed dialog, whose buttons can still be tapped as it leaves the screen.
    void Close(T retval) {
        if (!this->IsOpen()) return;
        this->CloseIf([&] { return !m_Result || m_Result(retval); });
    }

private:
    DialogResult<T> m_Result;
};

}  // namespace quoffles
