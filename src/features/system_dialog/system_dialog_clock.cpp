/*
 * Turns the clock's saved and live values into a block of text that a repeating routine writes to
 * the label, and moves the game clock by a typed moment, a fixed step or a reset. Edits to the
 * typed fields pass through checks in SystemDialogRules, and a corrected value is written back
 * into its field. The typed move asks for confirmation and the reset needs a second press, while a
 * step acts at once.
 */
#include <fmt/format.h>

#include "core/clock/game_clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/text/text_input.h"
#include "features/system_dialog/system_dialog.h"
#include "features/tailor/tailor_competitions_service.h"
#include "sdk/lang/lang.h"
#include "ui/kit/buttons.h"
#include "ui/kit/dropdown.h"

// The clock tab: the clock's readings, a move to a moment typed in, steps forward and the reset of the
// fast-forward.

namespace quoffles {
namespace {

using SystemDialogRules::ParseInt;

/// The game clock, or 0 while it cannot be read.
int ClockReading(bool forwarded) {
    // SystemTimesText runs ten times a second, so a failed reading becomes 0 here instead of an
    // exception that would end the routine. FillFastForwardInputs takes 0 as "no reading".
    try {
        return Utils::ServerTime(forwarded);
    } catch (const std::exception&) {
        return 0;
    }
}

// The format must go through fmt::runtime because it arrives as a parameter. {0} is the raw number
// of seconds and {1} the same moment as readable text.
std::string Timed(std::string_view format, int seconds) {
    return fmt::format(fmt::runtime(format), seconds, SystemDialog::ConvertUnixTime(seconds));
}

}  // namespace

// The "Result" lines are worked out here from the saved values, apart from the clock's own
// readings in the first lines, so the two can be compared. With a saved server time of 1000, a
// saved uptime of 200 and an uptime now of 260, the delta is 60 and the result 1060; a
// fast-forward of 600 makes it 1660.
std::string SystemDialog::SystemTimesText() {
    const Preferences& preferences = Service<Preferences>();
    const int deviceTime = static_cast<int>(Service<Device>().WallClock().UnixSeconds());
    const int baseServerTime = preferences.GetInt(Utils::kSavedServerTime);
    const int baseUptime = preferences.GetInt(Utils::kSavedDeviceUptime);
    const int uptime = Utils::DeviceUptime();
    const int delta = uptime - baseUptime;
    const int resultServerTime = baseServerTime + delta;
    const int fastForward = preferences.GetInt(Utils::kFastForwardedTime);
    using TailorCompetitions::TailorCompetitionsService;
    // Null while there is no tailor service; both tailor lines then stay in the text with 0 as
    // their time.
    const TailorCompetitionsService* tailor =
        TailorCompetitionsService::HasInstance() ? TailorCompetitionsService::Instance().Get() : nullptr;
    const std::vector<std::string> lines{
        "System timers:",
        Timed("Current time: {0} ({1})", ClockReading(true)),
        Timed("Server time: {0} ({1})", ClockReading(false)),
        Timed("Device time: {0} ({1})", deviceTime),
        "",
        "Current time details:",
        Timed("Base server time: {0} ({1})", baseServerTime),
        fmt::format("Base device uptime: {0}", baseUptime),
        fmt::format("Current device uptime: {0}", uptime),
        fmt::format("Uptime delta: {0}", delta),
        Timed("Result server time: {0} ({1})", resultServerTime),
        fmt::format("Fast forward delta: {0}", fastForward),
        Timed("Result current time: {0} ({1})", resultServerTime + fastForward),
        "",
        Timed("Tailor finish time: {0} ({1})",
              tailor ? static_cast<int>(tailor->ServerCompetitionFinishTime()) : 0),
        Timed("Tailor next time: {0} ({1})",
              tailor ? static_cast<int>(tailor->ServerNextCompetitionTime()) : 0),
    };
    return Join(lines, "\n");
}

// The loop has no exit of its own, so it runs until its task is stopped, and the label must last
// that long. The wait comes first, so the label keeps its earlier text for the first 0.1 seconds.
Routine SystemDialog::SystemTimesRoutine() {
    for (;;) {
        co_await Seconds(0.1);
        m_SystemTimesLabel->SetText(EscapeMarkup(SystemTimesText()));
    }
}

// Without a reading the fields keep what they hold. The year and month go in before the day
// because CheckDay judges the day by both. Months count from 1 and dropdown entries from 0, so
// March is entry 2. Seconds start at "00", the beginning of the current minute.
void SystemDialog::FillFastForwardInputs() {
    const int now = ClockReading(false);
    if (now == 0) return;
    const CalendarTime local = Service<Device>().LocalTime(Timestamp::FromSeconds(now));
    m_FastForwardYearInput->SetText(std::to_string(local.year));
    m_FastForwardMonthDropdown->Select(local.month - 1);
    m_FastForwardDateInput->SetText(std::to_string(local.day));
    m_FastForwardHoursInput->SetText(std::to_string(local.hour));
    m_FastForwardMinutesInput->SetText(std::to_string(local.minute));
    m_FastForwardSecondsInput->SetText("00");
}

// No value means the field stays as it is. Equal text is not written again, so a change handler
// that corrects its own field does not keep rewriting it.
void SystemDialog::SetField(Handle<TextInput>& field, const std::optional<std::string>& text) {
    if (text && field->Text() != *text) field->SetText(*text);
}

void SystemDialog::CheckDay() {
    SetField(m_FastForwardDateInput, SystemDialogRules::CheckedDay(m_FastForwardDateInput->Text(),
                                                                   m_FastForwardMonthDropdown->Selected() + 1,
                                                                   m_FastForwardYearInput->Text()));
}

void SystemDialog::OnChangeFastForwardDateValue(const std::string&) {
    CheckDay();
}

void SystemDialog::OnChangeFastForwardMonthValue(int) {
    CheckDay();
}

void SystemDialog::OnChangeFastForwardYearValue(const std::string& text) {
    SetField(m_FastForwardYearInput, SystemDialogRules::CheckedYear(text));
}

void SystemDialog::OnChangeFastForwardHoursValue(const std::string& text) {
    SetField(m_FastForwardHoursInput, SystemDialogRules::CheckedHours(text));
}

void SystemDialog::OnChangeFastForwardMinutesValue(const std::string& text) {
    SetField(m_FastForwardMinutesInput, SystemDialogRules::CheckedMinutes(text));
}

void SystemDialog::OnChangeFastForwardSecondsValue(const std::string& text) {
    SetField(m_FastForwardSecondsInput, SystemDialogRules::CheckedMinutes(text));
}

// The month comes from the dropdown and needs no parsing; one unreadable field among the other
// five stops the move before anything is asked.
void SystemDialog::OnGoToTimeButtonClick() {
    const auto year = ParseInt(m_FastForwardYearInput->Text());
    const auto day = ParseInt(m_FastForwardDateInput->Text());
    const auto hour = ParseInt(m_FastForwardHoursInput->Text());
    const auto minute = ParseInt(m_FastForwardMinutesInput->Text());
    const auto second = ParseInt(m_FastForwardSecondsInput->Text());
    if (!year || !day || !hour || !minute || !second) {
        Floating("Bad date or time");
        return;
    }
    const CalendarTime local{.year = *year,
                             .month = m_FastForwardMonthDropdown->Selected() + 1,
                             .day = *day,
                             .hour = *hour,
                             .minute = *minute,
                             .second = *second};
    const Timestamp moment = Service<Device>().FromLocalTime(local);
    const auto target = moment.UnixSeconds();
    // Measured from the unforwarded clock: at 1000, a target of 4600 gives a step of 3600,
    // whatever forward is in place. It is captured by value, since the callback runs after this
    // method has returned.
    const int step = static_cast<int>(target - ClockReading(false));
    Ask("Fast forward to " + ConvertUnixTime(static_cast<double>(target)) + "?", [step] {
        try {
            // The old forward has to go first, because the step counts from the unforwarded clock;
            // a forward of 600 left in place would put the clock past the target.
            Utils::ResetFastForwarded();
            Utils::FastForwardCurrentTime(step);
            Floating("OK");
        } catch (const std::exception& error) {
            Floating(error.what());
        }
    });
}

// Nothing is reset first, unlike in the typed move, so the step goes on top of the forward already
// there. The text appears before the move; if the move throws, the error text follows it.
void SystemDialog::OnTimeFastForwardButtonClick(int seconds) {
    try {
        Floating("+" + Lang::GetTimeDesc(seconds, false, false));
        Utils::FastForwardCurrentTime(seconds);
    } catch (const std::exception& error) {
        Floating(error.what());
    }
}

// The caption is itself the state: a trailing '?' means the next press resets. The first press
// only swaps the caption; the second restores it and clears the forward. A new wording must keep
// the '?' on the armed caption and off the idle one.
void SystemDialog::OnResetFastForwardedButtonClick() {
    if (!m_ResetFastForwardedCaption.ends_with('?')) {
        m_ResetFastForwardedCaption = "RESET FF ?";
        m_ResetFastForwardedButton->SetCaption(m_ResetFastForwardedCaption);
        return;
    }
    m_ResetFastForwardedCaption = kResetFastForwardCaption;
    m_ResetFastForwardedButton->SetCaption(m_ResetFastForwardedCaption);
    Utils::ResetFastForwarded();
    Floating("Reseted Fast Forwarded");
}

}  // namespace quoffles
