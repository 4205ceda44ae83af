/*
 * Checks the parts of the tailor's dialog that work out what to show, by calling their static
 * functions without opening the dialog. Bar length, nickname and order picture need no fixture;
 * the wardrobe reads the clothes table and what the player holds, so its test uses the tailor
 * fixture.
 */
#include "features/tailor/tailor_dialog.h"

#include <gmock/gmock.h>

#include "tests/features/tailor/tailor_fixture.h"

namespace quoffles::TailorCompetitions {
namespace {

TEST(TailorGroupBarTest, TheLeadersBarReachesTheLastOnesShareAndTheLastOnesIsFull) {
    const struct {
        int yarn, first, last;
        float progress;
    } cases[] = {{30, 30, 10, 1.0f / 3}, {20, 30, 10, 2.0f / 3}, {10, 30, 10, 1}, {0, 0, 0, 1}, {5, 0, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(TailorCompetition_GroupPanel::Progress(c.yarn, c.first, c.last), c.progress)
            << c.yarn;
    }
}

TEST(TailorRatingRowTest, ANicknameOfMoreThanTwentyCharactersIsShownEmpty) {
    std::string cyrillic20;  // 20 letters in 40 bytes
    for (int i = 0; i < 5; ++i) cyrillic20 += "Ёжик";
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {{std::string(20, 'a'), std::string(20, 'a')},
                 {std::string(21, 'a'), ""},
                 {cyrillic20, cyrillic20},
                 {cyrillic20 + "й", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TailorCompetition_RatingItem::ShownNickname(c.name), c.shown) << c.name;
}

TEST(TailorOrderCardTest, EachOrderKindHasItsPictureAndTitle) {
    EXPECT_STREQ(TailorCompetitionOrdersView::LabelNumber("order_mittens"), "1");
    EXPECT_STREQ(TailorCompetitionOrdersView::LabelNumber("order_blanket"), "6");
    // An unknown kind gives a null pointer, so this compares pointers and not text.
    EXPECT_EQ(TailorCompetitionOrdersView::LabelNumber("order_gloves"), nullptr);
}

TEST_F(TailorTest, TheWardrobeListsTheActiveClothesWithWhatStandsInTheWay) {
    UseTable<Data::Clothes>(R"([
        {"kind": "ct_hat", "type": "Hat", "isActive": true, "canBuy": true, "price": "Rag 40",
         "requirements": "level 3"},
        {"kind": "ct_old", "type": "Vest", "isActive": false},
        {"kind": "ct_boots", "type": "Boots", "isActive": true, "sellPrice": "Rag 10"}])");
    // Owned but inactive, to show that holding a piece does not bring it into the list.
    Hold("ct_old", 2);
    Hold("ct_boots", 3);
    const auto entries = TailorCompetition_Wardrobe::Entries();
    ASSERT_EQ(entries.size(), 2u) << "an inactive row is never listed, even when owned";
    EXPECT_EQ(entries[0].item->kind, "ct_hat");
    // The hat asks for level 3, which the player has not reached; the piece stays listed and
    // carries the requirement that failed.
    ASSERT_TRUE(entries[0].failedRequirement);
    EXPECT_EQ(entries[0].failedRequirement->type, Requirement::Type::Level);
    EXPECT_EQ(entries[0].amount, 0);
    EXPECT_EQ(entries[1].item->kind, "ct_boots");
    EXPECT_FALSE(entries[1].failedRequirement);
    EXPECT_EQ(entries[1].amount, 3);
    EXPECT_FALSE(entries[1].wearing);
}

}  // namespace
}  // namespace quoffles::TailorCompetitions
