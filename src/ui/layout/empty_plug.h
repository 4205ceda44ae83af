#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Takes the clicks on its area and does nothing with them, so that they reach nothing behind or above it.
class EmptyPlug final : public Component, public ClickHandler, public SilentSurface {
public:
    void OnClick(const PointerEvent& /*event*/) override {}
    bool SoundsOnClick() const override { return false; }
};

/// Marks an image whose area catches the pointer. It does nothing.
class ImageRaycastAreaInspector final : public Component {};

}  // namespace quoffles
