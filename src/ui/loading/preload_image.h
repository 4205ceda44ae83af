#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Sees to it that the content needed before play is on the device, downloading from the ContentSource what
/// is not. It starts by itself, and never retries by itself.
class PreloadImage final : public Component {
public:
    static constexpr std::array kLabels{"SFX", "Preload"};
    /// The content that is fetched later, during play.
    static constexpr std::array ExtLabels{"lowRes", "Icon", "Music", "Image"};

    /// The last preload has succeeded. It keeps its value across a restart of the game.
    static bool IsReady();
    bool IsLoadError() const { return m_IsLoadError; }

    /// Starts afresh. With `restart`, all that was ever downloaded is thrown away first.
    void Preload(bool restart);

    // For the network indicator. A download that has begun either ends or fails.
    Signal<> evDownloadBegan;
    Signal<> evDownloadEnded;
    Signal<> evDownloadFailed;

private:
    void Start() override { Preload(false); }

    Routine Run();
    Routine LoadLocal();
    Routine Download(std::string label, std::int64_t size);
    void Fail(const std::string& label, const std::string& message);

    bool m_IsLoadError = false;
};

}  // namespace quoffles
