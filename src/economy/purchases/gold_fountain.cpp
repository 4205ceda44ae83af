/*
 * Launches a burst of drop icons from the centre of the screen, giving each one a longer delay
 * than the one before.
 */
#include "economy/purchases/gold_fountain.h"

#include "economy/drops/drop_manager.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

constexpr int kIcons = 15;
constexpr float kInterval = 0.1f;

}  // namespace

void ShowFountainOf(std::string_view kind) {
    const auto& drops = DropManager::Instance();
    if (!drops) return;
    const Vec2i size = Service<Screen>().Size();
    const Vec2 centre = Vec2(size) / 2.0f;
    // Delays run from 0 for the first icon to 14 * 0.1 = 1.4 seconds for the last.
    for (int i = 0; i < kIcons; ++i)
        drops->CreateDropIcon(kind, DropOrigin(centre), kInterval * static_cast<float>(i));
}

}  // namespace quoffles
