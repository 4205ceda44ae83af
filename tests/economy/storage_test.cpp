/*
 * Checks a store of counts by kind, its text form and its change events. The fixture records each
 * change as kind, old and new count, and the tests take that list in batches. Text passed to Save
 * is read from the file only after Commit() of the save, so tests that reload call the two in that
 * order. Reserved amounts show in GetValue but stay out of the text.
 */
#include "economy/storage/storage.h"

#include "save/texts/file_crypt.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Counts = Storage::SerializationData;
using Change = std::tuple<std::string, int, int>;

constexpr const char* kPath = "save/storage.sv";

class StorageTest : public SaveTest {
protected:
    StorageTest() {
        m_Storage.evValueChanged.Connect(*this, [this](std::string_view kind, int old, int now) {
            m_Changes.emplace_back(kind, old, now);
        });
    }

    // Empties the list as it returns it, so each call gives only the changes since the one before.
    std::vector<Change> TakeChanges() { return std::exchange(m_Changes, {}); }

    Storage m_Storage{kPath};
    std::vector<Change> m_Changes;
};

TEST_F(StorageTest, CommittedCountsOutliveTheRunInTheOrderFirstStored) {
    m_Storage.SetValue("ra_coal", 2);
    m_Storage.AddValues({{"Coins", 150}, {"gone", 0}, {"debt", -4}, {"ra_coal", 10}});
    // The text below still says ra_coal:12, which is 2 + 10: the reservation of -1 is not saved.
    m_Storage.Reserve("ra_coal", -1);
    Storage::Save(m_Storage.GetSerializationData(), kPath);
    Commit();
    RelaunchSave();

    EXPECT_EQ(FileCrypt::ReadAllText(kPath), "ra_coal:12;Coins:150;gone:0;debt:-4");
    const Storage again(kPath);
    EXPECT_EQ(again.GetSerializationData(), m_Storage.GetSerializationData());
    // Items() leaves out the zero count but keeps the negative one.
    EXPECT_THAT(again.Items(), ElementsAre(NKind{"ra_coal", 12}, NKind{"Coins", 150}, NKind{"debt", -4}));
    // A stored zero wins over the default of 7. The next line gets the default, because kinds are
    // case-sensitive.
    EXPECT_EQ(again.GetValue("gone", 7), 0);
    EXPECT_EQ(again.GetValue("coins", 7), 7);
}

TEST_F(StorageTest, ABadEntryCostsOnlyItself) {
    const struct {
        const char* text;
        Counts loaded;
        std::size_t reports;
    } cases[] = {
        {"a:5;b:x;c:2", {{"a", 5}, {"c", 2}}, 1},
        {"a;b:;c:99999999999;d:+-1;Gold:7", {{"Gold", 7}}, 4},
        {"a:5;;c:2;", {{"a", 5}, {"c", 2}}, 0},
        {"a:1:7;b: +3 ;a:-2", {{"a", -2}, {"b", 3}}, 0},
        {":4;b:1", {{"b", 1}}, 1},
        {" \n", {}, 0},
    };
    // In the second text four entries are reported: no colon, no number, a number too large for
    // int, and two signs. The fourth text is read without a report: spaces and a plus are
    // accepted, and the later a:-2 replaces the earlier a.
    for (const auto& [text, loaded, reports] : cases) {
        SCOPED_TRACE(text);
        FileCrypt::WriteAllText(kPath, text);
        Commit();
        EXPECT_EQ(Storage(kPath).GetSerializationData(), loaded);
        EXPECT_EQ(TakeErrorReports().size(), reports);
    }
}

TEST_F(StorageTest, AKindThatTheTextCannotHoldIsLeftOutRatherThanReadAsAnother) {
    m_Storage.SetValue("a", 1);
    // Written as it is, this kind would be read back as a second entry for "a" with 50, replacing
    // the real 1.
    m_Storage.SetValue("buy_cnt_x;a:50", 1);
    Storage::Save(m_Storage.GetSerializationData(), kPath);
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText(kPath), "a:1");
    EXPECT_EQ(TakeErrorReports().size(), 1);
}

TEST_F(StorageTest, SeveralKindsAreTakenAllOrNothing) {
    m_Storage.AddValues({{"a", 3}, {"b", 1}, {"c", 9}});
    TakeChanges();

    std::vector<NKind> missing;
    // The missing list holds the shortfall in the order asked: 5 - 3 = 2 of a and 6 - 1 = 5 of b.
    // There is enough c, so it is not listed.
    EXPECT_FALSE(m_Storage.TrySubValues({{"a", 5}, {"c", 1}, {"b", 6}}, &missing));
    EXPECT_THAT(missing, ElementsAre(NKind{"a", 2}, NKind{"b", 5}));
    // Repeated kinds are added up: 2 + 2 is more than the 3 in store, though either alone would
    // pass.
    EXPECT_FALSE(m_Storage.TrySubValues({{"a", 2}, {"a", 2}}));
    EXPECT_TRUE(m_Storage.TrySubValues({}));
    EXPECT_THAT(TakeChanges(), IsEmpty());

    // This second listener also runs for the change of a, so it proves that all counts are already
    // lowered when the first event is sent.
    m_Storage.evValueChanged.Connect(*this, [this](auto...) { EXPECT_EQ(m_Storage.GetValue("c"), 5); });
    EXPECT_TRUE(m_Storage.TrySubValues({{"a", 3}, {"c", 4}}));
    EXPECT_THAT(TakeChanges(), ElementsAre(Change{"a", 3, 0}, Change{"c", 9, 5}));
}

TEST_F(StorageTest, AReservationShowsAtOnceAndCountsWhenCommitted) {
    m_Storage.SetValue("k", 4);
    m_Storage.Reserve("k", -1);
    EXPECT_FALSE(m_Storage.HasValue("k", 4));
    EXPECT_EQ(m_Storage.GetCommitted("k"), 4);
    m_Storage.Commit("k", -1);
    // The last two changes look alike but differ: Reserve reports the visible count, Commit the
    // committed one, and each goes from 4 to 3.
    EXPECT_THAT(TakeChanges(), ElementsAre(Change{"k", 0, 4}, Change{"k", 4, 3}, Change{"k", 4, 3}));

    // What was spent in the meantime cannot be spent again, but the reservation ends.
    m_Storage.Reserve("k", -1);
    // Spending looks at the committed 3, not at the visible 2, so it succeeds and leaves 0 - 1 =
    // -1 showing. The commit then stops at 0 and drops the reservation.
    EXPECT_TRUE(m_Storage.TrySubValue("k", 3));
    EXPECT_EQ(m_Storage.GetValue("k"), -1);
    m_Storage.Commit("k", -1);
    EXPECT_EQ(m_Storage.GetValue("k"), 0);

    EXPECT_THROW(m_Storage.Commit("other", 1), std::out_of_range);
    EXPECT_FALSE(m_Storage.Contains("other"));
}

TEST_F(StorageTest, ClearingWorksWithoutATextAndRightAfterASave) {
    m_Storage.Clear();
    m_Storage.SetValue("a", 1);
    m_Storage.Reserve("a", 1);
    Storage::Save(m_Storage.GetSerializationData(), kPath);
    TakeChanges();
    // Clearing between Save and Commit must also drop the text that is waiting, or the commit
    // would bring the old counts back as a file.
    m_Storage.Clear();
    Commit();

    EXPECT_EQ(m_Storage.GetValue("a"), 0);
    EXPECT_FALSE(FileCrypt::Exists(kPath));
    EXPECT_THAT(TakeChanges(), IsEmpty());
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
