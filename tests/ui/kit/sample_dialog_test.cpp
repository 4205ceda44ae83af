#include <array>

#include "tests/ui_support/kit_test.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

struct Offer {
    std::string_view name;
    std::string_view sprite;
    std::string_view time;
    int price;
    std::string_view locked;  ///< What opens it, for one that is locked.
};

struct Words {
    std::string_view title;
    std::array<std::string_view, 3> tabs;
    std::array<Offer, 4> offers;
};

constexpr Words kEnglish{"Shop",
                         {"Seeds", "Food", "Decor"},
                         {{{"Carrot", "fr_carrot", "2 min", 10, ""},
                           {"Strawberry", "fr_strawberry", "15 min", 35, ""},
                           {"Pumpkin", "fr_pumpkin", "1 h", 80, ""},
                           {"Tomato", "fr_tomato", "4 h", 0, "Level 9"}}}};

constexpr Words kRussian{"Магазин",
                         {"Семена", "Еда", "Украшения"},
                         {{{"Морковь", "fr_carrot", "2 мин", 10, ""},
                           {"Клубника", "fr_strawberry", "15 мин", 35, ""},
                           {"Тыква", "fr_pumpkin", "1 ч", 80, ""},
                           {"Помидор", "fr_tomato", "4 ч", 0, "Уровень 9"}}}};

/// What a shop that sells seeds would show: tabs over a grid of offers, two columns upright and four on
/// its side. It is the kit at work, as a dialog would use it.
ui::Element OfferTile(const Offer& offer) {
    using namespace ui;
    Element action = offer.locked.empty() ? PriceFrame().Then([price = offer.price](Node& node) {
        Images::GetImage(node.Find("Icon")->Require<Image>(), "coins");
        node.Find("Amount")->Require<Label>().SetText(std::to_string(price));
    })
                                          : LockedNote().Then([text = std::string(offer.locked)](Node& node) {
                                                Element::Part<Label>(node).SetText(text);
                                            });
    // What is locked shows faded.
    const Color tint = offer.locked.empty() ? Color::White() : kLockedTint;
    return Tile(Verbatim(std::string(offer.name), kNameText), Portrait(offer.sprite).Then([tint](Node& node) {
               Element::Part<Image>(node).SetColor(tint);
           }),
                Verbatim(std::string(offer.time), kNoteText), action)
        .Named(std::string(offer.name))
        .Wide();
}

void BuildShop(ui::Card& card, const Words& words) {
    using namespace ui;
    std::vector<Element> tabs;
    tabs.reserve(words.tabs.size());
    for (std::string_view tab : words.tabs) {
        tabs.push_back(Tab("").Named(std::string(tab)).Holding({Verbatim(std::string(tab), kNameText)}));
    }
    std::vector<Element> tiles;
    tiles.reserve(words.offers.size());
    for (const Offer& offer : words.offers) tiles.push_back(OfferTile(offer));
    card.SetTitle(words.title);
    card.Body(Tabs(tabs), Scroll(Grid({2, 4}, tiles)).Fill());
}

class SampleDialogTest : public KitTest {
protected:
    /// Every tile's name stands as far below the tile's top, and its button or lock as far above its foot,
    /// so that tiles side by side line up whether or not one of them is locked.
    static void ExpectTilesLineUp(ui::Card& card, std::string_view firstTile, std::string_view where) {
        std::vector<ui::CellGrid*> grids = card.GetNode().FindAllInChildren<ui::CellGrid>(Search::All);
        std::erase_if(grids, [firstTile](const ui::CellGrid* grid) {
            const std::vector<Node*> cells = grid->GetNode().Children();
            return cells.empty() || cells.front()->Name() != firstTile;
        });
        ASSERT_EQ(grids.size(), 1u) << where;
        // How far the name's top is below the tile's, and the action's foot above the tile's.
        const auto insets = [](const Node& tile) {
            const Rect outer = tile.Require<Box>().WorldRect();
            return Vec2{outer.max.y - tile.Children().front()->Require<Box>().WorldRect().max.y,
                        tile.Children().back()->Require<Box>().WorldRect().min.y - outer.min.y};
        };
        const std::vector<Node*> tiles = grids[0]->GetNode().Children();
        for (const Node* tile : tiles) {
            EXPECT_NEAR(insets(*tile).x, insets(*tiles.front()).x, 0.5f) << tile->Name() << where;
            EXPECT_NEAR(insets(*tile).y, insets(*tiles.front()).y, 0.5f) << tile->Name() << where;
        }
    }
};

TEST_F(SampleDialogTest, AShopLooksRightInEachShapeAndLanguageAndSurvivesTurning) {
    for (const auto& [language, words] : {std::pair{"en", kEnglish}, std::pair{"ru", kRussian}}) {
        Turn({540, 960});
        ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Full);
        BuildShop(card, words);
        RunFrames(3);
        for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{540, 960}}) {
            Turn(size);
            const std::string where = fmt::format(" {} at {}x{}", language, size.x, size.y);
            EXPECT_THAT(Faults(), IsEmpty()) << where;
            ExpectTilesLineUp(card, words.offers.front().name, where);
            Shot(fmt::format("{}-{}x{}", language, size.x, size.y));
        }
        card.GetNode().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace quoffles
