#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/controls/button.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/kit/theme.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Image;
class Label;

/// What a button of a message box answers.
enum class MessageRetval { RT_NO = 0, RT_YES = 1, RT_CUSTOM_1 = 2, RT_CUSTOM_2 = 3, RT_CUSTOM_3 = 4 };

/// The game's message box: a title, a text, a face and any number of buttons, each of which closes it with
/// its answer. It can also be swiped away, which answers nothing. Made by DialogManager::CreateMessageDialog,
/// it serves one showing and is then destroyed.
///
///     const auto dialog = DialogManager::CreateMessageDialog(std::nullopt, text);
///     dialog->AddOKButton();
///     dialog->Show();
class MessageDialog final : public ResultDialog<MessageRetval, SwipePanelDialog> {
public:
    using Retval = MessageRetval;
    enum class Avatar { HAPPY_BEAVER, SAD_HEDGEHOG };

    /// Texts, not keys. The title has a ribbon of its own, and an empty one has none.
    MessageDialog(std::string title, std::string message)
        : m_Title(std::move(title)), m_Message(std::move(message)) {}

    // The buttons stand in the order added. Without a title each has the text of its default key.
    /// Green, answering RT_YES; "bt_cool".
    MessageDialog& AddOKButton(std::optional<std::string> title = std::nullopt);
    /// Red, answering RT_NO; "bt_no".
    MessageDialog& AddNOButton(std::optional<std::string> title = std::nullopt);
    /// Blue.
    MessageDialog& AddCustomButton(std::optional<std::string> title, Retval retval);

    const std::string& Title() const { return m_Title; }
    const std::string& Message() const { return m_Message; }
    void SetTitle(std::string title);
    void SetMessage(std::string message);
    Avatar GetAvatar() const { return m_Avatar; }
    void SetAvatar(Avatar avatar);

    /// In the order added.
    const std::vector<Handle<Button>>& Buttons() const { return m_Buttons; }

    void UpdateContext() override;

    /// For one that must not be closed but through its buttons: no close button, and no swiping away.
    void KeepUntilAnswered();

private:
    void BuildCard(ui::Card& card) override;
    ui::CardSize Size() const override { return ui::CardSize::Small; }
    bool IsRefreshOnOrientationChanged() const override { return true; }

    MessageDialog& AddButton(const std::optional<std::string>& title, std::string_view defaultKey,
                             ui::Hue hue, Retval retval);

    std::string m_Title;
    std::string m_Message;
    Avatar m_Avatar = Avatar::HAPPY_BEAVER;
    std::vector<Handle<Button>> m_Buttons;

    Handle<Label> m_MessageLabel;
    Handle<Image> m_AvatarImage;
    Handle<Node> m_ButtonsContainer;
};

}  // namespace quoffles
