#pragma once

namespace quoffles {

class Node;

/// Adds what boot needs from its first step: HalvornAnalytics, which outlives the boot scene.
void AddCoreBootServices(Node& scene);

/// Adds SessionService (disabled), UpdateExecutor, ScreenResolution and the FPS label to a scene that stays
/// loaded until the game restarts. None of them reads the clock or the save before boot enables the sessions.
void AddCoreServices(Node& scene);

}  // namespace quoffles
