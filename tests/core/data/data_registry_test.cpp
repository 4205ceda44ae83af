/*
 * Checks how the registry loads tables, what it says of malformed ones and how it finds items.
 * Tests replace the shipped JSON files or put tables in place directly, then register or look up.
 * Core tables and those registered at once throw when they cannot be read, while late ones wait
 * for the asynchronous load and end up empty if that fails.
 */
#include "core/data/data_registry.h"

#include "tests/support/sdk_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using DataRegistryTest = SdkTest;

// Has a list of amounts, so that the lookup by reward can be tried on a table the core does not
// know.
struct Fish : Data::KindItem {
    std::vector<NKind> reward;

    void Members(JsonMembers& m) {
        // The base adds its own members first; without this call "kind" would be refused as
        // unknown.
        KindItem::Members(m);
        m("reward", reward);
    }
};

// The name also gives the file, content/tables/test_fishes.json.
struct Fishes : Data::BaseKindItemsDataTable<Fish> {
    static constexpr std::string_view kName = "test_fishes";
};

// Never given a file by the tests, it stands for a late table that is absent.
struct Rumours : Data::BaseDataTable<Data::KindItem> {
    static constexpr std::string_view kName = "test_rumours";
};

struct Gossip : Data::BaseDataTable<Data::KindItem> {
    static constexpr std::string_view kName = "test_gossip";
};

TEST_F(DataRegistryTest, AMalformedTableIsRefusedWithItsPlace) {
    // Each case has a table, its entire new content and how the message goes on after the file's
    // name. Rows count from 1 and elements of a list from 0: in "dropBase[1]" the second drop has
    // a minimum of 2 over a maximum of 1. A row's kind is added in brackets where it could be
    // read.
    const std::tuple<std::string_view, std::string, std::string> cases[] = {
        {"plants", R"([{"kind": "a", "type": "Plant"}, {"kind": "b", "type": "Plant", "price": "x y"}])",
         ", row 2 (b), member price: 'y' is not a whole number"},
        {"plants", R"([{"kind": "a", "type": "Plant", "growtime": 5}])",
         ", row 1 (a), member growtime: unknown member"},
        {"plants", R"([{"kind": "a", "type": "Plant", "growTime": "5"}])",
         ", row 1 (a), member growTime: expected"},
        {"plants", R"([{"kind": "a", "type": "Plant", "price": 5}])",
         ", row 1 (a), member price: expected an amount"},
        {"plants", R"([{"kind": "a", "type": "Weed"}])", ", row 1 (a), member type: "},
        {"plants", R"([{"type": "Plant"}])", ", row 1, member kind: missing member"},
        {"plants", "[7]", ", row 1: expected"},
        {"plants", "{}", ": expected"},
        {"plants", "[{]", ": "},
        {"mines", R"([{"kind": "a"}, {"kind": "b"}, {"kind": "a"}])",
         ", row 3 (a), member kind: an earlier row"},
        {"tools", R"([{"kind": "a", "type": "spoon"}])",
         ", row 1 (a), member type: there is no such tool type"},
        {"expansions", R"([{"id": 1, "raw_garbageMax": "bush  3"}])", ", row 1, member raw_garbageMax: "},
        {"expansions", R"([{"id": 1, "raw_specialMax": "bush"}])", ", row 1, member raw_specialMax: "},
        {"expansions", R"([{"id": 1, "raw_garbageGrow": "bush 3h"}])", ", row 1, member raw_garbageGrow: "},
        {"drops", R"([{"action": "a", "dropBase": ["x 1 1 5", "x 2 1 5"]}])",
         ", row 1, member dropBase[1]: min can't"},
        {"drops", R"([{"action": "a"}, {"action": "a"}])", ", row 2, member kinds: a already has a row"},
        {"promotions", R"([{"level": 2, "experience": 0}])", ", row 1, member level: expected level 1"},
        {"promotions", R"([{"level": 1, "experience": 5}, {"level": 2, "experience": 5}])",
         ", row 2, member experience: "},
    };
    for (const auto& [table, rows, message] : cases) {
        const std::string file = Data::TableFile(table);
        // Kept to be put back after the case, because all core tables are registered each time and
        // a leftover bad one could fail in place of the next.
        const std::string shipped = m_Shipped.Read(file);
        m_Shipped.Put(file, rows);
        Relaunch();
        EXPECT_THAT(DataRegistry::RegisterCoreTables,
                    ThrowsMessage<Data::TableError>(StartsWith(file + message)));
        m_Shipped.Put(file, shipped);
    }
}

