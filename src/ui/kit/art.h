#pragma once

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/text/text_style.h"
#include "ui/kit/theme.h"

// The kit's own pictures, drawn by the scripts in art/ui.

namespace quoffles::ui {

/// Throws AssetError for a name that the kit's art does not have.
SpritePtr KitSprite(std::string_view name);

/// "green", "gold", …: the part of a sprite's name that says its hue.
std::string_view HueName(Hue hue);
/// `base` + "_" + the hue's name, such as "button_green".
SpritePtr HueSprite(std::string_view base, Hue hue);

/// The lettering of a caption on something of that hue.
const TextLook& CaptionLook(Hue hue);

}  // namespace quoffles::ui
