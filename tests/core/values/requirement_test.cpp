/*
 * Checks how requirements are read from text, written back, tested and described. To test one, the
 * code asks for facts through ports; Valley provides five of them with fixed answers, and
 * FakeEvent stands for a running event. The conditions are chosen to lie just at those answers or
 * just past them, and are then asked again with no provider left.
 */
#include "core/values/requirement.h"

#include "core/values/requirement_ports.h"
#include "tests/support/fake_event.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using Type = Requirement::Type;
using RequirementTest = SdkTest;

// Provides itself for its five ports when built, so its answers count only while it lives. A test
// can thus ask the same conditions with and without it by closing a block.
struct Valley : Object, PlayerFacts, BoardFacts, ResearchFacts, QuestFacts, TailorFacts {
    Valley() {
        Port<PlayerFacts>::Provide(*this);
        Port<BoardFacts>::Provide(*this);
        Port<ResearchFacts>::Provide(*this);
        Port<QuestFacts>::Provide(*this);
        Port<TailorFacts>::Provide(*this);
    }

    int PlayerLevel() const override { return 5; }
    int PlayerComfort() const override { return 30; }
    // The comparison serves as a count: 1 for ra_coal and 0 for other kinds.
    int CountInStorage(std::string_view kind) const override { return kind == "ra_coal"; }
    std::optional<int> FinishedBuildingLevel(std::string_view kind) const override {
        // No value means that no building of the kind is finished, which is not the same as one at
        // level 0.
        return kind == "bl_oven" ? std::optional(2) : std::nullopt;
    }
    bool IsAreaUnlocked(int areaId) const override { return areaId == 3; }
    bool IsItemStudied(std::string_view research) const override { return research == "jam"; }
    bool IsQuestComplete(std::string_view quest) const override { return quest == "hello"; }
    int TailorChestLevel() const override { return 4; }
};

TEST_F(RequirementTest, ReadsAndWritesItsForms) {
    // Case does not matter, a word after the value is ignored, and empty parts and the lone
    // unknown word are dropped. "soon" needs no value and gets "0".
    const auto list = Requirements::Parse(" LEVEL 5 x;; soon; lonely ;building bl_oven:2; rareitem ra_coal");
    EXPECT_THAT(
        std::vector(list.begin(), list.end()),
        ElementsAre(Requirement(Type::Level, "5"), Requirement(Type::Soon, "0"),
                    Requirement(Type::Building, "bl_oven:2"), Requirement(Type::RareItem, "ra_coal")));
    EXPECT_EQ(Requirements::Parse(list.ToString()), list);
    EXPECT_EQ(FromJsonText<Requirements>(ToJsonText(list), JsonMode::Strict), list);
    EXPECT_EQ(ToJsonText(list[3]), R"({"value":"ra_coal","type":"RareItem"})");

    EXPECT_EQ(Requirements::Parse("level 1|vip 2", "|").Count(), 2);
    EXPECT_THROW(Requirements::Parse(" ")[0], std::out_of_range);
    // The event level is read as event_level further down, but the joined spelling, which works
    // for rareitem and fruittree, is refused and fails the whole text.
    EXPECT_THAT([] { Requirements::Parse("fruittree a; EventLevel 2"); },
                ThrowsMessage<std::invalid_argument>("Invalid requirement type 'EventLevel'"));
    EXPECT_STREQ(UnfulfilledRequirementException({Type::Decor, "30"}).what(),
                 "Unfulfilled requirement Decor(30)");
}

TEST_F(RequirementTest, ATableCannotLoseAConditionToASlip) {
    // Parse alone drops a lone unknown word and ignores what follows a value, so "level 5 quest a"
    // would lose its quest. Read as strict JSON, such texts throw instead.
    for (const char* text : {"level5", "level 5 quest a", "level five", "building bl_oven:x", "levle 5"}) {
        EXPECT_THROW(FromJson<Requirements>(text, JsonMode::Strict), JsonError) << text;
    }
}

TEST_F(RequirementTest, AsksThePortsAndIsUnmetWithoutThem) {
    // The figures equal what Valley and the event answer, or ask for less: bl_oven with no level,
    // or with 0, is met by the finished level 2.
    const auto met = Requirements::Parse(
        "level 5; rare_item ra_coal; building bl_oven; building bl_oven:0; building bl_oven:2; decor 30;"
        "science jam; expansion 3; chest_level 4; event_level 1; quest hello");
    // Figures are one step past the answers, such as level 6 against 5. The vip, flowerbed,
    // fruit_tree and soon conditions are unmet even with every port here provided.
    const auto unmet = Requirements::Parse(
        "level 6; rare_item ra_iron; building bl_mill; building bl_oven:3; decor 31; science hello; "
        "expansion 2;"
        "chest_level 5; event_level 2; quest jam; vip 0; flowerbed ra_coal; fruit_tree ra_coal; soon");
    {
        Valley valley;
        FakeEvent event(1);
        std::vector<Requirement> failed;
        EXPECT_FALSE(Requirement::TestRequirements(unmet, failed));
        EXPECT_EQ(Requirements(failed).ToString(), unmet.ToString());
        // The vector still holds the failures of the call above; it must be replaced, not added
        // to, to end up empty.
        EXPECT_TRUE(Requirement::TestRequirements(met, failed));
        EXPECT_EQ(Requirements(failed).ToString(), "");
        // A level without a value is met, whereas an event level without one throws, as the end of
        // this test shows.
        EXPECT_TRUE(Requirement::TestRequirement({Type::Level, ""}));
        EXPECT_TRUE(met.AreMet());
        EXPECT_FALSE(Requirements::Parse("level 5; level 6").AreMet());
    }
    // Valley and the event are gone by now, so the list that was met before comes back whole as
    // failed.
    EXPECT_EQ(Requirements(Requirement::TestRequirements(met)), met);
    EXPECT_THROW(Requirement::TestRequirement({Type::EventLevel, ""}), FormatError);
}

TEST_F(RequirementTest, DescribesWhatIsNeeded) {
    // Titles are looked up under the name and number joined: "building bl_test:2" finds bl_test2
    // and "expansion 99" finds expansion99.
    m_Shipped.Put("content/lang/en/test.json", R"({"bl_test2": "Big oven", "expansion99": "Moor"})");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"level 5", "Opens at level 5\u00a0"}, {"decor 30", "Needs 30\u00a0comfort points"},
        {"rare_item ra_coal", "Needed: Coal"}, {"building bl_test:2", "Build first: Big oven"},
        {"expansion 99", "Open first: Moor"},  {"soon", "Coming soon"},
    };
    for (const auto& [text, description] : cases)
        EXPECT_EQ(Requirements::Parse(text)[0].GetDesc(), description);
    EXPECT_THAT([] { Requirement(Type::Quest, "hello").GetDesc(); },
                ThrowsMessage<std::logic_error>("Lang label is not defined"));
}

}  // namespace
}  // namespace quoffles
