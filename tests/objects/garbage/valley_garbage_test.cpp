#include <map>
#include <utility>
#include <vector>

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
    // Where the hedgehog stands to work at each, by the path finder's rule: the cell before its middle,
    // or for a single cell, the first one beside it that his search for a free cell tries.
    std::vector<std::pair<std::pair<int, int>, std::string>> stands;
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
        if (strewn) {
            const Cell before(record.pos.x - size->x / 2, record.pos.y + size->y / 2);
            const bool inside = size->x > 0 && size->y > 0 && before.y <= record.pos.y;
            stands.push_back({{before.x, inside ? before.y + 1 : before.y}, record.id});
        }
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
    // Another object there would send him farther off, to work across it.
    for (const auto& [cell, id] : stands) {
        if (const auto other = taken.find(cell); other != taken.end())
            ADD_FAILURE() << id << " is worked at from " << cell.first << " " << cell.second << ", where "
                          << other->second << " stands";
    }
}

}  // namespace
}  // namespace quoffles
