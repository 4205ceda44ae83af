/*
 * Tests how one Members function per type serves both reading and writing of JSON. Sale gathers
 * the supported kinds of member, among them a base type, named and plain enums, containers, owned
 * pointers and raw Json. Strict mode refuses unknown, repeated and wrongly typed members, while
 * lenient mode converts or skips much of that; errors in either mode start with the path to the
 * bad value. Sparse covers members that are left out, replaced by null or computed, and Prize a
 * type that brings its own reading function.
 */
#include "engine/data/json_members.h"

#include <cfloat>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/text.h"

namespace quoffles {
namespace {

// The gap at 2 lets the error cases use a number that lies between the valid values yet names
// none.
enum class Season { Spring = 1, Fall = 3 };

// Giving an enum this overload makes it appear as text in JSON. Phase has none and is therefore
// written as a number.
constexpr auto EnumNames(Season) {
    return std::to_array<EnumName<Season>>({{Season::Spring, "spring"}, {Season::Fall, "fall"}});
}

// The underlying byte sets the accepted range, so 256 is refused with "from 0 to 255".
enum class Phase : std::uint8_t { Idle, Running };

struct Coins {
    int count = 0;

    // "3c" gives 3. For "3x" the exception's own text, "no price", ends up behind the path in the
    // reported error.
    static Coins Parse(std::string_view text) {
        if (!text.ends_with('c')) throw std::invalid_argument("no price");
        return {ParseNumber<int>(text.substr(0, text.size() - 1)).value()};
    }
    std::string ToString() const { return std::to_string(count) + "c"; }
};

struct Offer {
    std::string kind;
    Coins price;

    void Members(JsonMembers& m) {
        m.Required("kind", kind);
        m("price", price);
    }
};

struct Sale : Offer {
    int count = 7;
    bool shown = false;
    float share = 0;
    Season season = Season::Spring;
    Phase phase = Phase::Idle;
    std::optional<std::int64_t> end;
    std::vector<Offer> extras;
    std::map<int, std::set<std::string>> byLevel;
    // Read from and written as an object like a map, but in the order given, so "z" stays before
    // "a". byLevel is sorted by its int keys instead, which puts "2" before "10".
    std::vector<std::pair<std::string, int>> inOrder;
    std::unique_ptr<Offer> next;
    Vec2i cell;
    Json opaque;

