/*
 * Checks integer properties that announce their changes and keep their value in a storage. The
 * fixture records announcements and storage writes in one list, which makes their relative order
 * visible: observers first, then the storage. A reservable property adds a pending amount on top
 * of the committed one, and only the committed part is written.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/properties/reservable_int_property.h"
#include "tests/support/memory_storage.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Also an Object, because Connect takes one as the owner of the connection.
class PropertyTest : public testing::Test, public Object {
protected:
    PropertyTest() {
        m_Storage.evValueChanged.Connect(*this, [this](std::string_view key, int, int value) {
            m_Heard.push_back(fmt::format("{}={}", key, value));
        });
    }

    void Watch(ObservableProperty<int>& property) {
        property.evValueChanged.Connect(
            *this, [this](int old, int value) { m_Heard.push_back(fmt::format("{}->{}", old, value)); });
    }

    // Empties the list, so each check sees only what came after the last one.
    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

    MemoryStorage m_Storage;

private:
    std::vector<std::string> m_Heard;
};

TEST_F(PropertyTest, APersistentOneAnnouncesEverySetAndThenStoresIt) {
    PersistentIntProperty coins(m_Storage, "Coins", 10);
    Watch(coins);
    // Creating a property with a default writes nothing.
    EXPECT_THAT(m_Storage.counts, IsEmpty());

    coins.Dec(3);
    coins.Set(7);
    coins.Set(0, Notification::Skip);
    // Setting 7 over 7 is announced and stored again. With Skip the observers hear nothing, but
    // the write still happens.
    EXPECT_THAT(TakeHeard(), ElementsAre("10->7", "Coins=7", "7->7", "Coins=7", "Coins=0"));
    EXPECT_EQ(PersistentIntProperty(m_Storage, "Coins", 10).Value(), 0) << "a stored zero is a value";
}

TEST_F(PropertyTest, WhatAnObserverSetsIsWhatStaysStored) {
    PersistentIntProperty energy(m_Storage, "Energy");
    // Runs while 25 is being announced, before it is stored. The outer call must then store the
    // current value, since writing its own 25 would undo the limit of 20.
    energy.evValueChanged.Connect(*this, [&](int, int value) {
        if (value > 20) energy.Set(20);
    });
    energy.Inc(25);
    EXPECT_EQ(m_Storage.GetValue("Energy"), 20);
}

TEST_F(PropertyTest, AFullCounterDoesNotTurnIntoADebt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    PersistentIntProperty coins(m_Storage, "Coins", kMost - 1);
    // The sum would overflow an int, so it stops at the largest value instead of wrapping to a
    // negative one.
    coins.Inc(100);
    EXPECT_EQ(coins.Value(), kMost);
}

TEST_F(PropertyTest, AReservationShowsAtOnceButIsStoredOnlyWhenCommitted) {
    ReservableIntProperty energy(m_Storage, "Energy", 50);
    Watch(energy);

    energy.Reserve(-5);
    EXPECT_EQ(energy.Value(), 45);
    // The visible value is 50 - 5 = 45, while the storage is given the committed 50.
    EXPECT_THAT(TakeHeard(), ElementsAre("45->45", "Energy=50"));

    // Moves the amount from reserved to committed: 50 becomes 45 and the reservation returns to 0,
    // so the visible value stays at 45.
    energy.Commit(-5);
    EXPECT_EQ(energy.Commited(), 45);
    EXPECT_EQ(energy.Reserved(), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("50->45", "Energy=45"));
}

TEST_F(PropertyTest, ChangingTheTotalKeepsTheReservation) {
    ReservableIntProperty energy(m_Storage, "Energy", 10);
    energy.Reserve(-3);
    // Drops what the reservation caused, so that the list below starts with Set.
    TakeHeard();
    Watch(energy);

    energy.Set(20, Notification::Skip);
    energy.Inc(4);
    energy.Dec();
    // The total includes the reservation of -3, so the stored part is 3 higher: a total of 20
    // stores 23, 24 stores 27 and 23 stores 26.
    EXPECT_THAT(TakeHeard(), ElementsAre("7->20", "Energy=23", "20->24", "Energy=27", "24->23", "Energy=26"));
    EXPECT_EQ(energy.Reserved(), -3);
}

}  // namespace
}  // namespace quoffles
