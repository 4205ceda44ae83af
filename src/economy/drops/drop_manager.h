#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/data/rewards/drops.h"
#include "engine/base/geometry.h"
#include "engine/base/object_pool.h"
#include "engine/scene/singleton.h"

namespace quoffles {

class DropIcon;

namespace Data {
struct GameEvents;
}

/// What an action on one object may yield.
struct PlayerDrop {
    const Data::DropItem* drop = nullptr;  ///< Null when the table has no row for it.
    std::string source;                    ///< The kind acted on.
};

/// Where icons appear, in screen pixels. A node and a point both convert to it.
struct DropOrigin {
    /// A widget's icons start 150 of its units above it; a world object's 1.5 units above it, as the main
    /// camera shows that.
    DropOrigin(const Node& source);
    DropOrigin(Vec2 screenPoint) : point(screenPoint) {}

    Vec2 point;
};

/// Rolls and credits what actions drop, and flies an icon of each drop to the HUD. The player has the goods
/// from the moment the icon is made.
class DropManager final : public Singleton<DropManager> {
public:
    /// Seconds between the icons of one throw.
    static constexpr float kIconInterval = 0.15f;
    /// Above the board and the HUD, below the dialogs.
    static constexpr int kSortOrder = 50;
    /// Icons made when the manager wakes.
    static constexpr int kPooledIcons = 15;
    /// Rare items whose drop also says their name.
    static const std::set<std::string, std::less<>> kDropWithSound;

    /// Icons fly on `canvas` unless a call names another.
    DropManager(Node& canvas, const Data::Drops& drops, const Data::GameEvents& events);

    /// Without a row, `drop` is null.
    PlayerDrop GetDropItem(std::string_view action, std::string_view kind) const;

    /// Throws the row's drops and then the extra one. Without a row nothing is rolled, shown or credited.
    void CreateDropIcons(const PlayerDrop& drop, const DropOrigin& origin);
    void CreateDropIcons(std::string_view action, std::string_view kind, const DropOrigin& origin);
    /// Throws the extra drop alone. False when there was none.
    bool CreateSpecialDropIcons(std::string_view action, std::string_view kind, const DropOrigin& origin,
                                float delay);

    /// Only for show: it credits nothing.
    DropIcon& CreateDropIcon(std::string_view kind, const DropOrigin& origin, float delay = 0,
                             Node* canvas = nullptr);

    bool IsEventCurrency(std::string_view kind) const { return m_EventCurrencies.contains(kind); }
    /// The icons that the pool has made, resting or in flight.
    int MadeCount() const { return m_Made; }

private:
    void OnAwake() override;
    void OnDestroy() override;

    DropIcon& MakeIcon();
    void PutAway(const Handle<DropIcon>& icon) const;

    Handle<Node> m_Canvas;
    const Data::Drops& m_Drops;
    const Data::GameEvents& m_GameEventsData;
    std::set<std::string, std::less<>> m_EventCurrencies;
    std::optional<ObjectPool<Handle<DropIcon>>> m_Pool;
    int m_Made = 0;
};

}  // namespace quoffles
