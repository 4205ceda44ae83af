/*
 * Follows numbered objects through a pool by recording each one that is laid to rest or disposed
 * of.
 */
#include "engine/base/object_pool.h"

#include <gmock/gmock.h>

namespace quoffles {
namespace {

using testing::ElementsAre;

TEST(ObjectPool, ReusesRestingObjectsAndDisposesOfEachOnce) {
    int made = 0;
    std::vector<int> rested;
    std::vector<int> disposed;
    {
        ObjectPool<int> pool(
            1, [&] { return ++made; }, [&](int id) { rested.push_back(id); },
            [&](int id) { disposed.push_back(id); });
        EXPECT_THAT(rested, ElementsAre(1));

        // This handle is dropped without being returned, so object 1 stays out and the next
        // request has to make 2.
        EXPECT_EQ(pool.GetObject().Value(), 1);
        const auto second = pool.GetObject();
        EXPECT_EQ(second.Value(), 2);
        EXPECT_THAT(rested, ElementsAre(1));

        second.ReturnToPool();
        // A second return is ignored; otherwise 2 would rest twice and could be handed out twice.
        second.ReturnToPool();
        EXPECT_THAT(rested, ElementsAre(1, 2));
        pool.Dispose();
    }
    // Dispose also covers object 1, which never came back, and the pool's destructor must not
    // repeat it.
    EXPECT_THAT(disposed, ElementsAre(2, 1));
}

TEST(ObjectPool, NeedsOnlyACreatorAndMayGoBeforeItsObjects) {
    EXPECT_THROW(ObjectPool<int>(0, nullptr, nullptr), std::invalid_argument);

    auto pool = std::make_unique<ObjectPool<int>>(0, [] { return 7; }, nullptr);
    pool->GetObject().ReturnToPool();
    const auto object = pool->GetObject();
    // The handle outlives its pool, so returning it must do no harm and its value stays readable.
    pool.reset();
    object.ReturnToPool();
    EXPECT_EQ(object.Value(), 7);
}

}  // namespace
}  // namespace quoffles
