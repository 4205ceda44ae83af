#pragma once

#include <vector>

#include "economy/speedups/speedup_requests.h"
#include "ui/dialogs/base_dialog.h"

namespace quoffles {

/// Notes the speed-up dialogs that were asked for, so that a test can choose among their offers.
struct FakeSpeedupDialog final : BaseDialog {
    void Open(const ShowSpeedupDialog& request) { asked.push_back(request); }
    void UpdateContext() override {}

    std::vector<ShowSpeedupDialog> asked;
};

}  // namespace quoffles
