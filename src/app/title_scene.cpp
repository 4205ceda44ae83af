/*
 * Builds a small screen from a camera, a column with the game's name, and a button whose click
 * swaps the sky between two colours. The camera's clear colour is the only record of whether it is
 * day, so the click handler reads it back.
 */
#include "app/title_scene.h"

#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"

namespace quoffles {
namespace {

constexpr Color kDay = Color::Hex(0x7fdcf0);
constexpr Color kNight = Color::Hex(0x1d2b55);
constexpr Color kInk = Color::Hex(0x4a2f1b);
constexpr TextLook kTitleLook{Color::Hex(0xffe66b), Color::Hex(0xf2a31b), kInk, 0.06f};
constexpr TextLook kCaptionLook{.outline = kInk, .outlineWidth = 0.1f};

}  // namespace

void BuildTitleScene(Node& root) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    camera.SetClearColor(kDay);

    Node& canvas = AddWidget<ScreenCanvas>(root, "Title").GetNode();
    canvas.Add<ColumnLayout>(80);
    AddWidget<Label>(canvas, "Name", "Quoffles", TextFormat{.size = 190, .bold = true}, kTitleLook);

    // The sliced mode stretches the middle of the picture and keeps its corners, so the face can
    // fill 600 by 150 undistorted.
    const SpritePtr face = Service<Assets>().GetSprite("button_green");
    Node& button = AddWidget<Image>(canvas, "Daylight", face, ImageMode::Sliced).GetNode();
    button.Require<Box>().SetSize({600, 150});
    Label& caption =
        AddWidget<Label>(button, "Caption", "Good night", TextFormat{.size = 60, .bold = true}, kCaptionLook);
    caption.GetBox().Stretch();

    // The handler keeps references, so camera and caption must live as long as this connection.
    button.Add<Button>().evClicked.Connect(root, [&camera, &caption] {
        const bool wasDay = camera.ClearColor() == kDay;
        camera.SetClearColor(wasDay ? kNight : kDay);
        caption.SetText(wasDay ? "Good morning" : "Good night");
    });
}

}  // namespace quoffles
