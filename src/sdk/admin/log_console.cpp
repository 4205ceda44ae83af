/*
 * Collects errors from the log stream and shows the latest one in a banner. The stream callback
 * just stores the text in m_Unshown; LateUpdate later builds or refreshes the banner and takes it
 * down when its time is up. Disabling the console ends the listening and drops both the stored
 * text and the banner.
 */
#include "sdk/admin/log_console.h"

#include "engine/base/utf8.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"

namespace quoffles {

namespace {

constexpr int kSortOrder = 32000;
constexpr float kBannerHeight = 190;
constexpr double kShowSeconds = 6;
constexpr std::size_t kMaxCharacters = 160;

struct Registration {
    Handle<LogConsole> running;
};

/// One paragraph that fits the banner.
std::string Excerpt(std::string_view message) {
    // Without a line break find returns npos, and substr then takes the whole message.
    std::u32string characters = DecodeUtf8(message.substr(0, message.find('\n')));
    // The limit counts decoded characters, not bytes, so a cut cannot split a UTF-8 sequence. A
    // text of 160 characters stays whole; one of 161 becomes 160 and the ellipsis.
    if (characters.size() > kMaxCharacters) characters.replace(kMaxCharacters, characters.npos, U"…");
    return EncodeUtf8(characters);
}

}  // namespace

Handle<LogConsole> LogConsole::Running() {
    return Service<Registration>().running;
}

void LogConsole::OnEnable() {
    // Registered before the mode is checked, so that a console showing nothing can still be found
    // and switched on.
    Service<Registration>().running = this;
    if (m_DisplayMode == DisplayMode::None) return;
    Log::Stream().Connect(*this, [this](const LogEntry& entry) {
        // A later error in the same frame replaces the earlier one.
        if (entry.type == LogType::Error || entry.type == LogType::Exception) m_Unshown = entry.message;
    });
}

void LogConsole::LateUpdate() {
    // The text is taken out before the banner is touched, so an error logged while it is being
    // built waits for the next LateUpdate.
    if (const auto message = std::exchange(m_Unshown, std::nullopt)) {
        if (!m_Banner) BuildBanner();
        // Escaping comes after the cut, which could otherwise split an escape. The time starts
        // anew with each message shown.
        m_Message->SetText(EscapeMarkup(Excerpt(*message)));
        m_HideTime = Time::RealNow() + kShowSeconds;
    } else if (Time::HasReached(Time::RealNow(), m_HideTime)) {
        HideBanner();
    }
}

void LogConsole::OnDisable() {
    // Another console may have registered since; its entry must stay.
    if (Running() == this) Service<Registration>().running = nullptr;
    Log::Stream().Disconnect(*this);
    m_Unshown.reset();
    HideBanner();
}

void LogConsole::BuildBanner() {
    m_Banner = GetNode().AddChild("LogConsole", [this](Node& canvas) {
        canvas.Add<ScreenCanvas>(kSortOrder);

        Node& banner = AddBox(canvas, "Banner")
                           .Pin(Spot::kBottom)
                           .SetHeight(kBannerHeight)
                           .Stretch(kHorizontal)
                           .GetNode();
        banner.Add<Image>(Color::Hex(0xd6382c, 0.95f));
        banner.Add<Button>().evClicked.Connect(*this, &LogConsole::HideBanner);

        Node& message = AddBox(banner, "Message").Stretch(Padding::Symmetric(32, 12)).GetNode();
        m_Message = message.Add<Label>("", TextFormat{.size = 32, .minSize = 24, .align = TextAlign::Left});
    });
}

void LogConsole::HideBanner() {
    if (const Handle<Node> banner = std::exchange(m_Banner, nullptr)) banner->Destroy();
}

}  // namespace quoffles
