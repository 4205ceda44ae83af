/*
 * Builds and runs the widget with which an admin moves the game clock. BuildParts creates the
 * controls and binds the handles that Wake and the handlers use, so it must come first. Typing in
 * a part field rewrites the total, and the fast-forward button reads nothing but that total. The
 * toggle's caption doubles as the state that decides whether the next click folds or expands.
 */
#include "ui/admin/admin_fast_forward_panel.h"

#include <cstdint>
#include <stdexcept>

#include "core/clock/game_clock.h"
#include "engine/base/text.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "sdk/admin/admin_service.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/inputs.h"
#include "ui/kit/theme.h"

namespace quoffles {
namespace {

/// The four part fields share a row, so they may be narrower than a field likes to be.
constexpr float kPartWidth = 150;

ui::Element PartField(std::string name, std::string_view placeholder, Handle<TextInput>& field) {
    return ui::TextField()
        .Named(std::move(name))
        .Share()
        .Then([placeholder](Node& node) {
            // The minimum replaces the field's own, and the equal flexible share lets the four
            // fields divide what is left of the row evenly.
            node.Require<Box>().SetHint(kHorizontal,
                                        {.min = kPartWidth, .preferred = kPartWidth, .flexible = 1});
            TextInput& input = node.Require<TextInput>();
            input.SetPlaceholder(placeholder);
            input.SetLimit(12);
        })
        .Bind(field);
}

void Float(std::string_view text) {
    // Without a FadeAway instance the message is dropped, and the caller carries on.
    if (FadeAway* floating = FadeAway::Instance().Get()) {
        floating->Message(text, FadeAway::FontColor::RED, FadeAway::FontSize::MEDIUM);
    }
}

}  // namespace

ui::Element AdminFastForwardPanel::Build() {
    return ui::Row().Named("AdminFastForward").Gap(ui::kSmallGap).Wide().Then([](Node& node) {
        node.Add<AdminFastForwardPanel>().BuildParts();
    });
}

void AdminFastForwardPanel::BuildParts() {
    Node& node = GetNode();
    // The toggle stays at the start of the line; the rest takes one line on its side and two upright.
    ui::TextButton(ui::Hue::Red)
        .Named("ToggleState")
        .Bind(m_ToggleStateButton)
        .Bind(m_ToggleStateButtonText)
        .AddTo(node);
    // Both rows hang under the one node "FullPanel", so switching that off folds everything except
    // the toggle, which is its sibling.
    ui::Stack(ui::Row(PartField("Days", "d", m_DaysInputField), PartField("Hours", "h", m_HoursInputField),
                      PartField("Minutes", "m", m_MinutesInputField),
                      PartField("Seconds", "s", m_SecondsInputField))
                  .Gap(ui::kSmallGap)
                  .Wide(),
              ui::Row(ui::TextField().Named("TotalSeconds").Wide().Bind(m_TotalSecondsInputField),
                      ui::TextButton(ui::Hue::Red).Named("FastForward").Bind(m_FastForwardButton))
                  .Gap(ui::kSmallGap)
                  .Wide())
        .Gap(ui::kSmallGap)
        .Named("FullPanel")
        .Wide()
        .Bind(m_FullPanel)
        .AddTo(node);
    m_TotalSecondsInputField->SetPlaceholder("total seconds");
    m_FastForwardButton->GetNode().Require<ui::ButtonView>().SetCaption(">>");
}

void AdminFastForwardPanel::Wake() {
    m_ToggleStateButton->evClicked.Connect(*this, [this] { OnToggleStateButtonClick(); });
    m_FastForwardButton->evClicked.Connect(*this, [this] { OnFastForwardButtonClick(); });
    // Only the parts are connected. A total typed by hand therefore stands until one of the parts
    // changes and overwrites it.
    for (TextInput* field : {&DaysField(), &HoursField(), &MinutesField(), &SecondsField()}) {
        field->evChanged.Connect(*this, [this](const std::string&) { RefreshTotalSecondsInputField(); });
    }
    // Brings caption and panel into agreement before the first click, as the toggle goes by the
    // caption alone.
    ToState(false);
    // Hiding its own node leaves the widget awake, so it comes back when the gate opens.
    if (const Handle<AdminService> admin = AdminService::Instance()) {
        admin->WatchAdminFeatures(*this, [this](bool on) { GetNode().SetActive(on); });
    } else {
        GetNode().SetActive(false);
    }
}

void AdminFastForwardPanel::ToState(bool toMinimalState) {
    // Writes the caption of the opposite state and lets the toggle flip it, so the result doesn't
    // depend on the state before. ToState(true) sets "-T"; the toggle finds no "+T", puts "+T"
    // there and hides the panel.
    m_ToggleStateButtonText->SetText(toMinimalState ? minusT : plusT);
    OnToggleStateButtonClick();
}

void AdminFastForwardPanel::OnToggleStateButtonClick() {
    if (m_ToggleStateButtonText->Text() == plusT) {
        m_ToggleStateButtonText->SetText(minusT);
        m_FullPanel->SetActive(true);
        // Each expansion starts with blank parts, whereas folding leaves the texts alone.
        for (TextInput* field : {&DaysField(), &HoursField(), &MinutesField(), &SecondsField()}) {
            field->SetText("");
        }
    } else {
        m_ToggleStateButtonText->SetText(plusT);
        m_FullPanel->SetActive(false);
    }
}

bool AdminFastForwardPanel::IsExpanded() const {
    return m_FullPanel->IsActiveSelf();
}

void AdminFastForwardPanel::RefreshTotalSecondsInputField() {
    const auto part = [](const TextInput& field) {
        // Widened before the multiplication below, since a large number of days times 86400
        // doesn't fit an int.
        return static_cast<std::int64_t>(ParseNumber<int>(field.Text()).value_or(0));
    };
    // 1 day, 2 hours, 3 minutes and 4 seconds give 86400 + 7200 + 180 + 4 = 93784. A negative part
    // is subtracted: 1 hour and -5 minutes give 3300.
    const std::int64_t total = part(DaysField()) * 86400 + part(HoursField()) * 3600 +
                               part(MinutesField()) * 60 + part(SecondsField());
    TotalField().SetText(std::to_string(total));
}

void AdminFastForwardPanel::OnFastForwardButtonClick() {
    // This method is public, so it checks the gate itself rather than rely on the widget being
    // hidden. The instance has to be checked before the next line dereferences it.
    if (!AdminService::HasInstance()) throw std::runtime_error("AdminFeatures have no instance!");
    if (!AdminService::Instance()->IsAdmin()) {
        throw std::runtime_error("Cant access admin tools without AdminFeatures enabled!");
    }
    // An unreadable total ends here with a message and leaves the clock alone, unlike an
    // unreadable part, which counts as 0.
    const std::optional<int> total = ParseNumber<int>(TotalField().Text());
    if (!total) {
        Float("Bad total seconds");
        return;
    }
    Float("+" + Lang::GetTimeDesc(*total, false, false));
    Utils::FastForwardCurrentTime(*total);
}

}  // namespace quoffles
