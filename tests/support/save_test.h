#pragma once

#include <vector>

#include "engine/base/port.h"
#include "save/container/fatal_dialog.h"
#include "save/container/transaction.h"
#include "tests/support/sdk_test.h"

namespace quoffles {

/// Stands in for whoever shows the save's fatal dialog. One that the test does not take fails it.
class FatalDialogRecorder final : public Object, public FS::FatalDialogHost {
public:
    FatalDialogRecorder() { Port<FS::FatalDialogHost>::Provide(*this); }
    ~FatalDialogRecorder() override { EXPECT_TRUE(m_Shown.empty()) << "the save container has stopped"; }

    std::vector<FS::FatalDialog> Take() { return std::exchange(m_Shown, {}); }

private:
    void ShowFatalDialog(FS::FatalDialog dialog) override { m_Shown.push_back(std::move(dialog)); }

    std::vector<FS::FatalDialog> m_Shown;
};

/// A test with the SDK started, the save container loaded and a transaction open, as during play.
/// Misusing the container fails it.
class SaveTest : public SdkTest {
protected:
    SaveTest() { OpenSave(); }

    /// Ends the transaction and begins the next. Only then can a text that was written be read.
    static void Commit() {
        EXPECT_TRUE(FS::Transaction::End());
        EXPECT_TRUE(FS::Transaction::Begin());
    }

    /// Quits and starts again on the same disk. What was not committed is lost.
    void RelaunchSave(const std::function<void()>& between = {}) {
        Relaunch(between);
        StartSdk();
        OpenSave();
    }

    FatalDialogRecorder m_FatalDialogs;

private:
    static void OpenSave() {
        FS::Transaction::Load("");  // Any path makes it read the disk.
        FS::Transaction::Begin();
    }
};

}  // namespace quoffles
