#include "engine/base/port.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "features/expansion/expansion_dialogs.h"
#include "objects/hedgehog/hedgehog.h"
#include "play/camera/area_manager.h"
#include "play/pointer/arrow_pointer.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using ArrowPlayTest = BootTest;

ArrowPointer& Arrow() {
    return *dynamic_cast<ArrowPointer*>(Port<HedgehogArrow>::Get().Get());
}

float DistanceToHedgehog() {
    return glm::distance(Vec2(AreaManager::Instance()->PointPosition()),
                         Vec2(Hedgehog::Instance()->GetNode().WorldPosition()));
}

TEST_F(ArrowPlayTest, FarOutOnLockedLandTheArrowLeadsBackAndTheLandSaysWhatOpensIt) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const Vec2 middle{270, 480};

    // Far south of the house, over land that is still shut. The drags begin above the quest bubble.
    for (int i = 0; i < 16; ++i) {
        driver.Drag({270, 300}, {270, 900});
        driver.Wait(0.3);
    }
    driver.Wait(2);
    // The view looks around slowly: that is when the arrow comes.
    driver.Drag(middle, middle + Vec2(30, 40));
    driver.Wait(2.5);
    ASSERT_TRUE(Arrow().Arrow().IsActiveSelf());
    EXPECT_TRUE(Arrow().IsPointing());
    EXPECT_GT(DistanceToHedgehog(), 20);
    Shot("pointing");

    // The land says what opens it.
    driver.TapAt(middle);
    driver.Wait(1.5);
    ASSERT_TRUE(DialogManager::IsDialogOpen<ExpansionLockedDialog>());
    EXPECT_TRUE(driver.Sees("Not open yet"));
    Shot("locked");
    driver.Tap("Soon!");
    driver.Wait(1.5);
    EXPECT_FALSE(DialogManager::IsDialogOpen<ExpansionLockedDialog>());

    // A tap on the arrow glides the view back to him, and the arrow goes.
    driver.Wait(1.5);
    ASSERT_TRUE(Arrow().IsPointing());
    const Node& move = *Arrow().Arrow().Find("Move");
    driver.TapAt(WidgetToScreen(move).Apply(move.Require<Box>().LocalRect().Center()));
    driver.Wait(6);
    EXPECT_LT(DistanceToHedgehog(), 1);
    EXPECT_FALSE(Arrow().Arrow().IsActiveSelf());
    Shot("back");
}

}  // namespace
}  // namespace quoffles
