/*
 * Fetches other players' valleys from the server and keeps some ready ahead of need. One loop tops
 * up a queue of ids, and the other turns ids from it into downloads listed in the cache. A random
 * request takes the oldest entry or, if that fails, spends an id on a direct download. Wake must
 * have made the cache before the filling loop or a random request uses it. A valley's JSON is read
 * as changes to the default level, and is merged with it before BuildLevel completes the result.
 */
#include "features/travel/real_friend_level_provider.h"

#include <set>
#include <stdexcept>

#include "board/level/manifest.h"
#include "core/identity/auth_info.h"
#include "core/level/shipped_level.h"
#include "engine/base/log.h"
#include "engine/data/json_members.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "save/remote/remoting_api.h"

namespace quoffles {
namespace {

/// A member of a record from outside, where a missing or mistaken one counts as none.
std::string TextOf(const Json& record, std::string_view name) {
    const Json* member = record.Find(name);
    return member && member->IsText() ? member->AsText() : std::string();
}

int IntOf(const Json& record, std::string_view name) {
    const Json* member = record.Find(name);
    if (!member || !member->IsNumber()) return 0;
    // A number that AsInt refuses counts as 0 too, so one odd level or comfort does not cost the
    // whole valley.
    try {
        return member->AsInt();
    } catch (const JsonError&) {
        return 0;
    }
}

Manifest::Ids IdsOf(const Json& level, std::string_view name) {
    Manifest::Ids ids;
    const Json* list = level.Find(name);
    if (!list || !list->IsArray()) return ids;
    for (const Json& id : list->AsArray()) {
        if (id.IsText()) ids.insert(id.AsText());
    }
    return ids;
}

std::vector<LevelObject> ObjectsOf(const Json& level) {
    std::vector<LevelObject> objects;
    const Json* list = level.Find("objects");
    if (!list || !list->IsArray()) return objects;
    for (const Json& record : list->AsArray()) {
        try {
            objects.push_back(FromJson<LevelObject>(record));
        } catch (const JsonError& error) {
            Log::Warning("A visited valley's object cannot be read, and is left out: {}", error.what());
        }
    }
    return objects;
}

}  // namespace

void RealFriendLevelProvider::Wake() {
    m_Cache.emplace(Service<Files>().DataPath(kCacheFolder));
}

void RealFriendLevelProvider::OnEnable() {
    // Cancelling first keeps a repeated call from leaving two loops of a kind at work on the same
    // queue.
    m_PoolLoop.Cancel();
    m_FillLoop.Cancel();
    m_PoolLoop = StartRoutine(PoolIdentifiers());
    m_FillLoop = StartRoutine(FillCache());
}

// Downloads already started for the cache go on and can still reach it; OnDestroy is what cancels
// them.
void RealFriendLevelProvider::OnDisable() {
    m_PoolLoop.Cancel();
    m_FillLoop.Cancel();
}

void RealFriendLevelProvider::OnDestroy() {
    m_Downloads.CancelAll();
}

Routine RealFriendLevelProvider::PoolIdentifiers() {
    // The server answers a farm only once it has given it its id.
    while (AuthInfo::Load().farmId.empty()) co_await Seconds(kPoolPeriod);
    for (;;) {
        if (m_Identifiers.size() > kLowIdentifiers) {
            co_await Seconds(kPoolPeriod);
            continue;
        }
        const std::vector<std::string> ids = co_await LoadRandomIdentifiers();
        // An empty list may also mean a failed request, since LoadRandomIdentifiers returns none
        // after an error. The loop then waits kEmptyPoolPeriod before it asks again.
        if (ids.empty()) {
            Log::Warning("No identifiers found");
            co_await Seconds(kEmptyPoolPeriod);
            continue;
        }
        m_Identifiers.insert(m_Identifiers.end(), ids.begin(), ids.end());
        co_await Seconds(kPoolPeriod);
    }
}

Routine RealFriendLevelProvider::FillCache() {
    for (;;) {
        // AddEntry lists a download while it is still pending, so Count() rises at once and the
        // loop starts no more downloads than the cache has room for. One that fails is unlisted,
        // which lets the loop go on to the next id, if there is one.
        co_await Until([this] { return m_Cache->Count() < MAX_CACHE_ENTRIES && !m_Identifiers.empty(); });
        (void)CreateDownloadRandomValleyDataTask(true);
    }
}

Task<std::vector<std::string>> RealFriendLevelProvider::LoadRandomIdentifiers() {
    std::vector<std::string> ids;
    try {
        const RemotingAPI::ServerResponseData reply =
            co_await RemotingAPI::GetRandomValleyIdentifiers(AuthInfo::Load());
        if (!reply.data.empty()) {
            const Json list = Json::Parse(reply.data);
            for (const Json& id : list.AsArray()) ids.push_back(id.AsText());
        }
    } catch (const TaskTimedOut& error) {
        Log::Warning("Failed to load random identifiers: {0}", error.what());
        ids.clear();
    } catch (const TaskCancelled&) {
        // Cancellation is passed on, or the caller would take it for an empty list.
        throw;
    } catch (const std::exception& error) {
        Log::Warning("Failed to load random identifiers: {0}", error.what());
        ids.clear();
    }
    co_return ids;
}

Task<std::string> RealFriendLevelProvider::CreateDownloadRandomValleyDataTask(bool cache) {
    // This is no coroutine, so the exception leaves the call itself and not the task. FillCache
    // checks the queue first, and GetRandomFriendLevel calls inside a try.
    if (m_Identifiers.empty()) throw std::runtime_error("Random identifiers list is empty");
    std::string id = std::move(m_Identifiers.front());
    m_Identifiers.pop_front();
    if (cache && !FriendValleyCache::IsPlainFileName(id)) {
        Log::Error("A valley id that cannot name a file is not cached: \"{}\"", id);
        return {};
    }
    Task<std::string> download = m_Downloads.Start(DownloadValleyData(id));
    if (cache) m_Cache->AddEntry(std::move(id), download);
    return download;
}

Task<std::string> RealFriendLevelProvider::DownloadValleyData(std::string id) {
    const RemotingAPI::ServerResponseData reply =
        co_await RemotingAPI::GetValleyById(AuthInfo::Load(), std::move(id));
    co_return reply.data;
}

Task<std::shared_ptr<Level>> RealFriendLevelProvider::GetRandomFriendLevel() {
    try {
        // Throws when the cache is empty, so that case goes on to the direct download, as a failed
        // or unreadable entry does. An entry still downloading is waited for.
        FriendValleyCache::Entry entry = m_Cache->TakeEntry();
        const std::string text = co_await entry.task;
        co_return CreateLevelFromJSONData(text);
    } catch (const TaskCancelled&) {
        Log::Error("Failed to load data from cache: {0}", "the download was cancelled");
    } catch (const std::exception& error) {
        Log::Error("Failed to load data from cache: {0}", error.what());
    }
    // The second attempt stands after the handlers because co_await is not allowed inside one.
    try {
        const std::string text = co_await CreateDownloadRandomValleyDataTask(false);
        co_return CreateLevelFromJSONData(text);
    } catch (const std::exception& error) {
        Log::Error("Failed to load random farm data: {0}", error.what());
    }
    co_return nullptr;
}

Task<std::shared_ptr<Level>> RealFriendLevelProvider::GetFriendLevel(UserId user) {
    const std::string text = co_await DownloadValleyData(user.id);
    co_return CreateLevelFromJSONData(text);
}

void RealFriendLevelProvider::AddObjectsFromDefaultLevel(std::vector<LevelObject>& target,
                                                         std::span<const LevelObject> defaults,
                                                         const Manifest& manifest) {
    for (const LevelObject& object : defaults) {
        // With defaults a, b and c, of which a is modified and b removed, only c is added here: a
        // is expected among the record's own objects.
        if (!manifest.IsModified(object.id) && !manifest.IsRemoved(object.id)) target.push_back(object);
    }
}

std::shared_ptr<Level> RealFriendLevelProvider::CreateLevelFromJSONData(std::string_view json) const {
    const Json record = Json::Parse(json);
    if (!record.IsObject()) throw std::runtime_error("The valley's record is no object");
    const Json& desc = record["desc"];
    const Json& hedgehog = record["hedgehog"];
    const Json& level = record["level"];
    const std::string farmId = TextOf(desc, "farmId");
    // TextOf gives an empty text for a missing or non-text farmId, and a valley without one is
    // refused. The owner's other fields may be empty or 0.
    if (farmId.empty()) throw std::runtime_error("The valley's record names no farm");

    const Manifest manifest(IdsOf(level, "modified"), IdsOf(level, "removed"));
    std::vector<LevelObject> objects = ObjectsOf(level);
    const LevelData defaults = m_Shipped->DefaultLevel().Data();
    // Appended after the record's objects, so that on a shared id DropUnusableObjects keeps the
    // owner's.
    AddObjectsFromDefaultLevel(objects, defaults.objects, manifest);

    LevelOwner owner({farmId, std::string(FriendNetworks::kGameServer)}, TextOf(desc, "nickname"),
                     TextOf(hedgehog, "hat"), TextOf(hedgehog, "vest"), TextOf(hedgehog, "boots"),
                     IntOf(desc, "level"), IntOf(desc, "comfort"));
    return FriendLevelProviderTools::BuildLevel(std::move(owner), std::move(objects), defaults.objects,
                                                m_Shipped->Areas().areas, m_IsKnownKind);
}

}  // namespace quoffles
