/*
 * Checks that equal identifier texts share one stored string, and how identifiers pass through
 * JSON.
 */
#include "core/values/string_id.h"

#include "engine/data/json_form.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using StringIdTest = EngineTest;

TEST_F(StringIdTest, EqualTextsShareOneCopyThatOutlivesTheRun) {
    const StringId house(std::string("bl_") + "house");
    // Compares addresses, not texts, so a second copy of an equal string would fail here.
    EXPECT_EQ(&house.ToString(), &StringId("bl_house").ToString());
    EXPECT_NE(house, StringId("bl_mailbox"));

    Relaunch();
    // The identifier made before the relaunch must still match a new one.
    EXPECT_EQ(house, StringId("bl_house"));
    EXPECT_EQ(house, "bl_house");
}

TEST_F(StringIdTest, IsAJsonStringAndAnyOtherValueIsTheEmptyId) {
    const auto ids = FromJsonText<std::vector<StringId>>(R"(["bl_house", null, 7, {}])");
    EXPECT_EQ(ToJsonText(ids), R"(["bl_house","","",""])");
    EXPECT_TRUE(ids[1].IsEmpty());
}

}  // namespace
}  // namespace quoffles
