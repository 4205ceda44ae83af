#include "tests/monkey/monkey.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "app/quoffles_game.h"
#include "board/grid/board.h"
#include "economy/player/player.h"
#include "economy/storage/storage.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/travel/travel_controls.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "play/taps/action_manager.h"
#include "sdk/analytics/analytics_log.h"
#include "tests/driver/object_taps.h"
#include "tests/driver/visible_widgets.h"
#include "ui/dialogs/board_lock.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

/// How many of the latest inputs a fault report shows.
constexpr std::size_t kRecentInputs = 40;

/// The shapes that the screen is turned to: a phone either way up, and a tablet's.
constexpr std::array kSizes = {Vec2i(540, 960), Vec2i(960, 540), Vec2i(1024, 768), Vec2i(768, 1024)};

/// What a player might type, the awkward included: markup, format directives, quotes, a path, other
/// scripts, emoji, control characters and a long run.
const std::array<std::string, 10> kTexts = {"",
                                            "Hedgehog",
                                            "<b>[color=#ff0000]%s%n{0}</b>",
                                            "'; DROP TABLE saves; --",
                                            "../../../etc/passwd",
                                            "Ёжик в тумане",
                                            "\xF0\x9F\xA6\x94\xF0\x9F\x8D\x84",
                                            "\t\r\n\x01\x7f",
                                            std::string(300, 'W'),
                                            "#key"};

/// The most of an error's message that groups it in the figures.
std::string ErrorGroup(std::string_view message) {
    constexpr std::size_t kLongest = 90;
    return std::string(message.substr(0, kLongest));
}

}  // namespace

Monkey::Monkey(std::string dataDir, Vec2i size, Options options)
    : m_Options(std::move(options)), m_Size(size), m_State(m_Options.seed * 0x9E3779B97F4A7C15ULL + 1) {
    m_DriveOptions.launch.dataDir = std::move(dataDir);
    m_DriveOptions.launch.size = size;
    m_DriveOptions.seed = m_Options.seed;
    m_DriveOptions.prepare = [this] {
        Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
            if (record.type != AnalyticsRecord::Type::Error) return;
            ++m_Figures.errors[record.name];
            if (record.name == "UNLOGGED_GOLD") m_Unlogged.push_back(record.name);
        });
    };
    Log::Stream().Connect(*this, [this](const LogEntry& entry) {
        if (entry.type == LogType::Error) ++m_Figures.errors["log: " + ErrorGroup(entry.message)];
    });
}

Monkey::~Monkey() = default;

Monkey::Figures Monkey::Run() {
    m_Driver.emplace(QuofflesGame(), m_DriveOptions);
    try {
        Settle();
        for (int input = 0; input < m_Options.count && m_Figures.fault.empty(); ++input) {
            if (m_Options.beforeInput) m_Options.beforeInput(input);
            Step();
            if (m_Figures.fault.empty() && (input + 1) % m_Options.backEvery == 0) CheckBack();
        }
    } catch (const std::exception& error) {
        m_Figures.fault = std::string("the run broke off: ") + error.what();
    }
    if (!m_Figures.fault.empty()) {
        if (!m_Options.faultShot.empty() && m_Driver->IsRunning()) {
            try {
                m_Driver->SaveScreenshot(m_Options.faultShot);
            } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the report is what counts
            }
        }
        m_Figures.lastInputs.assign(m_Recent.begin(), m_Recent.end());
    }
    m_Driver->Close();
    if (const std::vector<std::string> uncaught = m_Driver->TakeUncaught();
        !uncaught.empty() && m_Figures.fault.empty())
        m_Figures.fault = "uncaught at closing: " + uncaught.front();
    m_Driver.reset();
    return m_Figures;
}

// ---- The inputs

void Monkey::Step() {
    ++m_Figures.inputs;
    const int roll = Below(1000);
    try {
        if (roll < 300) {
            Tap();
        } else if (roll < 550) {
            TapWidget();
        } else if (roll < 650) {
            TapObject();
        } else if (roll < 760) {
            Drag();
        } else if (roll < 800) {
            Zoom();
        } else if (roll < 900) {
            // On the bare valley the back key quits: a player does that now and then, not at every tenth
            // input.
            if (!BoardTakesTaps() || Below(6) == 0) {
                Note("back");
                m_Driver->Back();
            } else {
                Tap();
            }
        } else if (roll < 925) {
            Turn();
        } else if (roll < 945) {
            PauseAndSkip();
        } else if (roll < 970) {
            Skip();
        } else if (roll < 985) {
            TypeText();
        } else {
            Note("wait");
            m_Driver->Wait(Between(1, 4));
        }
        // Mostly a frame or two, as a quick player's next input; now and then the time to watch it.
        const int pause = Below(100);
        m_Driver->RunFrames(pause < 70 ? 1 + Below(2) : pause < 95 ? 3 + Below(8) : 30 + Below(30));
    } catch (const DriveError& refused) {
        ++m_Figures.refused;
    }
    RestartIfQuit();
    if (const std::optional<std::string> fault = FindFault()) m_Figures.fault = *fault;
}

