#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/rewards/drops.h"
#include "engine/base/geometry.h"
#include "engine/base/object_pool.h"
#include "engine/scene/singleton.h"

namespace quoffles {

class DropIcon;

/// What an action on one object may yield.
struct PlayerDrop {
    const Data::DropItem* drop = nullptr;  ///< Null when the table has no row for it.
    std::string source;                    ///< The kind acted on.
};

/// Where icons appear. A node and a point both convert to it.
struct DropOrigin {
    /// A little above a widget, or above an object in the world.
    DropOrigin(const Node& source);
    DropOrigin(Vec2 screenPoint) : point(screenPoint) {}

    Vec2 point;      ///< In screen pixels.
    float lift = 0;  ///< Upward from there, in the units of the icon's canvas.
};

/// Rolls and credits what actions drop, and flies an icon of each drop to the HUD. The player has the goods
/// from the moment the icon is made.
class DropManager final : public Singleton<DropManager> {
public:
    /// Seconds between the icons of one throw.
    static constexpr float kIconInterval = 0.15f;

    /// Icons fly on `canvas` unless a call names another.
    explicit DropManager(Node& canvas);

    static PlayerDrop GetDropItem(std::string_view action, std::string_view kind);

    /// Throws the row's drops and then the extra one. Without a row it does nothing.
    void CreateDropIcons(const PlayerDrop& drop, const DropOrigin& origin);
    void CreateDropIcons(std::string_view action, std::string_view kind, const DropOrigin& origin);
    /// Throws the extra drop alone. False when there was none.
    bool CreateSpecialDropIcons(std::string_view action, std::string_view kind, const DropOrigin& origin,
                                float delay);

    /// Only for show: it credits nothing.
    DropIcon& CreateDropIcon(std::string_view kind, const DropOrigin& origin, float delay = 0,
                             Node* canvas = nullptr);

private:
    void OnAwake() override;
    void OnDestroy() override;

    Handle<Node> m_Canvas;
    std::optional<ObjectPool<Handle<DropIcon>>> m_Pool;
};

}  // namespace quoffles
