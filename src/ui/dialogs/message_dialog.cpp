/*
 * Builds the message box, fills it from its stored texts and face, and has the manager make and
 * destroy it. The setters store their value and refresh the views only while the box is open,
 * since a showing runs UpdateContext anyway. A button closes the box with its own answer, which
 * first passes through the result callback, if there is one.
 */
#include "ui/dialogs/message_dialog.h"

#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/panels/swipe_panel.h"

namespace quoffles {
namespace {

const char* AvatarSprite(MessageDialog::Avatar avatar) {
    return avatar == MessageDialog::Avatar::SAD_HEDGEHOG ? "avatar_sad_hedgehog" : "avatar_happy_beaver";
}

}  // namespace

void MessageDialog::BuildCard(ui::Card& card) {
    // On its side the face stands beside the text, and the buttons have the whole width below both.
    card.Body(ui::Stack(ui::Portrait().Bind(m_AvatarImage), ui::Text().Bind(m_MessageLabel).Wide()),
              ui::Row().Named("Buttons").Bind(m_ButtonsContainer));
}

MessageDialog& MessageDialog::AddOKButton(std::optional<std::string> title) {
    return AddButton(title, "bt_cool", ui::Hue::Green, Retval::RT_YES);
}

MessageDialog& MessageDialog::AddNOButton(std::optional<std::string> title) {
    return AddButton(title, "bt_no", ui::Hue::Red, Retval::RT_NO);
}

MessageDialog& MessageDialog::AddCustomButton(std::optional<std::string> title, Retval retval) {
    return AddButton(title, "", ui::Hue::Blue, retval);
}

MessageDialog& MessageDialog::AddButton(const std::optional<std::string>& title, std::string_view defaultKey,
                                        ui::Hue hue, Retval retval) {
    // The answer's number names the node, so RT_YES gives Button1. Two buttons with the same
    // answer share a name.
    const auto number = static_cast<int>(retval);
    Node& node = ui::TextButton(hue).Named(fmt::format("Button{}", number)).AddTo(*m_ButtonsContainer);
    // Only a missing title falls back to the default key; an empty one is used as it is.
    ui::Element::Part<ui::ButtonView>(node).SetCaption(title ? *title : Lang::GetString(defaultKey));
    Button& button = ui::Element::Part<Button>(node);
    // This Close does nothing once the box is closed. If the callback answers false, the box stays
    // open and the button can be tapped again.
    button.evClicked.Connect(*this, [this, retval] { Close(retval); });
    m_Buttons.emplace_back(button);
    if (IsOpen()) UpdateContext();
    return *this;
}

void MessageDialog::SetTitle(std::string title) {
    m_Title = std::move(title);
    if (IsOpen()) UpdateContext();
}

void MessageDialog::SetMessage(std::string message) {
    m_Message = std::move(message);
    if (IsOpen()) UpdateContext();
}

void MessageDialog::SetAvatar(Avatar avatar) {
    m_Avatar = avatar;
    if (IsOpen()) UpdateContext();
}

void MessageDialog::KeepUntilAnswered() {
    Card().WithoutCloseButton();
    Panel().DisableControls(true);
}

void MessageDialog::UpdateContext() {
    UpdateTitle(m_Title);
    m_MessageLabel->SetText(m_Message);
    Images::GetImage(m_AvatarImage, AvatarSprite(m_Avatar));
    // The row is inactive while it has no buttons. The first one added to an open box brings it
    // back, as AddButton stores the button before it refreshes.
    m_ButtonsContainer->SetActive(!m_Buttons.empty());
}

// ---- Made by the manager

Handle<MessageDialog> DialogManager::CreateMessageDialog(std::optional<std::string> title,
                                                         std::string message) {
    if (!HasInstance()) {
        Log::Warning("No dialog manager for the message \"{}\"", message);
        return nullptr;
    }
    return Instance()->AddMessageDialog(title ? std::move(*title) : Lang::GetString("message"),
                                        std::move(message));
}

MessageDialog& DialogManager::AddMessageDialog(std::string title, std::string message) {
    // Create is called directly, without an entry in m_Dialogs, so each call makes a new box and
    // several can be open at once. It is stacked like any other dialog. The inner function moves
    // the texts out, so it may run only once, as it does here.
    auto& dialog = static_cast<MessageDialog&>(Create("MessageDialog", [&](Node& node) -> BaseDialog& {
        return node.Add<MessageDialog>(std::move(title), std::move(message));
    }));
    // One showing each: the card has left the screen by the time its node goes.
    dialog.evDialogDidClose.Connect(*this,
                                    [](BaseDialog& closed) { closed.GetNode().Destroy(kMessageLifetime); });
    return dialog;
}

}  // namespace quoffles