    void Members(JsonMembers& m) {
        // Sale's list hides the inherited one, so the base members must be passed on here; coming
        // first, they are also written first.
        Offer::Members(m);
        m("count", count);
        m("shown", shown);
        m("share", share);
        m("season", season);
        m("phase", phase);
        m("end", end);
        m("extras", extras);
        m("by_level", byLevel);
        m("in_order", inOrder);
        m("next", next);
        m("cell", cell);
        m("opaque", opaque);
    }
};

std::string ErrorOf(const std::string& text, JsonMode mode) {
    try {
        FromJsonText<std::vector<Sale>>(text, mode);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonMembers, OneListReadsAndWritesEveryKindOfMember) {
    // The text has to come back unchanged, so its keys stand in the order of Members.
    // 9007199254740993 is 2^53 + 1, which would lose its last digit in a double, and 0.1 must not
    // come back with the extra digits of a float widened to double.
    const std::string text =
        R"({"kind":"a","price":"3c","count":-1,"shown":true,"share":0.1,"season":"fall","phase":1,)"
        R"("end":9007199254740993,"extras":[{"kind":"b","price":"0c"}],"by_level":{"2":["x"],"10":[]},)"
        R"("in_order":{"z":1,"a":2},"next":{"kind":"c","price":"1c"},"cell":[12,40],"opaque":{"any":[null]}})";
    for (const JsonMode mode : {JsonMode::Strict, JsonMode::Lenient}) {
        EXPECT_EQ(ToJsonText(FromJsonText<Sale>(text, mode)), text);
    }
    EXPECT_EQ(FromJsonText<float>(ToJsonText(FLT_MAX)), FLT_MAX);
}

TEST(JsonMembers, LenientReadingBendsTypesAndKeepsDefaults) {
    // In lenient mode the unknown "new" is skipped, null leaves count and extras at their
    // defaults, and the numbers and flag given as texts are converted. Season accepts its number
    // as well as its name.
    const auto sale = FromJsonText<Sale>(
        R"({"kind":12,"new":1,"count":null,"shown":"True","share":"0.5","end":"40","season":3,"extras":null})");
    EXPECT_EQ(sale.kind, "12");
    EXPECT_EQ(sale.count, 7);
    EXPECT_TRUE(sale.shown);
    EXPECT_EQ(sale.share, 0.5f);
    EXPECT_EQ(sale.end, 40);
    EXPECT_EQ(sale.season, Season::Fall);

    EXPECT_EQ(FromJsonText<Sale>("null").count, 7);
    EXPECT_FALSE(FromJsonText<std::optional<Sale>>("null"));
}

TEST(JsonMembers, ReadingOverARecordChangesOnlyWhatIsGiven) {
    Sale sale{{"a"}, 3};
    sale.end = 5;
    sale.extras.resize(2);
    // Null empties an optional member, and an empty array replaces the two old elements, while the
    // absent count keeps its 3.
    ReadJsonInto(Json::Parse(R"({"kind":"b","end":null,"extras":[]})"), sale);
    EXPECT_EQ(sale.count, 3);
    EXPECT_FALSE(sale.end);
    EXPECT_TRUE(sale.extras.empty());
}

TEST(JsonMembers, ErrorsNameThePath) {
    struct Case {
        const char* members;
        const char* error;
        // Marks the cases that only strict mode refuses; the others must give the same error in
        // both modes.
        bool strictOnly = false;
    };
    const Case cases[] = {
        {R"("price":"3x")", "[1].price: no price"},
        {R"("count":1.5)", "[1].count: expected a whole number, found 1.5"},
        {R"("count":"many")", "[1].count: expected a whole number, found a text"},
        {R"("phase":256)", "[1].phase: expected a number from 0 to 255, found 256"},
        {R"("share":1e60)", "[1].share: the number is out of range"},
        {R"("season":"winter")", R"([1].season: unknown value "winter")"},
        {R"("season":2)", "[1].season: unknown value 2"},
        {R"("extras":[{"kind":null}])", "[1].extras[0].kind: missing member"},
        {R"("by_level":{"x":[]})", "[1].by_level.x: expected a whole number, found a text"},
        {R"("cell":[1])", "[1].cell: expected 2 elements, found 1"},
        {R"("next":[])", "[1].next: expected an object, found an array"},
        {R"("cuont":1)", "[1].cuont: unknown member", true},
        {R"("kind":"b")", "[1].kind: repeated member", true},
        {R"("by_level":{"1":[],"1":[]})", "[1].by_level.1: repeated member", true},
        {R"("count":"1")", "[1].count: expected a whole number, found a text", true},
        {R"("count":null)", "[1].count: expected a whole number, found null", true},
    };
    for (const auto& [members, error, strictOnly] : cases) {
        // The valid first element makes the bad one index 1, which every expected path shows. The
        // second starts with a kind, so the required member is present and another "kind" counts
        // as a repetition.
        const std::string text = R"([{"kind":"a"},{"kind":"a",)" + std::string(members) + "}]";
        EXPECT_EQ(ErrorOf(text, JsonMode::Strict), error);
        EXPECT_EQ(ErrorOf(text, JsonMode::Lenient), strictOnly ? "no error" : error);
    }
}

struct Sparse {
    std::optional<int> end;
    int count = 0;
    std::string hat;
    Season season = Season::Fall;

    // An end of 0 is still written, since only a missing value is left out, whereas a count of 0
    // is omitted. AsNumber writes 3 although Season has names.
    void Members(JsonMembers& m) {
        m.OmitIfNull("end", end);
        m.OmitIfDefault("count", count);
        m.NullIfEmpty("hat", hat);
        m.AsNumber("season", season);
        // Written but never read back: the text below gives 9, strict mode accepts it, and 2 * 2 =
        // 4 comes out.
        m.Computed("twice", 2 * count);
    }
};

TEST(JsonMembers, MembersCanBeLeftOutOrDerived) {
    EXPECT_EQ(ToJsonText(Sparse()), R"({"hat":null,"season":3,"twice":0})");
    const auto full =
        FromJsonText<Sparse>(R"({"end":0,"count":2,"hat":"h","season":1,"twice":9})", JsonMode::Strict);
    EXPECT_EQ(ToJsonText(full), R"({"end":0,"count":2,"hat":"h","season":1,"twice":4})");
}

/// Inherits a member list, which its own form must override.
struct Prize : Offer {
    // Called for null too, which a member list would take as "keep the defaults"; hence the second
    // prize becomes "none".
    static Prize FromJsonForm(const Json& json, JsonMode) {
        return {{json.IsText() ? json.AsText() : "none"}};
    }
};

TEST(JsonMembers, ATypeWithItsOwnFormSeesEveryValue) {
    const auto prizes = FromJsonText<std::vector<Prize>>(R"(["a",null])");
    EXPECT_EQ(prizes.at(0).kind, "a");
    EXPECT_EQ(prizes.at(1).kind, "none");
    // Prize defines only the reading half of its form. Writing throws instead of quietly using the
    // list inherited from Offer.
    EXPECT_THROW(ToJson(prizes), std::logic_error);
}

}  // namespace
}  // namespace quoffles