TEST_F(DataRegistryTest, AFeatureRegistersATableOfItsOwn) {
    // The file does not exist yet. Registering at once throws for that, and leaves no half-made
    // table to be found.
    EXPECT_THAT(DataRegistry::Register<Fishes>,
                ThrowsMessage<Data::TableError>(StartsWith("content/tables/test_fishes.json: ")));
    EXPECT_EQ(DataRegistry::Find<Fishes>(), nullptr);

    m_Shipped.Put("content/tables/test_fishes.json",
                  R"([{"kind": "pike", "reward": ["5C", "ra_fin"]}, {"kind": "eel"}])");
    DataRegistry::Register<Fishes>();
    const Fish* pike = DataRegistry::Get<Fishes>().FindItem("pike");
    ASSERT_NE(pike, nullptr);
    EXPECT_EQ(DataRegistry::Get<Fishes>().FindItem("Pike"), nullptr);

    // As a restart of the game does. Rows that were handed out must stay.
    DataRegistry::Register<Fishes>();
    // Compares addresses: the pointer was taken before the second registration and must still be
    // the row that the table holds.
    EXPECT_THAT(DataRegistry::GetFishesByRare<Fishes>("ra_fin"), ElementsAre(pike));
}

TEST_F(DataRegistryTest, ALateTableThatFailsIsEmptyAndTheOthersStillLoad) {
    m_Shipped.Put("content/tables/test_fishes.json", R"([{"kind": "eel"}, {"kind": "eel"}])");
    m_Shipped.Put("content/tables/test_gossip.json", R"([{"kind": "psst"}])");
    DataRegistry::RegisterLate<Fishes>();
    DataRegistry::RegisterLate<Rumours>();
    DataRegistry::RegisterLate<Gossip>();
    // Late registration only notes the table, and nothing can be found until the load has run.
    EXPECT_EQ(DataRegistry::Find<Gossip>(), nullptr);

    Await(DataRegistry::LoadDataAsync());
    // A second load must neither report the failure again nor disturb what has been loaded.
    Await(DataRegistry::LoadDataAsync());
    // One duplicate costs the table all its rows, even the first "eel", which was fine by itself.
    EXPECT_TRUE(DataRegistry::Get<Fishes>().Items().empty());
    EXPECT_EQ(DataRegistry::Get<Fishes>().FindItem("eel"), nullptr);
    EXPECT_TRUE(DataRegistry::Get<Rumours>().Items().empty());
    EXPECT_THAT(DataRegistry::Get<Gossip>().Items(), ElementsAre(Field(&Data::KindItem::kind, "psst")));
    // Just one report for two empty tables: broken content is reported, a missing file of a late
    // table is not.
    EXPECT_THAT(
        TakeErrorReports(),
        ElementsAre(AllOf(StartsWith("[DataAssets] Failed to load DataRegistry asset reference of type "),
                          HasSubstr("Fishes"))));
}

TEST_F(DataRegistryTest, FindsAnItemInTheTableOfItsFamily) {
    UseTable<Data::Decors>(R"([{"kind": "dc_a", "type": "Decor", "comfort": 7}])");
    UseTable<Data::Tiles>(R"([{"kind": "tl_a", "type": "Tile"}])");
    UseTable<Data::Food>(R"([{"kind": "en_a", "type": "Food"}])");
    UseTable<Data::Fertilizers>(R"([{"kind": "fe_a", "type": "Fertilizer"}])");
    UseTable<Data::Lures>(R"([{"kind": "lu_a", "type": "Lure"}])");
    // "en_b" is put in the wrong table on purpose. The prefix alone decides where to look, so the
    // search goes to the food table and finds nothing.
    UseTable<Data::RareItems>(
        R"([{"kind": "ra_crab_trap1", "type": "Crab"}, {"kind": "en_b", "type": "Food"}])");

    // "pl_carrot" is not set up above and comes from the shipped plants.
    for (const char* kind : {"dc_a", "tl_a", "pl_carrot", "en_a", "ra_crab_trap1", "fe_a", "lu_a"}) {
        ASSERT_NE(DataRegistry::FindItem(kind), nullptr) << kind;
    }
    EXPECT_EQ(dynamic_cast<const Data::IComfort&>(*DataRegistry::FindItem("dc_a")).comfort, 7);
    EXPECT_EQ(DataRegistry::FindItem("en_b"), nullptr);
    // A kind without a family prefix gives null, whereas "fr_carrot" below has a prefix that the
    // lookup does not serve, which is logged and thrown.
    EXPECT_EQ(DataRegistry::FindItem("Coins"), nullptr);
    EXPECT_THAT([] { DataRegistry::FindItem("fr_carrot"); }, ThrowsMessage<std::logic_error>("fr_carrot"));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Not implemenyed for fr_carrot"));
}

}  // namespace
}  // namespace quoffles
