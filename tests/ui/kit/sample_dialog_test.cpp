#include <array>

#include "tests/ui_support/kit_test.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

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
    for (std::string_view tab : words.tabs) {
        tabs.push_back(Tab("").Named(std::string(tab)).Holding({Verbatim(std::string(tab), kNameText)}));
    }
    std::vector<Element> tiles;
    for (const Offer& offer : words.offers) tiles.push_back(OfferTile(offer));
    card.SetTitle(words.title);
    card.Body(Tabs(tabs), Scroll(Grid({2, 4}, tiles)).Fill());
}

class SampleDialogTest : public KitTest {};

TEST_F(SampleDialogTest, AShopLooksRightInEachShapeAndLanguageAndSurvivesTurning) {
    for (const auto& [language, words] : {std::pair{"en", kEnglish}, std::pair{"ru", kRussian}}) {
        Turn({540, 960});
        ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Full);
        BuildShop(card, words);
        RunFrames(3);
        for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{540, 960}}) {
            Turn(size);
            EXPECT_THAT(Faults(), IsEmpty()) << language << " at " << size.x << "x" << size.y;
            Shot(fmt::format("{}-{}x{}", language, size.x, size.y));
        }
        card.GetNode().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace quoffles
