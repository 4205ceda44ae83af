#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Keeps the long side of the main camera's view the same length whichever way the screen is turned:
/// twice the size that the camera had when this first updated, or `orthographicSize` without a camera then.
class FixOrthographicSize final : public Component {
public:
    explicit FixOrthographicSize(float orthographicSize = 8) : m_OrthographicSize(orthographicSize) {}

    /// Fits the main camera now.
    void Apply();

    /// After each fitting, for what is placed by the camera's view.
    Signal<> evApplied;

private:
    void Start() override;

    float m_OrthographicSize;
};

}  // namespace quoffles
