#pragma once

#include "engine/text/text_input.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

/// Bind these two to a Toggle. A switch acts at once; a checkbox marks something for a button to act on.
Element Switch();
Element Checkbox();

/// As wide as it may be. Bind it to a Slider.
Element SliderBar();

/// As wide as it may be. Bind it to a TextInput.
Element TextField();

}  // namespace quoffles::ui
