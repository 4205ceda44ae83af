#pragma once

#include <functional>
#include <string>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace quoffles {
class Label;
}

namespace quoffles::Store {

/// The test store's own question to the player, over everything the game shows: it says plainly that it
/// is a test store that takes no money, names the product and its price, and offers Buy and Cancel. The
/// back key cancels.
class TestStoreSheet final : public Component {
public:
    struct Content {
        std::string title;
        std::string price;
    };

    /// Shown on the SDK's node; none when there is no SDK to show it on, or a sheet is up already. `answer`
    /// hears once whether the player bought, unless the sheet is dismissed first.
    static Handle<TestStoreSheet> Show(const Content& content, std::function<void(bool bought)> answer);
    /// The sheet that is up, if any.
    static Handle<TestStoreSheet> Current();

    /// Goes without an answer.
    void Dismiss();

    void Buy() { Close(true); }
    void Cancel() { Close(false); }

private:
    void OnBackPressed();
    void Build(const Content& content);
    void Close(bool bought);

    std::function<void(bool)> m_Answer;
};

}  // namespace quoffles::Store
