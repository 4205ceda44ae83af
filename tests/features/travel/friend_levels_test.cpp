/*
 * Covers the valleys of friends that a player may visit, from the raw objects to the provider that
 * picks a valley. The tools drop objects that the map cannot hold and fill empty areas from the
 * new valley; the built-in provider makes whole levels out of shipped files, and a routing
 * provider puts a server before it. A decorator then exchanges garbage to suit the running event.
 * Providers return tasks, which the tests await. The round of random valleys is kept in
 * Preferences under one key, so providers that share the preferences share the round.
 */
#include <gmock/gmock.h>

#include "board/grid/game_grid.h"
#include "core/data/board/garbage.h"
#include "core/level/level_map.h"
#include "core/level/shipped_level.h"
#include "engine/platform/preferences.h"
#include "features/travel/default_friend_level_provider.h"
#include "features/travel/event_garbage_decorator.h"
#include "features/travel/fake_friend_level_provider.h"
#include "features/travel/friend_level_tools.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_event.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Three areas side by side: A is x 0-1, B is x 2, C is x 3.
constexpr std::string_view kMap =
    "cells A 1 expansion\ncells B 2 expansion\ncells C 3 expansion\nmap\nAABC\nAABC\n";
// The new valley has objects in all three areas: the house in A, two pieces of garbage in B and
// the tree in C. What shows up in a friend's valley can be traced back to its area by the id.
constexpr std::string_view kNewValley =
    R"({"objects": [{"id": "house", "kind": "bl_house", "pos": [1, 1]},
                    {"id": "b_bush", "kind": "ga_bush", "pos": [2, 0]},
                    {"id": "b_stone", "kind": "ga_stone", "pos": [2, 1]},
                    {"id": "c_tree", "kind": "ga_tree", "pos": [3, 1]}]})";

// Keeps the board's order, so a test can also tell that filled-in objects come after the valley's
// own.
std::vector<std::string> Ids(const Level& level) {
    std::vector<std::string> ids;
    for (const LevelObjectPtr& record : level.Board().LevelObjects()) ids.push_back(record->id);
    return ids;
}

// The param is the object's saved state as JSON text; left out, the object has none.
LevelObject Record(std::string id, std::string_view kind, Cell pos, std::optional<std::string> param = {}) {
    return LevelObject::Create(kind, pos, std::move(param), false, std::move(id));
}

// Stands in for the check of known kinds where a test is not about unknown ones.
bool AnyKind(std::string_view) {
    return true;
}

class FriendLevelsTest : public EngineTest {
protected:
    FriendLevelsTest() : m_Level("test", kMap, kNewValley) {
        // The orchard has objects in A and B and none in C, so C is the one area to be filled from
        // the new valley.
        m_Shipped.Put("content/levels/v_orchard.json",
                      R"({"objects": [{"id": "house", "kind": "bl_house", "pos": [0, 0]},
                                      {"id": "apple", "kind": "te_apple", "pos": [2, 1]}]})");
        m_Shipped.Put("content/levels/v_meadow.json",
                      R"({"objects": [{"id": "house", "kind": "bl_house", "pos": [1, 0]}]})");
        m_Shipped.Put("content/levels/v_bare.json",
                      R"({"objects": [{"id": "tent", "kind": "bl_house", "pos": [3, 0]}]})");
        // The asset name is the file's name without folder and ending: "v_orchard" is found at
        // content/levels/v_orchard.json.
        Data::FriendValley orchard{.nickname = "Marigold",
                                   .id = "orchard",
                                   .level = 14,
                                   .comfort = 160,
                                   .hat = "ct_common_hat",
                                   .vest = "",
                                   .objectsAssetName = "v_orchard"};
        Data::FriendValley meadow{
            .nickname = "Thornby", .id = "meadow", .level = 6, .objectsAssetName = "v_meadow"};
        Data::FriendValley bare{.nickname = "Flint", .id = "bare", .level = 19, .objectsAssetName = "v_bare"};
        m_Valleys.SetItems({orchard, meadow, bare});
    }

    // Each call takes one valley out of the saved round.
    std::shared_ptr<Level> Random(FakeFriendLevelProvider& provider) {
        return Await(provider.GetRandomFriendLevel());
    }

    ShippedLevel m_Level;
    Data::FriendValleys m_Valleys;
};

