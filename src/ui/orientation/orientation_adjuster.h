#pragma once

#include <functional>

#include "engine/widgets/widget.h"

namespace quoffles {

class OrientationObserver;

/// The base of widgets that suit something to the screen: when they are enabled, and at each change while
/// they are. One that is enabled ahead of the OrientationService waits a frame for it.
class AbstractByOrientationAdjuster : public Widget {
public:
    void Refresh();

protected:
    virtual void RefreshInternal(const OrientationObserver& screen) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SubscribeLate();
    void Subscribe();

    Connection m_Subscription;
    Routine m_LateSubscription;
};

/// An adjuster made from a function.
class OrientationAdjuster final : public AbstractByOrientationAdjuster {
public:
    using Adjust = std::function<void(const OrientationObserver& screen)>;

    explicit OrientationAdjuster(Adjust adjust) : m_Adjust(std::move(adjust)) {}

private:
    void RefreshInternal(const OrientationObserver& screen) override { m_Adjust(screen); }

    Adjust m_Adjust;
};

/// Scales the ScreenCanvas of its node as the screen's canvas data say.
class OrientationCanvasAdjuster final : public AbstractByOrientationAdjuster {
    void RefreshInternal(const OrientationObserver& screen) override;
};

/// A new screen canvas with that adjuster: the root of anything made with the kit.
Node& AddInterfaceCanvas(Node& parent, std::string name, int sortOrder = 0);

}  // namespace quoffles
