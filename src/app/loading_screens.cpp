#include "app/loading_screens.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/widgets/box.h"
#include "ui/loading/loader_by_event.h"

namespace quoffles {

// An event's screen joins with a template of its own, and its id and that address in the list.
void RegisterLoadingScreens() {
    const std::vector<LoaderByEvent::LoaderData> screens{{.id = 0}};
    Service<Assets>().RegisterTemplate(kLoaderByEvent, [screens](Node& node) {
        node.Add<Box>().Stretch();
        node.Add<LoaderByEvent>(screens);
    });
}

}  // namespace quoffles
