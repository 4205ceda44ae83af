#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace quoffles {

class SwipePanel;

/// The title and the close button of a card.
class TitleBar final : public Component {
public:
    /// Hides the swipe panel above, as its close button does.
    void Close();
    /// Puts `title` into the first label below, and stops that label's key from filling it again.
    void UpdateTitle(std::string_view title);

private:
    SwipePanel* Panel();

    Handle<SwipePanel> m_Panel;
};

}  // namespace quoffles
