/*
 * Lets a test describe a scene and its picture in letters: place a camera, put up sprites made of
 * rows, then run a frame and compare the rows read back.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "tests/engine/graphics/pictures.h"
#include "tests/support/engine_test.h"

namespace quoffles {

class DrawingTest : public EngineTest {
protected:
    /// A screen of `size` pixels, and a camera to which world units are those pixels.
    static Camera& Watch(Vec2i size) {
        Service<Screen>().Resize(size);
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        // The camera's size is half the visible height, so a 4 by 2 screen gets size 1 and its
        // centre at (2, 1), which puts world (0, 0) at the lower left corner.
        camera.GetNode().SetPosition(Vec2(size) / 2.0f);
        camera.SetSize(static_cast<float>(size.y) / 2);
        return camera;
    }

    static SpriteDrawable& Put(const Rows& picture, Vec3 position = {}, Node& parent = Root()) {
        Node& node = parent.AddChild("Sprite");
        node.SetPosition(position);
        return node.Add<SpriteDrawable>(SpriteOf(picture));
    }

    static Rows NextFrame() {
        RunFrames();
        return RowsOf(Service<Renderer>().Frame());
    }
};

}  // namespace quoffles
