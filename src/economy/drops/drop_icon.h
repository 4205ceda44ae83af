#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace quoffles {

class Image;
class WidgetGroup;

/// One picture thrown out of an object: it waits, bounces once, flies to its counter and fades there.
/// Positions are screen pixels; the node lies on a screen canvas.
class DropIcon final : public Component {
public:
    static constexpr float kFlightSpeed = 2500;  ///< Pixels a second.
    static constexpr float kBounceWidth = 100;   ///< Pixels a second of sideways drift while bouncing.
    static constexpr float kBounceHeight = 100;  ///< Pixels at a level of 1.
    static constexpr float kArrival = 5;         ///< Pixels from the target at which it lands.
    static constexpr float kFadeRate = 3;        ///< Opacity a second, and growth of scale.

    float angle = 0;  ///< Radians of the bounce.
    float level = 0;  ///< Height of the bounce.
    float delay = 0;  ///< Seconds before it shows.
    float xbias = 1;  ///< Of the sideways drift.
    bool drop = false;
    bool hide = false;
    bool executing = false;
    bool visible = false;
    Handle<Image> image;  ///< The picture, on a child node.
    Vec2 initialPosition{};
    Vec2 targetPosition{};
    bool executeOnStart = false;
    bool destroyOnHide = false;
    std::function<void(DropIcon&)> onHide;

    /// Starts the flight from where the icon stands.
    void Execute();

    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 point);

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void Fade(float step);
    void Bounce(float step);
    void Fly(float step);
    void ShowPicture(bool shown) const;
};

}  // namespace quoffles
