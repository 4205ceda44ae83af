/*
 * Turns hues into sprite names and caption looks, and fetches the sprites by name from the Assets
 * service.
 */
#include "ui/kit/art.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"

namespace quoffles::ui {

SpritePtr KitSprite(std::string_view name) {
    return Service<Assets>().GetSprite(name);
}

std::string_view HueName(Hue hue) {
    switch (hue) {
        case Hue::Green:
            return "green";
        case Hue::Gold:
            return "gold";
        case Hue::Red:
            return "red";
        case Hue::Blue:
            return "blue";
        case Hue::Cream:
            // Cream shares the return after the switch, which also answers a value outside the
            // enum.
            break;
    }
    return "cream";
}

SpritePtr HueSprite(std::string_view base, Hue hue) {
    return KitSprite(std::string(base) + "_" + std::string(HueName(hue)));
}

const TextLook& CaptionLook(Hue hue) {
    return hue == Hue::Cream ? kInkLook : kLightLook;
}

}  // namespace quoffles::ui
