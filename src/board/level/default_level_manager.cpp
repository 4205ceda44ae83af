/*
 * Builds the player's level out of the shipped records, the manifest and the saved record files,
 * then watches the board for changes. A change enters the manifest and m_ModifiedObjects; Save
 * writes it out and moves it to m_StagedObjects, which is emptied when the transaction ends and
 * merged back when it is cancelled. GetOwnLevel must have built the level before the participant's
 * save runs, because that dereferences m_Level.
 */
#include "board/level/default_level_manager.h"

#include <unordered_map>

#include "core/level/shipped_level.h"
#include "core/storage/save_path.h"
#include "engine/base/log.h"
#include "engine/data/json_members.h"
#include "engine/runtime/service.h"
#include "save/container/transaction.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

std::string ManifestPath() {
    return Utils::ToSavePath(SF_MANIFEST);
}

/// Says so when it is not.
bool IsUsable(std::string_view id) {
    if (IsUsableLevelObjectId(id)) return true;
    Log::Warning("bad id='{}': a level object's id may hold neither \"/\", \"\\\" nor NUL", id);
    return false;
}

}  // namespace

std::string LevelObjectPath(std::string_view id) {
    return Utils::ToSavePath(fmt::format("objects/{}.json", id));
}

void DefaultLevelManager::SerializationData::Members(JsonMembers& m) {
    m("removed", removed);
    m("modified", modified);
    m("objects", objects);
}

SaveParticipant DefaultLevelManager::Participant() {
    return {
        .presence =
            [] {
                // Instance() is reached only if there is one, thanks to the short circuit.
                const bool service = HasInstance();
                return SavePresence{
                    .service = service, .host = service, .loaded = service && Instance()->HasLevel()};
            },
        .save =
            [](bool local, bool remote) {
                DefaultLevelManager& manager = *Instance();
                const Board& board = manager.m_Level->Board();
                // The local save empties m_ModifiedObjects, which does no harm to the remote data
                // after it: with `dirtyOnly` false the records are chosen by the manifest instead.
                if (local) manager.Save(manager.GetSerializationData(board, true));
                return remote ? ToJson(manager.GetSerializationData(board, false)) : Json();
            },
        .replace = [](const Json& member) { Replace(FromJson<SerializationData>(member)); },
        .clear = [] { Instance()->Clear(); },
    };
}

void DefaultLevelManager::OnAwake() {
    m_Shipped = &Service<ShippedLevel>();
    // What the cancelled transaction held never reached the disk, so it is owed again.
    FS::Transaction::evCancelled().Connect(*this, [this] {
        // std::map::merge leaves behind the entries whose id is already in the target. An object
        // changed again since the save thus keeps its newer entry, and the clear below drops the
        // leftover.
        m_ModifiedObjects.merge(m_StagedObjects);
        m_StagedObjects.clear();
    });
    FS::Transaction::evEnded().Connect(*this, [this] { m_StagedObjects.clear(); });
}

// ---- Building the level

Level& DefaultLevelManager::GetOwnLevel() {
    if (m_Level) return *m_Level;
    // A missing or unreadable manifest counts as an empty one, which gives the valley as it was
    // shipped.
    m_Manifest = Manifest::Load(ManifestPath()).value_or(Manifest());

    // The map below holds views and pointers into this object, so it must live until the second
    // loop is done.
    const LevelData shipped = m_Shipped->DefaultLevel().Data();
    std::unordered_map<std::string_view, const LevelObject*> shippedById;
    std::vector<LevelObjectPtr> records;
    m_DefaultLevelObjectIds.clear();
    for (const LevelObject& record : shipped.objects) {
        // Removed and modified ids go in as well, because Cleanup uses this set to tell shipped
        // records from those the player added.
        m_DefaultLevelObjectIds.insert(record.id);
        shippedById.emplace(record.id, &record);
        // Modified records come from their files in the next loop. With a, b and c shipped, b
        // removed, c modified and d added by the player, this loop keeps a, and the next one adds
        // c and d.
        if (m_Manifest.IsRemoved(record.id) || m_Manifest.IsModified(record.id)) continue;
        records.push_back(std::make_shared<LevelObject>(record));
    }
    for (const std::string& id : m_Manifest.Modified()) {
        if (m_Manifest.IsRemoved(id)) continue;
        if (std::optional<LevelObject> record = ReadRecord(id)) {
            // A record that the player added has no shipped one to fall back on, so it is left out
            // if its file is lost.
            records.push_back(std::make_shared<LevelObject>(std::move(*record)));
        } else if (const auto found = shippedById.find(id); found != shippedById.end()) {
            // Better the house where it stood at first than no house at all.
            Log::Warning("The saved record of {} is lost, so it stands as it was shipped", id);
            records.push_back(std::make_shared<LevelObject>(*found->second));
        }
    }

    auto board =
        std::make_unique<Board>(std::make_unique<GameGrid>(m_Shipped->Areas().areas), std::move(records));
    // The handlers are connected before the board is moved into the Level, since `board` is null
    // from then on.
    board->ConnectIncludingOld(*this, [this](BoardObject& obj) { OnObjectRegistered(obj); });
    board->evObjectUnregistered.Connect(*this, &DefaultLevelManager::OnObjectUnregistered);
    auto owner = std::make_shared<const LevelOwner>(UserId(), "", "", "", "", 1, 0);
    m_Level = std::make_unique<Level>(std::move(owner), std::move(board));
    return *m_Level;
}

