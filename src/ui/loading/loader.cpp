/*
 * Starts fetching a template, gives it until the end of the frame, and then sets up either that or
 * the default screen beside the component's own node. The done flag lives in a service and not in
 * the component, so a static call can read it.
 */
#include "ui/loading/loader.h"

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "ui/loading/loading_screen.h"

namespace quoffles {
namespace {

struct LoaderState {
    bool isDone = false;
};

}  // namespace

bool Loader::IsDone() {
    return Service<LoaderState>().isDone;
}

Task<NodeTemplate> Loader::Fetch(std::string address) {
    try {
        co_return co_await Service<Assets>().LoadTemplate(address);
    } catch (const AssetError& error) {
        Log::Warning("No loading screen: {}", error.what());
    }
    co_return nullptr;
}

Routine Loader::SetUp() {
    const Task<NodeTemplate> fetch = StartTask(Fetch(m_NameLoaderByEvent));
    co_await EndOfFrame();

    Node& parent = *GetNode().Parent();
    // Fetch turns an AssetError into null, so a failed fetch, one still running and an empty
    // result all end at the default screen.
    if (const NodeTemplate screen = fetch.Succeeded() ? fetch.Result() : nullptr) {
        parent.AddChild(m_NameLoaderByEvent, screen);
    } else if (Node* fallback = parent.Find(LoadingScreen::kLoaderDefault)) {
        fallback->SetActive(true);
    }
    Service<LoaderState>().isDone = true;
}

}  // namespace quoffles
