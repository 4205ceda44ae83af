/*
 * Tests the random source for its ranges, its repeatability and the independence of its parts. A
 * fixed seed makes the checks on collected outcomes give the same result on each run. Values
 * depend on the seed alone, ids also on the second constructor argument, and a named stream has
 * its own sequence that leaves its source untouched.
 */
#include "engine/data/random.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace quoffles {
namespace {

using testing::ElementsAre;

std::set<int> Outcomes(int min, int max) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Range(min, max));
    return seen;
}

TEST(Random, IntegerRangesExcludeTheirMaximum) {
    EXPECT_THAT(Outcomes(-1, 2), ElementsAre(-1, 0, 1));
    // With the bounds reversed the second one is still the one excluded, so 3 and 1 give 2 and 3
    // but never 1.
    EXPECT_THAT(Outcomes(3, 1), ElementsAre(2, 3));
    EXPECT_THAT(Outcomes(4, 4), ElementsAre(4));
    // The width of this range, 4294967295, does not fit an int. A hundred distinct results show
    // that it was not cut down.
    EXPECT_EQ(Outcomes(INT_MIN, INT_MAX).size(), 100u);
    EXPECT_THROW(Random(1).Index(0), std::invalid_argument);
}

TEST(Random, FloatsFillTheirRange) {
    Random random(1);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(2.0f, 4.0f));
    // The smallest draw must lie within 2.00 to 2.04 and the largest within 3.96 to 4.00, so both
    // ends are approached.
    EXPECT_NEAR(*seen.begin(), 2.02f, 0.02f);
    EXPECT_NEAR(*seen.rbegin(), 3.98f, 0.02f);
}

TEST(Random, PickingFromNothingCanGiveAnEmptyValueWithoutDrawing) {
    Random random(1);
    EXPECT_EQ(random.PickOrEmpty(std::vector<std::string>()), "");
    // The next value equals the first of a fresh source, which proves that the empty pick used up
    // no draw.
    EXPECT_EQ(random.Value(), Random(1).Value());
    EXPECT_EQ(random.PickOrEmpty(std::vector<std::string>{"only"}), "only");
}

TEST(Random, ShufflesIntoEveryOrder) {
    Random random(1);
    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        random.Shuffle(letters);
        orders.insert(letters);
    }
    // Three letters have 3! = 6 orders, and a hundred shuffles must reach them all.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Random, ASeedRepeatsButASecondLaunchHasItsOwnIds) {
    Random first(5);
    Random relaunched(5, 1);
    const Guid id = first.NewGuid();
    EXPECT_EQ(id, Random(5).NewGuid());
    EXPECT_NE(id, Random(5, 1).NewGuid());
    // first has already made an id and relaunched has not, yet their values agree: ids are not
    // drawn from the sequence of values.
    EXPECT_EQ(first.Value(), relaunched.Value());
    EXPECT_NE(Random(5).Value(), Random(6).Value());
    EXPECT_NE(Random().NewGuid(), Random().NewGuid());
    EXPECT_THAT(id.ToString(), testing::MatchesRegex("[0-9a-f]{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
}

TEST(Random, AStreamRepeatsWithTheSeedAndLeavesItsSourceAlone) {
    Random random(5);
    Random& hits = random.Stream("hits");
    // Asking again for a name returns the same object, so its sequence continues instead of
    // starting over.
    EXPECT_EQ(&random.Stream("hits"), &hits);
    const float drawn = hits.Value();
    // Making the stream and drawing from it has not moved the source, which still gives its first
    // value.
    EXPECT_EQ(random.Value(), Random(5).Value());
    EXPECT_EQ(drawn, Random(5).Stream("hits").Value());
    // Another launch number changes a stream's ids, as checked below, but not its values.
    EXPECT_EQ(drawn, Random(5, 3).Stream("hits").Value());
    for (const float other :
         {Random(6).Stream("hits").Value(), Random(5).Stream("hit").Value(), Random(5).Value()})
        EXPECT_NE(drawn, other);
    EXPECT_NE(Random(5).Stream("hits").NewGuid(), Random(5, 1).Stream("hits").NewGuid());
    EXPECT_NE(Random().Stream("hits").Value(), Random().Stream("hits").Value());
}

// Upper-case digits are accepted and come back in lower case; the dashes must be present and in
// their usual places.
TEST(Guid, ParsesOnlyTheUsualText) {
    EXPECT_EQ(Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF").ToString(),
              "00112233-4455-6677-8899-aabbccddeeff");
    for (const char* bad : {"", "00112233445566778899aabbccddeeff", "0011-2233-4455-6677-8899aabbccddeeff"}) {
        EXPECT_THROW(Guid::Parse(bad), FormatError) << bad;
    }
}

}  // namespace
}  // namespace quoffles