void Monkey::Tap() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap-at {:.0f} {:.0f}", point.x, point.y));
    m_Driver->TapAt(point);
}

void Monkey::TapWidget() {
    const std::vector<VisibleWidget> widgets = ListVisibleWidgets();
    // The front ones are what a player sees first, but any may be chosen.
    for (int attempt = 0; attempt < 4 && !widgets.empty(); ++attempt) {
        const int back = Below(static_cast<int>(widgets.size()));
        const VisibleWidget& widget = widgets[widgets.size() - 1 - std::min(back, Below(back + 1))];
        if (const std::optional<Vec2> point = FindTapPoint(widget)) {
            Note(fmt::format("tap {} \"{}\" at {:.0f} {:.0f}", widget.name, widget.text, point->x, point->y));
            m_Driver->TapAt(*point);
            return;
        }
    }
    Tap();
}

void Monkey::TapObject() {
    Board* board = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetLoadedBoard() : nullptr;
    if (!board || !BoardTakesTaps()) return Tap();
    std::vector<BoardObject*> objects;
    for (BoardObject& object : board->GetRegisteredObjects()) objects.push_back(&object);
    if (objects.empty()) return Tap();
    BoardObject& object = *objects[Below(static_cast<int>(objects.size()))];
    Note("tap-object " + object.Kind().ToString() + " " + std::string(object.Id()));
    quoffles::TapObject(*m_Driver, object);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    // Mostly a swipe across the board, sometimes the length of a finger's flick.
    const Vec2 to = Below(3) == 0 ? from + Vec2(Between(-40, 40), Between(-40, 40)) : AnyPoint();
    const double seconds = Between(0.05, 0.6);
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} in {:.2f} s", from.x, from.y, to.x, to.y, seconds));
    const Vec2 end(std::clamp(to.x, 0.0f, float(m_Size.x - 1)), std::clamp(to.y, 0.0f, float(m_Size.y - 1)));
    m_Driver->Drag(from, end, seconds);
}

void Monkey::Zoom() {
    if (Below(2) == 0) {
        const float notches = float(Below(9) - 4);
        Note(fmt::format("wheel {}", notches));
        m_Driver->Wheel(notches);
    } else {
        const Vec2 center = Vec2(m_Size) * 0.5f + Vec2(Between(-60, 60), Between(-60, 60));
        const float factor = float(Between(0.4, 2.5));
        Note(fmt::format("pinch {:.0f} {:.0f} by {:.2f}", center.x, center.y, factor));
        m_Driver->Pinch(center, factor);
    }
}

void Monkey::Turn() {
    // Mostly the phone turned over, now and then another screen altogether.
    Vec2i size(m_Size.y, m_Size.x);
    if (Below(4) == 0) size = kSizes[Below(static_cast<int>(kSizes.size()))];
    Note(fmt::format("resize {}x{}", size.x, size.y));
    m_Size = size;
    m_Driver->Resize(size);
}

void Monkey::PauseAndSkip() {
    const double away = Below(3) == 0 ? Between(600, 26 * 3600) : Between(1, 120);
    Note(fmt::format("pause, {:.0f} s away, resume", away));
    m_Driver->Pause();
    m_Driver->Wait(away);
    m_Driver->Resume();
    m_Figures.skippedSeconds += away;
}

void Monkey::Skip() {
    const double seconds = Below(4) == 0 ? Between(3600, 3 * 24 * 3600) : Between(1, 900);
    Note(fmt::format("skip {:.0f}", seconds));
    m_Driver->Skip(seconds);
    m_Figures.skippedSeconds += seconds;
}

void Monkey::TypeText() {
    if (!Service<Input>().KeyboardFocus()) return Tap();
    const std::string& text = kTexts[Below(static_cast<int>(kTexts.size()))];
    Note(fmt::format("type {} bytes", text.size()));
    m_Driver->Type(text);
}

void Monkey::Note(std::string input) {
    ++m_Figures.byAction[input.substr(0, input.find(' '))];
    m_Recent.push_back(fmt::format("{}: {}", m_Figures.inputs, std::move(input)));
    if (m_Recent.size() > kRecentInputs) m_Recent.pop_front();
}

// ---- The checks

bool Monkey::BoardTakesTaps() {
    if (!Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) || !SceneDirector::HasInstance() ||
        SceneDirector::Instance()->Ground().IsActive())
        return false;
    if (DialogManager::HasInstance() && DialogManager::Instance()->HasOpenedDialogs()) return false;
    // An object on the move holds the board for itself, and the board takes the taps that put it down.
    if (ActionManager::HasInstance() && ActionManager::Instance()->MovingObject())
        return BoardLock::HeldCount() == 1;
    if (BoardLock::HeldCount() != 0) return false;
    return AreaManager::HasInstance() && AreaManager::Instance()->InteractionEnabled();
}

