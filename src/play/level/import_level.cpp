#include "play/level/import_level.h"

#include <algorithm>

#include "board/animation/import_level_data.h"
#include "board/grid/isometric.h"
#include "board/level/level.h"
#include "board/objects/board_object_factory.h"
#include "core/analytics/halvorn_analytics.h"
#include "core/analytics/stages.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "sdk/facade/corvane.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

constexpr std::string_view kHouse = "bl_house";

std::string SecondsSince(double start) {
    return fmt::format("{}", Time::RealNow() - start);
}

}  // namespace

ImportLevel::ImportLevel(const BoardObjectKinds& kinds, const ImportLevelData& art)
    : m_Kinds(kinds), m_Art(art) {}

ImportLevel::~ImportLevel() = default;

void ImportLevel::OnAwake() {
    m_TryFixAchievements = true;
    Node& hidden = GetNode().AddChild("hiddenObjects");
    hidden.SetActive(false);
    m_DefaultInactiveParent = hidden;
    Port<LevelImportStatus>::Provide(*this);
    Port<LoadedBoard>::Provide(*this);
    Port<BoardFacts>::Provide(*this);
    Port<NewBoardObjects>::Provide(*this);
}

Board* ImportLevel::GetBoard() const {
    return m_Level ? &m_Level->Board() : nullptr;
}

// ---- Loading

Task<> ImportLevel::LoadOwnLevelAsync(Level* level) {
    double start = Time::RealNow();
    Corvane::SendEvent("FS_LoadOwnLevelAsync_PreStart");
    m_LevelLoaded = false;
    m_Level = level;
    co_await Until([] { return Images::HasInstance(); });
    co_await Until([] { return Player::HasInstance(); });
    // A new player plays with what ships; later levels need the content that is downloaded.
    if (Player::Instance()->Level() >= 2) co_await Until([] { return Images::Instance()->IsReady(); });
    Corvane::SendEvent("FS_LoadOwnLevelAsync_Start", {{"time", SecondsSince(start)}});
    start = Time::RealNow();
    co_await LoadLevel(level, ValleyMode::SELF);
    FollowOpenings();
    Corvane::SendEvent("FS_LoadOwnLevelAsync_End", {{"time", SecondsSince(start)}});
    // Achievements that count finished buildings learn of those that an older save already had.
    if (m_TryFixAchievements) {
        ReportFinishedBuildings();
        m_TryFixAchievements = false;
    }
}

Task<> ImportLevel::LoadFriendLevelAsync(Level* level) {
    m_LevelLoaded = false;
    m_Level = level;
    co_await LoadLevel(level, ValleyMode::FRIEND);
}

Task<> ImportLevel::LoadLevel(Level* level, ValleyMode valleyMode) {
    m_Openings.Disconnect();
    m_ValleyMode = valleyMode;
    Board& board = level->Board();
    std::vector<LevelObjectPtr> objects(board.LevelObjects().begin(), board.LevelObjects().end());
    const Cell start = StartCell(board, valleyMode);

    co_await Until([] { return AreaManager::HasInstance(); });
    AreaManager& view = *AreaManager::Instance();
    view.SetBoard(board);
    // The view point, which the camera keeps a little off its middle, lands on the start.
    const Vec2 startPoint(Isometric::PosToScreen(Vec2(start)));
    view.SetCameraPosition(view.CameraPosition() + Vec3(startPoint - Vec2(view.PointPosition()), 0), true);

    // Nearest first, so that the first picture shows what is around the start. Cells are whole, so equal
    // distances are exactly equal, and their order is left open.
    std::ranges::sort(objects, {}, [start](const LevelObjectPtr& record) {
        const Cell d = record->pos - start;
        return std::int64_t{d.x} * d.x + std::int64_t{d.y} * d.y;
    });

    const std::size_t first = std::min(objects.size(), kFirstBatch);
    CreateObjects(std::span(objects).first(first), valleyMode);
    co_await EndOfFrame();

    m_LevelLoadDateTime = Service<Device>().LocalNow();
    if (HalvornAnalytics::HasInstance())
        HalvornAnalytics::Instance()->SendStage(Analytics::Stages::GAME_STARTED);
    view.Init();
    SceneDirector::FadeIn();

    CreateObjects(std::span(objects).subspan(first), valleyMode);
    UnlockAreas();
    m_LevelLoaded = true;
}

Cell ImportLevel::StartCell(const Board& board, ValleyMode valleyMode) const {
    // In a friend's valley the own hedgehog's saved place means nothing.
    if (Cell saved; valleyMode == ValleyMode::SELF && Hedgehog::LoadPosition(saved)) return saved;
    for (const LevelObjectPtr& record : board.LevelObjects()) {
        if (record->kind != kHouse) continue;
        if (Hedgehog::HasInstance()) Hedgehog::Instance()->SetPosition(record->pos + kHedgehogFromHouse);
        return record->pos;
    }
    return {0, 0};
}

void ImportLevel::CreateObjects(std::span<const LevelObjectPtr> records, ValleyMode valleyMode) {
    for (const LevelObjectPtr& record : records) CreateOne(record, valleyMode);
}

// One record that cannot be made costs only its own object: it stays in the level's list, as a record of
// an unknown prefix does, and the valley opens without it.
void ImportLevel::CreateOne(const LevelObjectPtr& record, ValleyMode valleyMode) {
    const std::string_view kind = record->kind;
    if (m_Art.ShouldSkipObject(kind)) return;
    if (!m_Art.GetAnimations(kind) && !Images::IsImagePresent(kind)) Log::Warning("!!! Not found:{}", kind);

    BoardObject* obj = nullptr;
    try {
        obj = CreateObject(record, valleyMode);
    } catch (const std::exception& error) {
        Log::Error("ImportLevel: cannot make {} ({}): {}", kind, record->id, error.what());
        return;
    }
    if (!obj) return;
    try {
        obj->Restore();
    } catch (const std::exception& error) {
        Log::Error("ImportLevel:{}", error.what());
    }
    try {
        m_Level->Board().AddBoardObject(*obj, true);
    } catch (const std::exception& error) {
        Log::Error("ImportLevel: cannot put {} ({}) on the board: {}", kind, record->id, error.what());
        obj->GetNode().Destroy();
    }
}

BoardObject* ImportLevel::CreateObject(const LevelObjectPtr& record, ValleyMode valleyMode) {
    Node& hidden = *m_DefaultInactiveParent;
    const std::size_t before = hidden.ChildCount();
    BoardObjectFactory factory(m_Level->Board(), hidden, valleyMode, &m_Art);
    BoardObject* obj = nullptr;
    try {
        obj = m_Kinds.Create(factory, record);
    } catch (...) {
        // What the class had made of it before it gave up goes too.
        std::vector<Node*> made;
        for (std::size_t i = before; i < hidden.ChildCount(); ++i) made.push_back(&hidden.Child(i));
        for (Node* node : made) node->DestroyNow();
        throw;
    }
    if (!obj) {
        Log::Error("!!!! Can't be here! type={0}; kind = {1} ", BoardObjectKinds::PrefixOf(record->kind),
                   record->kind);
    }
    return obj;
}

}  // namespace quoffles
