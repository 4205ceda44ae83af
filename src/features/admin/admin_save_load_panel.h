#pragma once

#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/calendar.h"
#include "engine/scene/component.h"
#include "ui/kit/element.h"

namespace quoffles {

class TextInput;

namespace backend {
struct SaveMeta;
}

/// The admin panel's page of the saves that admins keep on the services' backend: the latest ones, a
/// search by name, storing the current save under a name and a comment, and loading one in its place.
/// The save's bytes come from and go to the SDK's own save store, when the game has one.
class AdminSaveLoadPanelController final : public Component {
public:
    /// As many as are listed when the page opens and after a save.
    static constexpr int MaxLatestSavesCount = 10;

    struct SaveViewData {
        Bytes Id;
        std::string Name;
        std::string Comment;
        Timestamp Time;
    };

    /// The page, to stand where the admin panel keeps its page of saves.
    static ui::Element Build();

    void OnSearchButtonClicked();
    void OnGetLatestButtonClicked();
    void OnSaveButtonClicked();
    void SearchLatestSaves(int count);
    void LoadSave(const SaveViewData& save);

    /// "[time] name (comment)".
    static std::string RowText(const SaveViewData& save);
    const std::vector<SaveViewData>& Shown() const { return m_Shown; }

    TextInput& SaveNameInput() const { return *m_SaveNameInput; }
    TextInput& SaveCommentInput() const { return *m_SaveCommentInput; }
    TextInput& LatestSavesCountInput() const { return *m_LatestSavesCountInput; }

private:
    void Wake() override;
    void OnEnable() override;

    void ShowSaves(const std::vector<backend::SaveMeta>& saves);

    Handle<TextInput> m_SaveNameInput;
    Handle<TextInput> m_SaveCommentInput;
    Handle<TextInput> m_LatestSavesCountInput;
    Handle<Node> m_SavesContainer;
    std::vector<SaveViewData> m_Shown;
};

}  // namespace quoffles
