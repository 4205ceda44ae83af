#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/speedups/speeduper.h"
#include "engine/base/object.h"
#include "ui/dialogs/dialog_result.h"

namespace quoffles {

class Node;

/// Offers three ways to shorten a running timer; a DialogManager request. The opener gives the texts, already
/// localised, and applies what the player picks: the callback answers true once the timer is over, false
/// to keep the dialog open after the opener has shortened it.
struct ShowSpeedupDialog {
    std::string title;
    std::string subtitle;
    std::string action;
    /// Read at every tick of the countdown, so the dialog follows the opener's timer. At 0 it closes.
    std::function<int()> remainingSeconds;
    std::shared_ptr<const Speedups::Speeduper> tenPercent;
    std::shared_ptr<const Speedups::Speeduper> gold;
    std::shared_ptr<const Speedups::Speeduper> video;  ///< None hides the video offer.
    DialogResult<std::shared_ptr<const Speedups::Speeduper>> onResult;
    /// Shown inside the dialog, which takes it over; none for nothing.
    Handle<Node> auxView;
};

}  // namespace quoffles
