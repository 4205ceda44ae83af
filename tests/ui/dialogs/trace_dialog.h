/*
 * Records the order in which a dialog's hooks run, so that a test can compare one string instead
 * of watching several objects. Dialogs may share that string, and the label in front of each step
 * tells them apart.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/dialog_result.h"

namespace quoffles {

/// A dialog that writes each step of its life into a shared trace, as "A.show ".
class TraceDialog : public ResultDialog<int> {
public:
    TraceDialog(std::string& trace, std::string label,
                DialogPresentationMode mode = DialogPresentationMode::OVER)
        : m_Trace(trace), m_Label(std::move(label)), m_Mode(mode) {}

    DialogPresentationMode PresentationMode() const override { return m_Mode; }
    void UpdateContext() override { Note("update"); }

    /// Runs inside DialogWillClose.
    std::function<void()> onWillClose;
    bool refreshesOnTurns = false;

protected:
    bool IsRefreshOnOrientationChanged() const override { return refreshesOnTurns; }

    void Note(std::string_view step) { m_Trace += fmt::format("{}.{} ", m_Label, step); }

    // The step is noted before the base call, so anything which that call sets off in other
    // dialogs lands after it in the trace.
    void DialogWillShow() override {
        Note("willShow");
        ResultDialog::DialogWillShow();
    }
    void DialogShow() override {
        Note("show");
        ResultDialog::DialogShow();
    }
    void DialogDidShow() override {
        Note("didShow");
        ResultDialog::DialogDidShow();
    }
    // Noted first as well, so whatever the callback traces follows this step.
    void DialogWillClose(bool dismissed) override {
        Note(dismissed ? "willDismiss" : "willClose");
        if (onWillClose) onWillClose();
    }
    void DialogHide() override {
        Note("hide");
        ResultDialog::DialogHide();
    }
    void DialogDidClose(bool dismissed) override {
        Note(dismissed ? "didDismiss" : "didClose");
        ResultDialog::DialogDidClose(dismissed);
    }

private:
    // Held by reference: the string must outlive the dialog and its last hook.
    std::string& m_Trace;
    std::string m_Label;
    DialogPresentationMode m_Mode;
};

}  // namespace quoffles