TEST_F(FriendLevelsTest, AnAreaThatTheValleyLeavesEmptyShowsTheNewValleysObjectsThere) {
    // The grid tells which area a cell belongs to, and that decides what is filled in.
    const GameGrid grid(m_Level.Areas().areas);
    std::vector<LevelObject> objects = {Record("house", "bl_house", {0, 0}),
                                        Record("mine", "ga_bush", {2, 1})};
    FriendLevelProviderTools::AddObjectsFromLockedExpansions(objects, m_Level.DefaultLevel().Data().objects,
                                                             grid);
    // Area 1 and area 2 have objects of their own, so only area 3's come, the new valley's house not at all.
    EXPECT_THAT(objects, testing::SizeIs(3));
    // Both of B's objects stay away, even b_bush, whose cell (2, 0) is free: the whole area
    // counts, not the single cell.
    EXPECT_EQ(objects.back().id, "c_tree");
}

TEST_F(FriendLevelsTest, WhatAValleyFromOutsideCannotHoldIsLeftOutAndTheRestStays) {
    const GameGrid grid(m_Level.Areas().areas);
    // Nine records, of which the first, the eighth and the last can be used; each of the others
    // breaks one rule.
    std::vector<LevelObject> objects = {
        Record("house", "bl_house", {0, 0}),
        Record("ghost", "zz_ghost", {1, 0}),               // an unknown kind
        Record("far", "ga_bush", {4000, -9000}),           // outside the valley
        Record("hole", "ga_bush", {-1, 0}),                // just outside it
        Record("house", "ga_stone", {1, 1}),               // a second house
        Record("broken", "ga_bush", {2, 0}, "{not json"),  // a state that cannot be read
        Record("listed", "ga_bush", {2, 1}, "[1, 2]"),     // a state that is no object
        Record("bush", "ga_bush", {3, 0}, R"({"hits": 1})"),
        Record("plain", "ga_bush", {3, 1}, "null"),
    };
    // The caller says which kinds are known, so the tool itself needs no item tables; here a zz_
    // prefix means unknown.
    FriendLevelProviderTools::DropUnusableObjects(
        objects, grid, [](std::string_view kind) { return !kind.starts_with("zz_"); });
    std::vector<std::string> kept;
    kept.reserve(objects.size());
    for (const LevelObject& object : objects) kept.push_back(object.id);
    // The order is kept, and of two records with the same id the first stays. A state of "null"
    // counts as no state, so "plain" passes where the array of "listed" does not.
    EXPECT_THAT(kept, ElementsAre("house", "bush", "plain"));
    // Nine records less three kept makes six, with one warning for each record dropped.
    EXPECT_THAT(TakeLog(LogType::Warning), testing::SizeIs(6));
}

TEST_F(FriendLevelsTest, ABuiltInValleyHasItsOwnerAndTheNewValleysUntouchedAreas) {
    FakeFriendLevelProvider provider(m_Valleys, m_Level, AnyKind);
    // The network part is ignored here, since the id alone finds the valley; the owner still comes
    // back under "internal".
    const std::shared_ptr<Level> orchard = Await(provider.GetFriendLevel({"orchard", "whatever"}));
    ASSERT_TRUE(orchard);
    // The orchard's own two objects come first, followed by the tree for its empty area C.
    EXPECT_THAT(Ids(*orchard), ElementsAre("house", "apple", "c_tree"));
    const LevelOwner& owner = *orchard->Owner();
    EXPECT_EQ(owner.ID(), (UserId{"orchard", "internal"}));
    EXPECT_EQ(owner.Nickname(), "Marigold");
    EXPECT_EQ(owner.Hat(), "ct_common_hat");
    EXPECT_EQ(owner.Boots(), "");
    EXPECT_EQ(owner.Level(), 14);
    EXPECT_EQ(owner.Comfort(), 160);

    // The exception is caught by hand so that its text can be compared; ADD_FAILURE reports the
    // case where nothing is thrown.
    try {
        Await(provider.GetFriendLevel({"nobody", "internal"}));
        ADD_FAILURE() << "an unknown valley came";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Friend valley not found for user nobody");
    }
}

