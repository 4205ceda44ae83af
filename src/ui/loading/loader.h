#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Sets up the boot scene's loading screen beside its own node: the template at an address if that is there
/// by the end of the first frame, else the default screen.
class Loader final : public Component {
public:
    explicit Loader(std::string nameLoaderByEvent) : m_NameLoaderByEvent(std::move(nameLoaderByEvent)) {}

    /// A loading screen has been set up. It stays true across a restart of the game.
    static bool IsDone();

    /// The template at `address`, or, with a warning, none. No loading screen is worth a failed start.
    static Task<NodeTemplate> Fetch(std::string address);

private:
    void Start() override { StartRoutine(SetUp()); }
    Routine SetUp();

    std::string m_NameLoaderByEvent;
};

}  // namespace quoffles