// Gives nothing for an empty or unusable id, a missing file or a text that does not parse, so that
// GetOwnLevel can choose the fallback.
std::optional<LevelObject> DefaultLevelManager::ReadRecord(const std::string& id) const {
    if (id.empty() || !IsUsable(id)) return std::nullopt;
    const std::string path = LevelObjectPath(id);
    if (!FileCrypt::Exists(path)) {
        Log::Warning("Save File not found for {}", id);
        return std::nullopt;
    }
    const std::string text = FileCrypt::ReadAllText(path);
    try {
        LevelObject record = FromJsonText<LevelObject>(text);
        // The file's name says whose it is.
        record.id = id;
        return record;
    } catch (const std::exception& error) {
        Log::Warning("The saved record of {} cannot be read: {}", id, error.what());
        return std::nullopt;
    }
}

// ---- Watching the board

void DefaultLevelManager::OnObjectRegistered(BoardObject& obj) {
    obj.evObjectModified.Connect(*this, &DefaultLevelManager::OnObjectModified);
}

void DefaultLevelManager::OnObjectModified(BoardObject& obj) {
    if (!obj.Persistent() || obj.Id().empty()) return;
    // Just the first change since the last local save gets through to the manifest; further ones
    // find the id in the map already.
    if (m_ModifiedObjects.try_emplace(obj.Id(), obj).second) m_Manifest.RegisterModified(obj.Id());
}

void DefaultLevelManager::OnObjectUnregistered(BoardObject& obj) {
    // The id is marked as removed even if the player had added the object. Cleanup drops such a
    // mark before the next save.
    m_Manifest.RegisterRemoved(obj.Id());
    m_ModifiedObjects.erase(obj.Id());
    // Else a cancelled transaction would bring it back as a change, and its record would be written again.
    m_StagedObjects.erase(obj.Id());
    // Otherwise a late change of the object would put it back among the modified ones.
    obj.evObjectModified.Disconnect(*this);
}

// ---- Saving

DefaultLevelManager::SerializationData DefaultLevelManager::GetSerializationData(const Board& board,
                                                                                 bool dirtyOnly) {
    // Must come before the sets are copied, so that the saved data holds no removed id among the
    // modified ones and no mark for a vanished object of the player's own.
    m_Manifest.Cleanup(m_DefaultLevelObjectIds);
    SerializationData data{.removed = m_Manifest.Removed(), .modified = m_Manifest.Modified()};
    const auto add = [&data](BoardObject& obj) {
        if (obj.Id().empty()) return;
        // This is the board's own record, not a copy: its `param` is brought up to date in place,
        // and then the record is copied into the data.
        LevelObject& record = *obj.RecordPtr();
        record.param = BoardObject::SerializeParams(obj.GetLevelObjectParams());
        data.objects.push_back(record);
    };
    if (dirtyOnly) {
        for (const auto& [id, obj] : m_ModifiedObjects) {
            // The handle is empty if the object has gone in the meantime.
            if (obj) add(*obj);
        }
        return data;
    }

    // Every changed record, also one whose object has not been made: else the whole valley on the game
    // server would name records that it lacks.
    std::unordered_map<std::string_view, BoardObject*> objects;
    for (BoardObject& obj : board.GetBoardObjects()) objects.try_emplace(obj.Id(), &obj);
    std::unordered_map<std::string_view, const LevelObject*> records;
    for (const LevelObjectPtr& record : board.LevelObjects()) records.try_emplace(record->id, record.get());
    for (const std::string& id : m_Manifest.Modified()) {
        if (m_Manifest.IsRemoved(id)) continue;
        // A live object goes first, because `add` serializes its present state, while the bare
        // record holds what was last stored in it.
        if (const auto obj = objects.find(id); obj != objects.end()) {
            add(*obj->second);
        } else if (const auto record = records.find(id); record != records.end()) {
            data.objects.push_back(*record->second);
        }
    }
    return data;
}

void DefaultLevelManager::Save(const SerializationData& data) {
    // The writing comes before the bookkeeping: if it throws, the changes are still in
    // m_ModifiedObjects for the next save.
    Replace(data);
    m_StagedObjects.merge(m_ModifiedObjects);
    m_ModifiedObjects.clear();
}

void DefaultLevelManager::Replace(const SerializationData& data) {
    const auto usable = [](const auto& ids) {
        std::set<std::string, std::less<>> kept;
        for (const std::string& id : ids) {
            if (IsUsable(id)) kept.insert(id);
        }
        return kept;
    };
    // Modified comes first here, unlike in SerializationData; both sets have the same type, so a
    // swap would compile. A manifest built this way is dirty, so the Save below does write it. The
    // running manager's m_Manifest is not touched.
    Manifest manifest(usable(data.modified), usable(data.removed));
    for (const LevelObject& record : data.objects) {
        if (!IsUsable(record.id)) continue;
        const std::string path = LevelObjectPath(record.id);
        // A text that this run never read, such as one that an unreadable manifest left behind, may not
        // be written over. It holds nothing that we need.
        if (FS::Transaction::Contains(path)) FS::Transaction::Delete(path);
        FileCrypt::WriteAllText(path, ToJsonText(record));
    }
    Manifest::Save(manifest, ManifestPath());
}

void DefaultLevelManager::Clear() {
    // The files are deleted while the sets still name them; after m_Manifest.Clear() their ids
    // would be lost. A level that has been built stays as it is, and GetOwnLevel goes on returning
    // it.
    for (const Manifest::Ids* ids : {&m_Manifest.Modified(), &m_Manifest.Removed()}) {
        for (const std::string& id : *ids) {
            if (IsUsable(id)) FileCrypt::DeleteIfExists(LevelObjectPath(id));
        }
    }
    m_Manifest.Clear();
    FileCrypt::DeleteIfExists(ManifestPath());
    m_ModifiedObjects.clear();
    m_StagedObjects.clear();
}

}  // namespace quoffles
