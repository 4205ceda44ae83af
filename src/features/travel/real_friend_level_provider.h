#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "features/travel/friend_level_provider.h"
#include "features/travel/friend_level_tools.h"
#include "features/travel/friend_valley_cache.h"

namespace quoffles {

class Manifest;
class ShippedLevel;

/// The valleys that other players have saved on the game server. While it is enabled it keeps a pool of
/// random valley ids from the server and fetches up to three valleys ahead into a cache on the disk, so
/// that a journey need not wait for the network. A random request takes the oldest fetched valley; a
/// request for one user fetches that valley at once. A component of the scene "shared".
class RealFriendLevelProvider final : public Component, public IFriendLevelProvider {
public:
    static constexpr std::size_t MAX_CACHE_ENTRIES = 3;
    /// The cache's folder in the data folder.
    static constexpr std::string_view kCacheFolder = "vcache";
    /// The pool is refilled once it holds no more than this.
    static constexpr std::size_t kLowIdentifiers = 2;
    static constexpr double kPoolPeriod = 1;
    /// The wait after the server had no id to give.
    static constexpr double kEmptyPoolPeriod = 10;

    /// The shipped level must outlive it.
    explicit RealFriendLevelProvider(
        const ShippedLevel& shipped,
        FriendLevelProviderTools::KindTest isKnownKind = FriendLevelProviderTools::IsKnownKind)
        : m_Shipped(&shipped), m_IsKnownKind(std::move(isKnownKind)) {}

    /// Never fails: null, with the reasons logged, when neither the cache nor the server gives a valley.
    Task<std::shared_ptr<Level>> GetRandomFriendLevel() override;
    /// Downloads that valley, past the cache. Fails when the request or the valley's record does.
    Task<std::shared_ptr<Level>> GetFriendLevel(UserId user) override;

    /// The ids that the server offers; none, with a warning, when the request fails.
    Task<std::vector<std::string>> LoadRandomIdentifiers();
    /// Starts the download of the next pooled id, which every awaiter of the task shares; with `cache` it is
    /// also listed in the cache before this returns. Throws std::runtime_error when the pool is empty. An id
    /// that cannot be cached is dropped with an error, and then the task is none.
    Task<std::string> CreateDownloadRandomValleyDataTask(bool cache);
    /// The valley's record as the server sends it.
    static Task<std::string> DownloadValleyData(std::string id);
    /// Throws JsonError or std::runtime_error for a record that is no valley. Objects that cannot stand in
    /// it are left out, and the valley opens without them.
    std::shared_ptr<Level> CreateLevelFromJSONData(std::string_view json) const;
    /// Appends, in order, the objects of `defaults` that the manifest marks neither modified nor removed.
    static void AddObjectsFromDefaultLevel(std::vector<LevelObject>& target,
                                           std::span<const LevelObject> defaults, const Manifest& manifest);

    const std::deque<std::string>& Identifiers() const { return m_Identifiers; }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine PoolIdentifiers();
    Routine FillCache();

    const ShippedLevel* m_Shipped;
    FriendLevelProviderTools::KindTest m_IsKnownKind;
    std::optional<FriendValleyCache> m_Cache;
    std::deque<std::string> m_Identifiers;
    Task<> m_PoolLoop;
    Task<> m_FillLoop;
    /// Downloads go on when the loops stop, and end only with the provider.
    TaskGroup m_Downloads;
};

}  // namespace quoffles