TEST_F(FriendLevelsTest, TheBuiltInValleysComeEachOnceARoundInAnOrderThatOutlastsARestart) {
    Preferences& preferences = Service<Preferences>();
    {
        FakeFriendLevelProvider provider(m_Valleys, m_Level, AnyKind);
        std::vector<std::string> owners;
        owners.reserve(2);
        // Two of the three valleys are taken, which leaves one index, a single digit, in the saved
        // text.
        for (int i = 0; i < 2; ++i) owners.push_back(Random(provider)->Owner()->ID().id);
        EXPECT_EQ(preferences.GetString(FakeFriendLevelProvider::k_ShuffledIndices).size(), 1u);
        // A second provider over the same preferences plays the restart. It must take the one
        // index left over, otherwise a valley would come twice in the round.
        FakeFriendLevelProvider again(m_Valleys, m_Level, AnyKind);
        owners.push_back(Random(again)->Owner()->ID().id);
        EXPECT_THAT(owners, UnorderedElementsAre("orchard", "meadow", "bare"));
        EXPECT_EQ(preferences.GetString(FakeFriendLevelProvider::k_ShuffledIndices), "");
        owners.clear();
        // The saved text is empty at this point, so the next call begins a new round, and three
        // calls bring all three valleys again.
        for (int i = 0; i < 3; ++i) owners.push_back(Random(again)->Owner()->ID().id);
        EXPECT_THAT(owners, UnorderedElementsAre("orchard", "meadow", "bare")) << "a new round";
    }

    // With three valleys the valid indices are 0 to 2. In "4,1" the 4 is skipped and 1 is taken,
    // leaving nothing; in "2,,0" the 2 is taken and 0 stays for the next call. If no entry fits,
    // index 0 is given.
    FakeFriendLevelProvider provider(m_Valleys, m_Level, AnyKind);
    const struct {
        const char* saved;
        std::size_t index;
        const char* rest;
    } cases[] = {
        {"4,1", 1, ""},    // the table has grown shorter since
        {"2,,0", 2, "0"},  // empty entries are nothing
        {"7,9", 0, ""},    // none is left: the first
    };
    for (const auto& c : cases) {
        preferences.SetString(FakeFriendLevelProvider::k_ShuffledIndices, c.saved);
        EXPECT_EQ(provider.GetRandomFarmIndex(), c.index) << c.saved;
        EXPECT_EQ(preferences.GetString(FakeFriendLevelProvider::k_ShuffledIndices), c.rest) << c.saved;
    }
    // The 1 in front could be used, yet the call throws: the whole text is read before an index is
    // taken.
    preferences.SetString(FakeFriendLevelProvider::k_ShuffledIndices, "1,x");
    EXPECT_THROW(provider.GetRandomFarmIndex(), std::invalid_argument);
}

/// A provider that gives what the test says.
struct ScriptedProvider : IFriendLevelProvider {
    // Null plays a server that has no valley to give.
    std::shared_ptr<Level> level;
    bool fails = false;
    // Users asked for, in order; a request is noted even when it then fails.
    std::vector<UserId> asked;

    Task<std::shared_ptr<Level>> GetRandomFriendLevel() override {
        // Since the body is a coroutine, the throw goes into the task and is met by whoever awaits
        // it, as the failure of a distant server would be.
        if (fails) throw std::runtime_error("the server is away");
        co_return level;
    }
    Task<std::shared_ptr<Level>> GetFriendLevel(UserId user) override {
        asked.push_back(user);
        if (fails) throw std::runtime_error("the server is away");
        co_return level;
    }
};

TEST_F(FriendLevelsTest, TheServersValleysComeFirstAndTheBuiltInOnesWhenItHasNone) {
    FakeFriendLevelProvider builtIn(m_Valleys, m_Level, AnyKind);
    ScriptedProvider server;
    // The built-in provider comes first and the server second; both are of the same interface or
    // made from it, so the order of the arguments matters.
    DefaultFriendLevelProvider routing(builtIn, server);

    server.level = Await(builtIn.GetFriendLevel({"bare", "internal"}));
    // Compares the pointers, so the server's level must be passed on as it is and not rebuilt.
    EXPECT_EQ(Await(routing.GetRandomFriendLevel()), server.level);
    // A server that answers with null and one that throws must end alike, in a built-in valley,
    // which its "internal" network gives away.
    for (const bool fails : {false, true}) {
        server.level = nullptr;
        server.fails = fails;
        const std::shared_ptr<Level> level = Await(routing.GetRandomFriendLevel());
        ASSERT_TRUE(level) << fails;
        EXPECT_EQ(level->Owner()->ID().network, "internal");
    }
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty()) << "a server without valleys is no fault";

    server.fails = false;
    // The server has no level at this point; what counts is that a user of an outside network is
    // asked for there, with id and network unchanged.
    Await(routing.GetFriendLevel({"f00d", "quillby"}));
    EXPECT_THAT(server.asked, ElementsAre(UserId{"f00d", "quillby"}));
    // The "internal" network leads to the built-in valleys.
    EXPECT_EQ(Await(routing.GetFriendLevel({"meadow", "internal"}))->Owner()->Nickname(), "Thornby");
    try {
        Await(routing.GetFriendLevel({"bee", "npc"}));
        ADD_FAILURE() << "a non-player's valley came";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unexpected UserId network value: npc");
    }
}

