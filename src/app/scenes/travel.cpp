#include "app/scenes/scene_builders.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "economy/storage/player_storage.h"
#include "engine/base/log.h"
#include "features/travel/travelling.h"
#include "features/travel_map/travel_scene.h"
#include "ui/sound/ambient_fx.h"

namespace quoffles {

void BuildTravelScene(Node& root) {
    // Before the player, so that it hears the back key first.
    TravelScene& scene = TravelScene::AddTo(root);
    root.AddChild("Player").Add<Player>(PlayerStorage::Instance()->Get(), DataRegistry::Tools());
    // The journeys' service lives in "shared", which is loaded before any scene that needs it.
    if (const auto& travelling = Travelling::Instance()) {
        scene.Construct(*travelling);
    } else {
        Log::Error("[TravelScene] No travelling service to start journeys with");
    }
    using enum Sound::SoundSFXVariant;
    root.AddChild("Ambience")
        .Add<Sound::AmbientFX>(
            Sound::Ambience{.effects = {nature1, nature2, nature3}, .bed = "ambience_meadow"});
}

}  // namespace quoffles
