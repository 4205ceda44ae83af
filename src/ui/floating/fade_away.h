#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/values/nkind.h"
#include "engine/assets/assets.h"
#include "engine/base/object_pool.h"
#include "engine/scene/singleton.h"
#include "ui/floating/fade_away_behaviour.h"

namespace quoffles {

/// Where a floating message starts: `{.position = tap}`, `{.parent = dialog}`.
struct FloatFrom {
    /// A node on a canvas, with which the message is drawn and hidden. Else it floats over everything.
    Handle<Node> parent;
    /// In screen pixels. Else the middle of the screen.
    std::optional<Vec2> position;
};

/// Feedback that needs no dialog: a text, or an amount with its picture, that rises and fades. The messages
/// of one frame line up below each other and set off together at its end.
class FadeAway final : public Singleton<FadeAway> {
public:
    enum class FontColor { RED, GREEN };
    enum class FontSize { SMALL = 36, MEDIUM = 48, LARGE = 60, XXL = 90 };

    /// Over every dialog, and under the curtains.
    static constexpr int kSortOrder = 9'000;

    /// Adds the service on a canvas of its own.
    static FadeAway& AddTo(Node& parent);

    /// The text is rich text: pass what a player wrote through EscapeMarkup.
    FadeAwayBehaviour& Message(std::string_view text, FontColor color, FontSize size);
    /// A message with a look of its own. Throws unless the template has a Label.
    FadeAwayBehaviour& FromTemplate(std::string_view text, const NodeTemplate& popUp);

    /// "+5" in green or "-3" in red.
    FadeAwayBehaviour& Resource(std::string_view kind, int count, const FloatFrom& from = {});
    FadeAwayBehaviour& Resource(const NKind& resource, bool negate = false, const FloatFrom& from = {});
    void Resource(std::span<const NKind> resources, bool negate = false, const FloatFrom& from = {});
    void Reward(std::span<const NKind> resources) { Resource(resources); }

private:
    using Pool = ObjectPool<Handle<Node>>;

    void OnAwake() override;
    void LateUpdate() override;

    Node& AddPopUp(const NodeTemplate& popUp);
    void PutAway(const Handle<Node>& popUp) const;
    /// A pop-up that returns to `pool` by itself.
    Node& Borrow(Pool& pool, const NodeTemplate& popUp);
    FadeAwayBehaviour& Schedule(Node& popUp, const FloatFrom& from);
    void MoveBelowOthers(Node& popUp) const;

    std::optional<Pool> m_PoolOfNKinds;
    std::optional<Pool> m_PoolOfMessages;
    std::vector<Handle<FadeAwayBehaviour>> m_FadeAways;  ///< This frame's.
};

}  // namespace quoffles
