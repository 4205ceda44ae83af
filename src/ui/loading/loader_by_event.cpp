/*
 * Chooses a logo by the event that is on at the device's time and swaps it in for the default
 * screen once its template has arrived. The default is shown while the fetch runs and stays if it
 * fails. When the director's own ground holds this node, the director is then pointed at the new
 * screen, and the progress shown so far is copied over.
 */
#include "ui/loading/loader_by_event.h"

#include <algorithm>

#include "core/clock/game_clock.h"
#include "core/data/events/game_events.h"
#include "core/data/registry/table_store.h"
#include "engine/base/rounding.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/loading/loader.h"
#include "ui/loading/loading_screen.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

struct LogoState {
    /// Set while a logo is being fetched, and left set when that fails.
    bool stopUseNewLogo = false;
};

void CopyState(const Label* from, Label* to) {
    if (!from || !to) return;
    to->GetNode().SetActive(from->GetNode().IsActiveSelf());
    to->SetText(from->Text());
}

void CopyState(const Image* from, Image* to) {
    if (!from || !to) return;
    to->SetFill(from->Fill());
    // The fill's parent is the whole bar, which is the node that gets hidden and shown, so the
    // flag is copied there and not on the fill.
    to->GetNode().Parent()->SetActive(from->GetNode().Parent()->IsActiveSelf());
}

}  // namespace

void LoaderByEvent::Wake() {
    m_DefaultPreloader = GetNode().Parent()->Find(LoadingScreen::kLoaderDefault);
}

void LoaderByEvent::LoadLogo() {
    if (Service<LogoState>().stopUseNewLogo) return ShowDefault(true);

    const int fastForward = Service<Preferences>().GetInt(Utils::kFastForwardedTime);
    const int now = ClampToInt(Service<Device>().WallClock().UnixSeconds() + fastForward);
    const Data::GameEventItem* event = Data::TableStore::Get<Data::GameEvents>().FindEventItem(now);

    // Without an event the search is for id 0, which an entry left at its default would match,
    // hence the second test below. Of two entries with the same id, the first wins.
    const auto entry = std::ranges::find(m_LoaderDatas, event ? event->id : 0, &LoaderData::id);
    if (entry != m_LoaderDatas.end() && entry->id != 0) {
        StartTask(LoadLogo(entry->logo));
    } else {
        ShowDefault(true);
    }
    Log::Info("lgo ff: '{0}', ev id: '{1}'", fastForward, event ? std::to_string(event->id) : "");
}

Routine LoaderByEvent::LoadLogo(std::string address) {
    if (!m_DefaultPreloader) {
        Log::Error("No {} to show while '{}' loads for {}", LoadingScreen::kLoaderDefault, address,
                   ToString());
    }
    // Raised before the wait and lowered only once a template is there, so a fetch that fails
    // leaves it raised, and the next LoadLogo goes straight to the default.
    Service<LogoState>().stopUseNewLogo = true;
    ShowDefault(true);

    const NodeTemplate build = co_await Loader::Fetch(address);
    if (!build) co_return;

    Service<LogoState>().stopUseNewLogo = false;
    // Stretched before it wakes, so whatever adapts it to the orientation finds it at its full size.
    const Node& logo = GetNode().AddChild("Logo", [&build](Node& node) {
        build(node);
        ShowLogo(node);
    });
    ShowDefault(false);
    HandOverToDirector(logo);
}

void LoaderByEvent::ShowLogo(Node& logo) {
    if (Box* box = logo.Get<Box>()) box->SetPivot(Spot::kCenter).Stretch();
}

void LoaderByEvent::ShowDefault(bool shown) const {
    if (m_DefaultPreloader) m_DefaultPreloader->SetActive(shown);
}

void LoaderByEvent::HandOverToDirector(const Node& logo) const {
    // The boot scene's screen is not the director's, which may not even exist yet.
    const auto& director = SceneDirector::Instance();
    if (!director || GetNode().Parent() != &director->Ground()) return;

    // These are taken before the name changes, because afterwards the same getters are asked for
    // the new screen's parts. Taken later, there would be nothing old left to copy from.
    const Image* bar = director->LoadProgress();
    const Label* loadText = director->LoadText();
    const Label* waitText = director->WaitText();
    director->SetCustomLoaderName(GetNode().Name() + "/" + logo.Name());
    director->ResetProgressFields();
    CopyState(waitText, director->WaitText());
    CopyState(loadText, director->LoadText());
    CopyState(bar, director->LoadProgress());
}

}  // namespace quoffles