class EventGarbageTest : public FriendLevelsTest {
protected:
    // Events 7 and 9 have one garbage each, both in the stone group. Two kinds are ordinary and
    // shown in travels, while the stump is ordinary but not shown, so it should never be drawn as
    // a replacement.
    EventGarbageTest() {
        UseTable<Data::Garbages>(R"([
            {"kind": "ga_stone1", "group": "stone", "IsShownInTravels": true},
            {"kind": "ga_bush", "group": "bush", "IsShownInTravels": true},
            {"kind": "ga_stump", "group": "stump"},
            {"kind": "ga_ice_stone", "group": "stone", "events": [7], "IsShownInTravels": true},
            {"kind": "ga_pumpkin_heap", "group": "stone", "events": [9], "IsShownInTravels": true}])");
    }

    // Sends the kinds through the decorator and returns what became of them, in the same order. A
    // null event chooses the way back to ordinary garbage.
    std::vector<std::string> Replaced(std::vector<std::string> kinds, const FakeEvent* running) {
        std::vector<LevelObject> objects;
        objects.reserve(kinds.size());
        for (const std::string& kind : kinds) objects.push_back(Record(kind, kind, {0, 0}));
        std::vector<LevelObject*> pointers;
        pointers.reserve(objects.size());
        // The pointers are taken after the last object is added, because a growing vector would
        // move its objects and leave earlier pointers dangling.
        for (LevelObject& object : objects) pointers.push_back(&object);
        if (running) {
            FriendLevelEventGarbageReplacingDecorator::MakeMoreEventGarbage(pointers, *running);
        } else {
            FriendLevelEventGarbageReplacingDecorator::ReplaceEventGarbageWithNonEventGarbage(pointers);
        }
        std::vector<std::string> result;
        result.reserve(objects.size());
        // The decorator changes the kinds in place through the pointers, so the result is read
        // from the objects themselves.
        for (const LevelObject& object : objects) result.push_back(std::string(object.kind));
        return result;
    }
};

TEST_F(EventGarbageTest, EventGarbageBecomesOrdinaryWithoutAnEventAndTheRunningEventsWithOne) {
    // Several ordinary kinds may take the place of event garbage, so any of them is accepted here;
    // the next check pins down that the stump and the house stay.
    for (const std::string& kind :
         Replaced({"ga_ice_stone", "ga_pumpkin_heap", "ga_stump", "bl_house"}, nullptr)) {
        EXPECT_THAT(kind, testing::AnyOf("ga_stone1", "ga_bush", "ga_stump", "bl_house"));
    }
    EXPECT_THAT(Replaced({"ga_stump", "bl_house"}, nullptr), ElementsAre("ga_stump", "bl_house"));

    const FakeEvent ice(7);
    // The heap belongs to event 9 and becomes the one garbage of event 7; the ice stone already
    // fits and stays.
    EXPECT_THAT(Replaced({"ga_pumpkin_heap", "ga_ice_stone", "ga_stump"}, &ice),
                ElementsAre("ga_ice_stone", "ga_ice_stone", "ga_stump"));
    // At 15 in a hundred, 400 bushes give 60 on average with a spread of about 7. The bounds of 30
    // and 90 lie some four spreads away, so chance alone will hardly break the test.
    const std::vector<std::string> many(400, "ga_bush");
    const std::vector<std::string> after = Replaced(many, &ice);
    const auto turned = std::ranges::count(after, std::string("ga_ice_stone"));
    EXPECT_GT(turned, 30) << "about 15 in a hundred";
    EXPECT_LT(turned, 90);

    // No garbage names event 5, so there is nothing to change to, and even the ice stone of event
    // 7 is left as it is.
    const FakeEvent none(5);
    EXPECT_THAT(Replaced({"ga_ice_stone", "ga_bush"}, &none), ElementsAre("ga_ice_stone", "ga_bush"))
        << "an event without garbage for travels changes nothing";
}

}  // namespace
}  // namespace quoffles