std::optional<std::string> Monkey::FindFault() {
    if (!m_Driver->IsRunning()) return std::nullopt;
    if (std::vector<std::string> uncaught = m_Driver->TakeUncaught(); !uncaught.empty())
        return "uncaught: " + uncaught.front();
    if (!m_Unlogged.empty()) return "the gold audit reported UNLOGGED_GOLD";
    if (const Node* host = Service<Scenes>().Kept().Find("FatalPanel")) {
        if (const Handle<MessageDialog> fatal = host->FindInChildren<MessageDialog>();
            fatal && fatal->IsOpen())
            return "the fatal dialog shows: " + fatal->Message();
    }
    if (!Player::HasInstance()) return std::nullopt;
    Player& player = *Player::Instance();
    const std::array<std::pair<const char*, int>, 10> counters = {{
        {"coins", player.Coins().Value()},
        {"gold", player.Gold().Value()},
        {"energy", player.Energy().Value()},
        {"committed energy", player.Energy().Commited()},
        {"maximum energy", player.MaxEnergy().Value()},
        {"experience", player.Experience().Commited()},
        {"kcal", player.Kcal().Value()},
        {"rags", player.Rag().Value()},
        {"friend's valley points", player.FriendFarmActionPoints().Value()},
        {"comfort", player.Comfort().Value()},
    }};
    for (const auto& [name, value] : counters) {
        if (value < 0) return fmt::format("the {} counter is {}", name, value);
    }
    for (const NKind& item : player.GetStorage().Items()) {
        if (item.count < 0) return fmt::format("the storage holds {} of {}", item.count, item.kind);
    }
    return std::nullopt;
}

void Monkey::CheckBack() {
    ++m_Figures.backChecks;
    Note("back check");
    const auto covered = [] {
        return DialogManager::HasInstance() && DialogManager::Instance()->HasOpenedDialogs();
    };
    const auto shown = [] {
        return Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) && SceneDirector::HasInstance() &&
               !SceneDirector::Instance()->Ground().IsActive();
    };
    for (int presses = 0;; ++presses) {
        // What is under way, such as a dialog's opening or the view's flight, is let finish first.
        try {
            m_Driver->WaitUntil([&] { return BoardTakesTaps() || covered(); }, 5);
        } catch (const DriveError&) {  // NOLINT(bugprone-empty-catch): told apart below
        }
        if (BoardTakesTaps()) {
            m_Figures.mostBackPresses = std::max(m_Figures.mostBackPresses, presses);
            return;
        }
        // On the bare valley the back key saves and quits, which would hide a board that is stuck. Only the
        // pop-up of a friend's valley that sends the hedgehog on or home holds the board with no dialog.
        const bool travelPopup = TravelControls::HasInstance() &&
                                 TravelControls::Instance()->ShownPopup() != TravelControls::Popup::None;
        if (shown() && !covered() && !travelPopup) {
            m_Figures.fault = fmt::format(
                "the valley takes no taps with no dialog to close (board locks: {})", BoardLock::HeldCount());
            return;
        }
        if (presses == kBackPresses) break;
        m_Driver->Back();
        // A player looks before pressing again.
        m_Driver->Wait(1);
        RestartIfQuit();
        if (!m_Figures.fault.empty()) return;
        if (const std::optional<std::string> fault = FindFault()) {
            m_Figures.fault = *fault;
            return;
        }
    }
    std::string top = "none";
    if (covered()) top = DialogManager::Instance()->TopDialog()->GetNode().Name();
    m_Figures.fault = fmt::format(
        "{} presses of back did not lead to a board that takes taps (top dialog: {}, "
        "board locks: {})",
        kBackPresses, top, BoardLock::HeldCount());
}

void Monkey::RestartIfQuit() {
    if (m_Driver->IsRunning()) return;
    if (m_Driver->ExitCode() != 0) {
        m_Figures.fault = fmt::format("the game quit with {}", m_Driver->ExitCode());
        return;
    }
    ++m_Figures.relaunches;
    Note("relaunch");
    m_Driver->Relaunch(Between(1, 3600));
    Settle();
}

void Monkey::Settle() {
    // Until the valley is on the screen, or a minute of loading has gone by: a load that never ends is the
    // back check's to find.
    try {
        m_Driver->WaitUntil(
            [] {
                return Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) &&
                       SceneDirector::HasInstance() && !SceneDirector::Instance()->Ground().IsActive();
            },
            60);
    } catch (const DriveError&) {  // NOLINT(bugprone-empty-catch): see above
    }
}

// ---- Chance

int Monkey::Below(int count) {
    // splitmix64: the same numbers on every machine and library.
    std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return count <= 1 ? 0 : static_cast<int>(z % static_cast<std::uint64_t>(count));
}

double Monkey::Between(double low, double high) {
    return low + (high - low) * Below(1'000'000) / 1'000'000.0;
}

Vec2 Monkey::AnyPoint() {
    return {float(Below(m_Size.x)), float(Below(m_Size.y))};
}

}  // namespace quoffles
