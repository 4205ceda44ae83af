#include "app/scenes/scene_builders.h"
#include "board/animation/board_pictures.h"
#include "board/grid/z_keeper.h"
#include "board/ground/valley_dressing.h"
#include "board/level/default_level_manager.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/level/shipped_level.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "economy/shops/gold_shop.h"
#include "economy/shops/shop_locator.h"
#include "economy/storage/player_storage.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvas.h"
#include "features/hints/board_hint.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/modes/mode_manager.h"
#include "play/pointer/arrow_pointer.h"
#include "save/game_state/game_state_service.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/images/images.h"
#include "ui/scenes/scene_director.h"
#include "ui/sound/ambient_fx.h"

namespace quoffles {
namespace {

constexpr Color kGrass = Color::Hex(0x9bd257);

/// Builds the own valley, uncovers the scene, and saves everything when the application is paused or closed.
/// Until the valley stands, a download of content shows its progress on the loading screen.
class Valley final : public Component, public LevelImportStatus {
public:
    bool IsLevelLoaded() const override {
        return DefaultLevelManager::HasInstance() && DefaultLevelManager::Instance()->HasLevel();
    }

private:
    void Wake() override { Port<LevelImportStatus>::Provide(*this); }

    void Start() override {
        Level& level = DefaultLevelManager::Instance()->GetOwnLevel();
        AreaManager& view = *AreaManager::Instance();
        view.SetBoard(level.Board());
        view.ShowHome();
        view.Init();
        SceneDirector::FadeIn();
    }

    // After the updates and the board's pass, so that grounds and shadows stay where they lie.
    void LateUpdate() override { Service<ZKeeper>().KeepZ(); }

    void OnPause(bool paused) override {
        if (paused) GameStateService::Instance()->SaveGameLocal(SaveFlags::ALL);
    }
};

}  // namespace

void BuildGameScene(Node& root) {
    Node& camera = root.AddChild("Camera");
    Camera& lens = camera.Add<Camera>();
    lens.SetClearColor(kGrass);
    // It also catches the board's pointers, behind the interface.
    root.AddChild("Board").Add<AreaManager>(lens, WorldBoundsOf(SpanOf(Service<ShippedLevel>().Areas())));
    root.AddChild("Pictures").Add<BoardPictures>();
    root.AddChild("Level").Add<DefaultLevelManager>();
    root.AddChild("Valley").Add<Valley>();
    root.AddChild("Player").Add<Player>(PlayerStorage::Instance()->Get(), DataRegistry::Tools());
    Hedgehog::AddTo(root, ValleyMode::SELF);
    // After the player, whose choice of quality it follows; it lies under all by its sort layers.
    root.AddChild("Ground", DressValley);
    root.AddChild("ShopLocator", [](Node& shops) {
        shops.Add<ShopLocator>();
        shops.Add<GoldShop>(DataRegistry::Get<Data::GoldShopItems>());
    });
    Node& drops = AddWidget<ScreenCanvas>(root, "Drops", DropManager::kSortOrder).GetNode();
    drops.Add<DropManager>(drops, DataRegistry::Get<Data::Drops>(), DataRegistry::Get<Data::GameEvents>());
    BubbleTextManager::AddTo(root);
    Hint::AddTo(root);
    // Points back to the hedgehog once the view has left the open land.
    ArrowPointer::AddTo(root,
                        [] { return Hedgehog::HasInstance() ? &Hedgehog::Instance()->GetNode() : nullptr; });
    ModeManager::AddTo(root);
    using enum Sound::SoundSFXVariant;
    root.AddChild("Ambience")
        .Add<Sound::AmbientFX>(Sound::Ambience{.effects = {nature1, nature2, nature3, nature4, nature5},
                                               .bed = "ambience_meadow"});
}

}  // namespace quoffles
