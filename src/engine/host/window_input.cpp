/*
 * Turns SDL events into calls on Input and keeps no state of its own. FeedInput picks the case by
 * event type and converts positions to screen pixels with y counted upwards, whereas SDL counts it
 * downwards. Mouse positions arrive in window units and finger positions as fractions of the
 * window, so each has its own conversion. Keys and mouse buttons go through the two tables, and
 * one without an entry is dropped.
 */
#include "engine/host/window_input.h"

#include <utility>

#include <SDL.h>

#include "engine/input/input.h"

namespace quoffles {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_v, Key::V},
};

constexpr std::pair<Uint8, MouseButton> kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

/// On a layout without Latin letters, shortcuts go by where the key lies.
SDL_Keycode LatinCode(const SDL_Keysym& key) {
    // On a Cyrillic layout the V key has a code far above SDLK_DELETE, so its place counts: SDLK_a
    // + 21 gives SDLK_v. A layout that yields a Latin letter keeps its own code, as do keys
    // outside the letter block.
    const bool isLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return isLetter && key.sym > SDLK_DELETE ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        if (code != LatinCode(event.keysym)) continue;
        input.FeedKey(
            {.key = key, .control = (event.keysym.mod & KMOD_CTRL) != 0, .repeat = event.repeat != 0});
    }
}

void FeedFinger(Input& input, const SDL_TouchFingerEvent& event, Vec2i pixels) {
    // A touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Fractions from the top left: (0.25, 0.25) in 800 by 600 pixels becomes (200, 450).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(pixels);
    if (event.type == SDL_FINGERDOWN) input.FeedTouchDown(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) input.FeedTouchMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) input.FeedTouchUp(event.fingerId, position);
}

}  // namespace

void FeedInput(Input& input, const SDL_Event& event, Vec2i units, Vec2i pixels) {
    // Aims at the middle of a unit. With 800 by 600 units and 1600 by 1200 pixels, (0, 0) becomes
    // (0.5, 599.5) and then (1, 1199). The lower bound of 1 avoids dividing by zero for an empty
    // window.
    const auto toScreen = [&](int x, int y) {
        return (Vec2(x, units.y - 1 - y) + 0.5f) * Vec2(pixels) / Vec2(glm::max(units, 1));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.FeedMouseMove(toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            for (const auto& [code, button] : kButtons) {
                if (code != event.button.button) continue;
                input.FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                      toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            input.FeedWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(input, event.tfinger, pixels);
            break;
        case SDL_KEYDOWN:
            FeedKey(input, event.key);
            break;
        case SDL_TEXTINPUT:
            input.FeedText(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace quoffles
