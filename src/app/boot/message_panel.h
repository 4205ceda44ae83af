#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quoffles {

class Node;

struct PanelButton {
    std::string name;
    std::string text;
    std::function<void()> onClick;
    bool isMain = true;
};

/// A card with a message over a dimmed screen, for the times when no dialog can be shown. It needs no
/// service but the assets.
struct MessagePanel {
    std::string title;
    std::string message;
    std::vector<PanelButton> buttons;
};

/// Adds the panel over all of `canvas`. Its buttons lie at "Card/Buttons/" + their names.
Node& AddMessagePanel(Node& canvas, std::string name, const MessagePanel& content);

}  // namespace quoffles
