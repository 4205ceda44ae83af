#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "board/animation/import_level_data.h"
#include "board/ground/valley_land.h"
#include "core/data/board/garbage.h"
#include "core/data/data_registry.h"
#include "core/level/shipped_level.h"
#include "core/values/kinds.h"
#include "engine/runtime/service.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

class ValleyGarbageTest : public EngineTest {
protected:
    /// How far from the water what the hedgehog works on stands, in cells.
    static constexpr int kShore = 3;
};

// No two objects of a new game share a cell (a tile lies under others), and the garbage, boxes and clothes
// strewn round the house stand on open land, off the water and the paths.
TEST_F(ValleyGarbageTest, TheStartingValleysObjectsStandOnFreeLandAndOnCellsOfTheirOwn) {
    const ImportLevelData art;
    const ValleyLand land = ValleyLand::Shipped(ShippedLevel::kValley);
    std::map<std::pair<int, int>, std::string> taken;
    int garbage = 0;
    for (const LevelObject& record : Service<ShippedLevel>().DefaultLevel().Data().objects) {
        const std::string_view kind = record.kind;
        const std::optional<Vec2i> size = art.GetSize(kind);
        ASSERT_TRUE(size) << record.id << " has no art";
        if (Kinds::IsGarbage(kind)) {
            ++garbage;
            EXPECT_NE(DataRegistry::Get<Data::Garbages>().FindItem(kind), nullptr) << record.id;
        }
        if (Kinds::IsTile(kind)) continue;
        const bool strewn = Kinds::IsGarbage(kind) || Kinds::IsGiftBox(kind) || Kinds::IsClothes(kind);
        for (int y = record.pos.y - size->y + 1; y <= record.pos.y; ++y) {
            for (int x = record.pos.x - size->x + 1; x <= record.pos.x; ++x) {
                const auto [other, fresh] = taken.emplace(std::pair(x, y), record.id);
                EXPECT_TRUE(fresh) << record.id << " and " << other->second << " share " << x << " " << y;
                if (!strewn) continue;
                EXPECT_FALSE(land.IsPath(Vec2(x, y) + 0.5f)) << record.id;
                // The hedgehog works from beside it, which must be dry ground.
                for (int dy = -kShore; dy <= kShore; ++dy) {
                    for (int dx = -kShore; dx <= kShore; ++dx)
                        EXPECT_FALSE(land.IsWater(Vec2(x + dx, y + dy) + 0.5f))
                            << record.id << " by the water";
                }
            }
        }
    }
    EXPECT_GE(garbage, 10);
}

}  // namespace
}  // namespace quoffles
