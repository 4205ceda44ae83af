/*
 * Animates one dropped picture frame by frame. Execute resets the state, then Update counts down
 * the delay and runs Bounce, Fly and Fade in turn, switched by the drop and hide flags. Callers
 * set the position, target and delay before Execute.
 */
#include "economy/drops/drop_icon.h"

#include <cmath>
#include <numbers>

#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {

void DropIcon::Wake() {
    delay = Service<Random>().Range(0.2f, 0.75f);
    xbias = 1;
}

void DropIcon::Start() {
    if (executeOnStart) Execute();
}

void DropIcon::Execute() {
    drop = true;
    hide = false;
    executing = true;
    visible = false;
    angle = 0;
    level = Service<Random>().Range(1.8f, 2.5f);
    // Taken from the node's current place, so the icon must be positioned first.
    initialPosition = ScreenPosition();
    GetNode().SetScale({1, 1});
    GetNode().Require<WidgetGroup>().SetOpacity(1);
    ShowPicture(false);
}

Vec2 DropIcon::ScreenPosition() const {
    const Node* parent = GetNode().Parent();
    const Vec2 local(GetNode().Position());
    return parent ? WidgetToScreen(*parent).Apply(local) : local;
}

void DropIcon::SetScreenPosition(Vec2 point) {
    const Node* parent = GetNode().Parent();
    GetNode().SetPosition(parent ? WidgetToScreen(*parent).Inverse().Apply(point) : point);
}

void DropIcon::Update() {
    if (!executing) return;
    const float step = Time::Delta();
    if (!visible) {
        ShowPicture(false);
        // With a delay of 0.1 and frames of 0.04 seconds, two frames wait and the third shows the
        // icon and starts the bounce.
        if (step <= delay) {
            delay -= step;
            return;
        }
        visible = true;
        ShowPicture(true);
    }
    if (hide) {
        Fade(step);
    } else if (drop) {
        Bounce(step);
    } else {
        Fly(step);
    }
}

void DropIcon::Fade(float step) {
    WidgetGroup& group = GetNode().Require<WidgetGroup>();
    const float amount = kFadeRate * step;
    const float alpha = group.Opacity();
    if (alpha > amount) {
        group.SetOpacity(alpha - amount);
        const Vec2 scale(GetNode().Scale());
        GetNode().SetScale(scale + Vec2(amount, amount));
        return;
    }
    // Cleared before onHide, so that a callback that executes the icon again is not undone.
    executing = false;
    // The pool may take the icon back here, and move or deactivate it.
    if (onHide) onHide(*this);
    if (destroyOnHide) GetNode().Destroy();
}

void DropIcon::Bounce(float step) {
    const float s = std::sin(angle);
    Vec2 point = ScreenPosition();
    point.x -= step * xbias * kBounceWidth;
    point.y = initialPosition.y + std::abs(s) * level * kBounceHeight;
    SetScreenPosition(point);
    angle += 2 * std::numbers::pi_v<float> * step;
    // The sine turns negative after half a second, by when the icon has drifted about 50 pixels
    // left and peaked at level times 100.
    if (s < 0) {
        drop = false;
        delay = 0;
    }
}

void DropIcon::Fly(float step) {
    const Vec2 point = ScreenPosition();
    const Vec2 way = targetPosition - point;
    const float distance = glm::length(way);
    const float reach = kFlightSpeed * step;
    // Clamping prevents overshoot, and also a division by zero when the icon is already on its
    // target. A frame of 0.02 seconds covers 50 pixels.
    const Vec2 next = distance <= reach ? targetPosition : point + way * (reach / distance);
    SetScreenPosition(next);
    if (glm::length(targetPosition - next) < kArrival) {
        SetScreenPosition(targetPosition);
        hide = true;
    }
}

void DropIcon::ShowPicture(bool shown) const {
    // Hides the picture's node, not the icon's own, which has to keep updating.
    if (image) image->GetNode().SetActive(shown);
}

}  // namespace quoffles
