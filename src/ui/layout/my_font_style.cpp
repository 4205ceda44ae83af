/*
 * Builds the pop-up for a tool's effect: a box that fits its content, with a width limit of 960
 * units, and a label that starts empty.
 */
#include "ui/layout/my_font_style.h"

#include "engine/text/label.h"
#include "engine/widgets/box.h"

namespace quoffles {
namespace {

constexpr TextLook kToolEffectLook{Color::Hex(0xfffbe0), Color::Hex(0xffb21f), Color::Hex(0x6b3a00), 0.12f};
constexpr float kToolEffectSize = 60;
constexpr float kWidestToolEffect = 960;

}  // namespace

void MyFontStyle::BuildGradientToolEffect(Node& popUp) {
    popUp.Add<Box>().SetHint(kHorizontal, {.limit = kWidestToolEffect}).FitContent();
    popUp.Add<Label>("", TextFormat{.size = kToolEffectSize, .bold = true}, kToolEffectLook);
}

}  // namespace quoffles
