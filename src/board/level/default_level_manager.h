#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/level.h"
#include "board/level/manifest.h"
#include "engine/scene/singleton.h"
#include "save/game_state/save_participant.h"

namespace quoffles {

class ShippedLevel;

/// Whoever builds the player's own valley for the game scene.
class IOwnLevelProvider {
public:
    /// Built on the first call, the same level afterwards. It waits for nothing.
    virtual Level& GetOwnLevel() = 0;

protected:
    ~IOwnLevelProvider() = default;
};

/// The player's own valley: the shipped one as the player has changed it. It watches the board, and
/// saves what changed as one text for each changed record, "objects/<id>.json", beside the manifest.
/// A service of the game scene.
class DefaultLevelManager final : public Singleton<DefaultLevelManager>, public IOwnLevelProvider {
public:
    /// What is saved, and also the member "level" of the whole valley on the game server.
    struct SerializationData {
        std::set<std::string, std::less<>> removed;
        std::set<std::string, std::less<>> modified;
        std::vector<LevelObject> objects;

        void Members(JsonMembers& m);
    };

    /// What it is saved with: the flag LEVEL, under "manifest.json".
    static SaveParticipant Participant();

    Level& GetOwnLevel() override;
    bool HasLevel() const { return m_Level != nullptr; }

    /// The records to save: with `dirtyOnly` those changed since the last local save, else all that
    /// differ from the shipped valley.
    SerializationData GetSerializationData(const Board& board, bool dirtyOnly = false);
    /// A local save. The changes count as saved once the transaction that holds them has ended.
    void Save(const SerializationData& data);
    /// Writes the records and the manifest, as a save or a valley from the game server gives them. Records
    /// whose ids cannot name a file are left out, with a warning.
    static void Replace(const SerializationData& data);
    /// Forgets all that the player has changed.
    void Clear();

    const Manifest& GetManifest() const { return m_Manifest; }

private:
    void OnAwake() override;

    std::optional<LevelObject> ReadRecord(const std::string& id) const;
    void OnObjectRegistered(BoardObject& obj);
    void OnObjectModified(BoardObject& obj);
    void OnObjectUnregistered(BoardObject& obj);

    const ShippedLevel* m_Shipped = nullptr;
    Manifest m_Manifest;
    std::unique_ptr<Level> m_Level;
    /// Changed since the last local save.
    std::map<std::string, Handle<BoardObject>, std::less<>> m_ModifiedObjects;
    /// Saved into the open transaction, and lost with it if it is cancelled.
    std::map<std::string, Handle<BoardObject>, std::less<>> m_StagedObjects;
    std::set<std::string, std::less<>> m_DefaultLevelObjectIds;
};

/// Where the record of that id is saved.
std::string LevelObjectPath(std::string_view id);

}  // namespace quoffles
