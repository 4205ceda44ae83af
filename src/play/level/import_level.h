#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/objects/board_object.h"
#include "board/path/walk_ports.h"
#include "core/values/requirement_ports.h"
#include "engine/base/calendar.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "play/modes/mode_ports.h"
#include "ui/images/images.h"

namespace quoffles {

class Board;
class BoardObjectKinds;
class ImportLevelData;
class Level;

/// Puts a level onto the screen, own or a friend's: an object for every record it can make, nearest the
/// start first, the camera over the start, the areas the player has opened. It also adds the single
/// objects that the player buys or takes out of storage, and leaves them to be placed. A service of the
/// board scenes; it provides LevelImportStatus, LoadedBoard and NewBoardObjects, and BoardFacts for the
/// requirements, which the own valley's board answers once it is loaded.
class ImportLevel final : public Singleton<ImportLevel>,
                          public LevelImportStatus,
                          public LoadedBoard,
                          public NewBoardObjects,
                          public BoardFacts {
public:
    /// Made before the curtains open; the rest follow a frame later.
    static constexpr std::size_t kFirstBatch = 100;
    /// Where the hedgehog stands from the house when nothing says where he was.
    static constexpr Cell kHedgehogFromHouse{4, 8};
    /// How far around the view point a new object looks for room, in rings of cells.
    static constexpr int kFreePlaceRings = 20;

    /// `kinds` makes the objects, by the prefixes of their kinds; `art` gives their clips and sizes.
    ImportLevel(const BoardObjectKinds& kinds, const ImportLevelData& art);
    ~ImportLevel() override;

    /// Completes when the own valley stands, with its areas unlocked. The provider has built it.
    Task<> LoadOwnLevelAsync(Level* level);
    /// Completes when a friend's valley stands.
    Task<> LoadFriendLevelAsync(Level* level);

    /// A new object of `kind`, restored but not yet on the board. Two frames later it is lifted, the view
    /// glides to it, and then it is selected and its move begins; it joins the board when the player puts
    /// it down. Should the interaction mode that asked for it be left before its move begins, it is
    /// destroyed, so that nothing is placed that no mode pays for. Throws for a kind without a size or a
    /// class.
    BoardObject& AddBoardObject(std::string_view kind, std::string param);
    /// Drops the object that AddBoardObject made and has not lifted yet. True when there was one.
    bool CancelPendingAdd();
    /// The object that AddBoardObject made and whose move has not begun.
    BoardObject* NewBoardObject() const { return m_NewBoardObject.Get(); }

    // ---- NewBoardObjects
    /// Null, with the error logged, when it cannot be made.
    BoardObject* AddBoardObject(std::string_view kind, std::string_view param) override;
    void CancelAddBoardObject(BoardObject& obj) override;

    // ---- BoardFacts
    std::optional<int> FinishedBuildingLevel(std::string_view kind) const override;
    bool IsAreaUnlocked(int areaId) const override;

    /// Null before a level is set.
    Level* GetLevel() const { return m_Level; }
    /// Whose valley the level is.
    ValleyMode GetValleyMode() const { return m_ValleyMode; }
    Board* GetBoard() const;
    bool IsLevelLoaded() const override { return m_LevelLoaded; }
    Board* GetLoadedBoard() override { return m_LevelLoaded ? GetBoard() : nullptr; }
    /// When the first objects stood, by the device's clock.
    const std::optional<CalendarTime>& LevelLoadDateTime() const { return m_LevelLoadDateTime; }
    const ImportLevelData& GetImportLevelData() const { return m_Art; }
    /// Where the objects wait until the camera hangs them where they stand.
    Node& HiddenObjects() const { return *m_DefaultInactiveParent; }

    /// The object for a record, made by the class of its kind's prefix, or null for a prefix that has none.
    BoardObject* CreateObject(const LevelObjectPtr& record, ValleyMode mode);

private:
    void OnAwake() override;

    Task<> LoadLevel(Level* level, ValleyMode valleyMode);
    void CreateObjects(std::span<const LevelObjectPtr> records, ValleyMode valleyMode);
    void CreateOne(const LevelObjectPtr& record, ValleyMode valleyMode);
    Cell StartCell(const Board& board, ValleyMode valleyMode) const;
    void UnlockAreas();
    void ReportFinishedBuildings();
    /// Reports the finished buildings of each area that opens in the own valley from now on.
    void FollowOpenings();
    void ReportFinishedBuildingsIn(int areaId);
    Cell PlaceForNewObject(std::string_view kind, Vec2i size);
    Routine LiftNewObject(Handle<BoardObject> object);
    bool DropNewObject();

    const BoardObjectKinds& m_Kinds;
    const ImportLevelData& m_Art;
    bool m_TryFixAchievements = true;
    Connection m_Openings;
    Level* m_Level = nullptr;
    bool m_LevelLoaded = false;
    ValleyMode m_ValleyMode = ValleyMode::SELF;
    std::optional<CalendarTime> m_LevelLoadDateTime;
    Handle<Node> m_DefaultInactiveParent;
    Handle<BoardObject> m_NewBoardObject;
    Handle<BoardObject> m_LastAddObject;
    Task<> m_PendingLift;
};

}  // namespace quoffles
