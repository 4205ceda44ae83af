#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quoffles {

/// Shows the loading screen of the timed event that is on, below its own node and in place of the default
/// screen beside it. It chooses once, in its first frame, and by the device's time: the game clock may not
/// be set yet. Once a screen has failed to load, the default serves for the rest of the run.
class LoaderByEvent final : public Component {
public:
    struct LoaderData {
        int id = 0;        ///< The event's; 0 stands for none.
        std::string logo;  ///< The address of a template. See LoadingScreen::AddStatus.
    };

    explicit LoaderByEvent(std::vector<LoaderData> loaderDatas) : m_LoaderDatas(std::move(loaderDatas)) {}

    /// Stretches `logo` over its parent.
    static void ShowLogo(Node& logo);

private:
    void Wake() override;
    void Start() override { LoadLogo(); }

    void LoadLogo();
    Routine LoadLogo(std::string address);
    void ShowDefault(bool shown) const;
    void HandOverToDirector(const Node& logo) const;

    std::vector<LoaderData> m_LoaderDatas;
    Handle<Node> m_DefaultPreloader;
};

}  // namespace quoffles
