/*
 * Builds the economy views in a test scene, gives them data and reads back their labels, colours
 * and active nodes. Most views are built from the same element functions that dialogs use; a few
 * are put on bare nodes, with their fields set by hand. Frames have to run after building, so that
 * components wake before they are used. The last fixture puts many of the views on one card and
 * checks it in two languages and two screen shapes.
 */
#include "core/clock/game_clock.h"
#include "core/data/production/crafts.h"
#include "core/data/production/tools.h"
#include "economy/views/amount_views.h"
#include "economy/views/hint_panels.h"
#include "economy/views/image_view.h"
#include "economy/views/nkind_view.h"
#include "economy/views/timer_view.h"
#include "economy/views/ui_events_handler.h"
#include "economy/views/view_elements.h"
#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "sdk/lang/lang.h"
#include "tests/support/fake_quest_help.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Views {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewsTest : public KitTest {
protected:
    // Runs for each test, so the timers all start from the same server time.
    ViewsTest() { Utils::InitializeServerTime(1'700'000'000, false); }

    // Adds the element to the scene and runs frames before looking up the view, so the caller gets
    // one that has already woken. The view type cannot be deduced and must be named.
    template <class View>
    View& Build(const ui::Element& element) {
        Node& node = element.AddTo(Ui());
        RunFrames();
        return node.Require<View>();
    }

    static std::string Text(const Handle<Label>& label) { return std::string(label->Text()); }
};

// A dialog may fill a panel of items while it is still hidden, before the panel has ever woken.
TEST_F(ViewsTest, APanelFilledBeforeItIsFirstShownShowsItsItems) {
    Node& container = Ui().AddChild("Items");
    // The order is the test: the container is off before the panel is added and stays off during
    // Set, so the items must be kept until it wakes.
    container.SetActive(false);
    NKindPanel& panel = container.Add<NKindPanel>(NodeTemplate(NKindSlot()), container);
    panel.Set({{"ra_coal", 2}, {"ra_wood", 5}, {"ra_stone", 1}});
    container.SetActive(true);
    RunFrames();
    std::vector<std::string> shown;
    for (const NKindView* view : panel.Views()) shown.push_back(view->GetKind() + " " + Text(view->m_Label));
    EXPECT_THAT(shown, ElementsAre("ra_coal 2", "ra_wood 5", "ra_stone 1"));
    panel.Set({{"ra_wood", 1}});
    EXPECT_EQ(panel.Views().size(), 1U);
    // The second Set shows one item but still counts three views made: the spare ones are kept,
    // not destroyed.
    EXPECT_EQ(panel.MadeCount(), 3) << "the views are reused";
}

TEST_F(ViewsTest, ACountShowsItsSignOrItsFormat) {
    struct Case {
        int count;
        bool plus;
        std::string format;
        std::string shown;
    };
    NKindView& view = Build<NKindView>(NKindSlot());
    // Zero gets no plus and a negative count brings its own minus. A format replaces the sign: 3
    // with "x{0}" gives "x3", not "x+3".
    for (const Case& c : {Case{0, true, "", "0"}, Case{3, true, "", "+3"}, Case{-2, true, "", "-2"},
                          Case{3, false, "", "3"}, Case{3, true, "x{0}", "x3"}}) {
        view.usePlusSign = c.plus;
        view.Format = c.format;
        view.SetNKind({"ra_coal", c.count});
        EXPECT_EQ(Text(view.m_Label), c.shown) << c.count << c.format;
    }
    EXPECT_EQ(view.GetKind(), "ra_coal");

    // Bound to a counter, it follows the counter.
    ObservableProperty<int> coins(7);
    // The last case left its format and plus sign on the view. Without this reset the counter
    // would show as "x7".
    view.Format.clear();
    view.usePlusSign = false;
    // The 0 given with the kind is not shown; the label takes the counter's 7 at once.
    view.SetObservableProperty({"Coins", 0}, coins);
    EXPECT_EQ(Text(view.m_Label), "7");
    coins.Set(12);
    EXPECT_EQ(Text(view.m_Label), "12");
}

TEST_F(ViewsTest, AnIngredientIsShortOnlyWhileFewerAreAtHand) {
    auto& view = Build<NKindAvailabilityView>(AvailabilitySlot());
    std::vector<std::string> events;
    view.m_OnAvailable = [&] { events.push_back("available"); };
    view.m_OnUnavailable = [&] { events.push_back("unavailable"); };

    // Having exactly the needed amount is enough: 5 of 5 is green and has no extra button. The
    // arguments are the amount needed, then the amount at hand.
    view.SetData("ra_coal", 5, 5);
    EXPECT_EQ(Text(view.m_AmountLabel), "5/5");
    EXPECT_EQ(view.m_AmountLabel->Look().fill, ui::kGreenLook.fill);
    EXPECT_FALSE(view.auxButton()->IsActive());
    // The effect does nothing while the ingredient is available; otherwise it would bring up the
    // button here.
    view.PlayUnavailableEffect();
    EXPECT_FALSE(view.auxButton()->IsActive());

    view.SetData("ra_coal", 5, 4);
    EXPECT_EQ(Text(view.m_AmountLabel), "4/5");
    EXPECT_EQ(view.m_AmountLabel->Look().fill, ui::kRedLook.fill);
    EXPECT_TRUE(view.auxButton()->IsActive());

    // For an amount this large the label shows only what is needed, not "20/1500". The event is
    // sent again although the state stays unavailable.
    view.SetData("ra_coal", 1500, 20);
    EXPECT_EQ(Text(view.m_AmountLabel), "1500");
    EXPECT_THAT(events, ElementsAre("available", "unavailable", "unavailable"));

    // Hidden whatever the counts, until the player is told what is missing.
    view.m_AuxButtonVisibility = AuxButtonVisibility::Hidden;
    view.SetData("ra_coal", 5, 4);
    EXPECT_FALSE(view.auxButton()->IsActive());
    view.PlayUnavailableEffect();
    EXPECT_TRUE(view.auxButton()->IsActive());
}

// Gives a skin key to the views below its node. Key() returns a reference, so the test can set the
// key after the view has been built.
struct KeyProvider : Component, Skinnables::IKeyProvider {
    Skinnables::KeyData& Key() override { return key; }
    Skinnables::KeyData key;
};

/// Notes the keys that it is told to take, and ignores its provider's own.
struct SkinRecorder : Skinnables::Skinnable {
    void Refresh(const Skinnables::KeyChangedArgs& args) override {
        if (args.IsForceManualCall) keys.push_back(args.Key + " or " + args.CustomDefaultKey);
    }
    bool IsManualCallRefresh() const override { return true; }
    std::vector<std::string> keys;
};

TEST_F(ViewsTest, ASkinnedAmountTakesTheLookOfItsKeyAndState) {
    Node& dialog = Ui().AddChild("Dialog");
    KeyProvider& provider = dialog.Add<KeyProvider>();
    Node& node = dialog.AddChild("Need");
    // The node is off while the view is set up, so its label flag and skinnables are in place
    // before it wakes.
    node.SetActive(false);
    auto& recorder = node.Add<SkinRecorder>();
    auto& view = node.Add<NKindAvailabilityView>();
    view.m_IsSkinnableAmountLabel = true;
    view.m_AmountLabelSkinnables = {recorder};
    node.SetActive(true);
    RunFrames();

    view.SetData("ra_coal", 5, 5);  // No key yet: nothing to take.
    // Setting the key is enough to refresh the look: the view still remembers 5 of 5, which gives
    // the first "festival_available". The next SetData gives the unavailable one. The second half
    // of each note is the fallback key.
    provider.key.SetValue("festival");
    view.SetData("ra_coal", 5, 4);
    EXPECT_THAT(recorder.keys, ElementsAre("festival_available or default_available",
                                           "festival_unavailable or default_unavailable"));
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
}

TEST_F(ViewsTest, APriceCrossesOutOnlyADifferentOldPrice) {
    auto& view = Build<PriceView>(PriceButton());
    view.SetPrice({"Gold", 20}, Price{"Gold", 15});
    EXPECT_TRUE(view.m_CrossedLabel->GetNode().IsActive());
    EXPECT_EQ(Text(view.m_CrossedLabel), "20");
    EXPECT_EQ(Text(view.m_Label), "15");
    // Old and new price are equal here, and the view still has a crossed label from the call
    // before, which must be hidden.
    view.SetPrice({"Coins", 10}, Price{"Coins", 10});
    EXPECT_FALSE(view.m_CrossedLabel->GetNode().IsActive());
    EXPECT_EQ(Text(view.m_Label), "10");
    EXPECT_EQ(view.GetKind(), "Coins");
}

TEST_F(ViewsTest, APurchaseOfTheKindItselfShowsNoResourceLeftFromAnEarlierOne) {
    auto& view = Build<PurchaseView>(PurchaseRow());
    view.SetPurchase("pl_carrot", {"ra_wood", 3}, {"Coins", 10});
    EXPECT_TRUE(view.m_ResourceName->GetNode().IsActive());
    EXPECT_EQ(Text(view.m_ResourceName), "Wood");
    EXPECT_EQ(Text(view.m_ItemName), "Carrots");

    // Bought kind and resource are now the same, so both name and icon of the resource go away.
    // The view is reused on purpose: "Wood" from the first call would otherwise stay visible.
    view.SetPurchase("ra_coal", {"ra_coal", 4}, {"Coins", 10});
    EXPECT_FALSE(view.m_ResourceName->GetNode().IsActive());
    EXPECT_FALSE(view.m_ResourceIcon->GetNode().IsActive());
    EXPECT_EQ(Text(view.m_PurchasedAmount), "4");
}

TEST_F(ViewsTest, PipsShowThePoints) {
    auto& view = Build<ActionPointsView>(ActionPoints(3));
    const auto lit = [&] {
        std::vector<bool> shown;
        for (const Handle<Node>& pip : view.m_ActionPointImages) shown.push_back(pip->IsActive());
        return shown;
    };
    view.SetActionPoints(2);
    EXPECT_THAT(lit(), ElementsAre(true, true, false));
    view.SetActionPoints(0);
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    // More points than pips lights them all; the count is not used as an index past the third.
    view.SetActionPoints(9);
    EXPECT_THAT(lit(), ElementsAre(true, true, true));
}

TEST_F(ViewsTest, ACountdownEndsOnceAndStaysAtZero) {
    auto& view = Build<TimerView>(Timer());
    int ended = 0;
    view.SetOnEndTimeOnceAction([&] { ++ended; });
    view.StartTimer(90, true);
    EXPECT_EQ(Text(view.m_TimerLabel), "1m 30s");
    // 29.5 seconds are left and the label says 30s, so a part of a second is rounded up.
    RunSeconds(60.5);
    EXPECT_EQ(Text(view.m_TimerLabel), "30s");
    EXPECT_EQ(ended, 0);
    RunSeconds(31);
    EXPECT_EQ(Text(view.m_TimerLabel), "0s");
    // Runs on past the end to show that the action is not called again and the label does not go
    // below zero.
    RunSeconds(3);
    EXPECT_EQ(Text(view.m_TimerLabel), "0s");
    EXPECT_EQ(ended, 1);

    // Hidden for a while, it shows the right time again.
    view.SetOnEndTimeOnceAction([&] { ++ended; });
    // With false the timer counts up from its start. Beginning at 0 it calls the action inside
    // StartTimer, before any frame has run.
    view.StartTimer(0, false);
    EXPECT_EQ(ended, 2);
    view.GetNode().SetActive(false);
    // The view gets no updates while its node is off, so it must work out the time from the clock
    // when it returns: 3 x 3600 + 60 seconds is 3h 1m.
    m_Device.Skip(3 * 3600 + 60);
    view.GetNode().SetActive(true);
    RunFrames();
    EXPECT_EQ(Text(view.m_TimerLabel), "3h 1m");
}

TEST_F(ViewsTest, AnImageByNameShowsOnceItsPictureIsOnIt) {
    Root().AddChild("Images").Add<Images>();
    Image& image = AddWidget<Image>(Ui(), "Avatar");
    auto& view = image.GetNode().Add<ImageView>();
    view.m_Image = image;
    ImageViewData data = ImageViewData::Named("glyph_check");
    data.color = Color::Hex(0x336699);
    view.Refresh(data);
    RunFrames(2);
    EXPECT_TRUE(image.IsEnabled());
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetColor(), Color::Hex(0x336699));

    // A record of no known type changes nothing.
    view.Refresh(ImageViewData{.spriteAccessData = SpriteAccessData{}, .color = Color::White()});
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(testing::StartsWith("unexpected spriteAccessType='Unset'")));
    // The refused record asked for white, so the old colour proves that the type is checked before
    // anything is applied.
    EXPECT_EQ(image.GetColor(), Color::Hex(0x336699));
}

TEST_F(ViewsTest, HintsNameTheMissingItemOrTool) {
    // The building is a kind like any other and its name comes from the language table, hence
    // "Made in the Wood" below. A kind without a row here, such as ra_iron, is refused with an
    // exception.
    UseTable<Data::Crafts>(R"([{"kind": "ra_coal", "building": "ra_wood"}])");
    Node& node = Ui().AddChild("Hint");
    auto& kick = node.Add<RequiredKickPricePanel>();
    kick.m_TitleLabel = AddWidget<Label>(node, "Title");
    kick.m_CraftBuildingName = AddWidget<Label>(node, "Where");
    kick.SetKickPrice({"ra_coal", 2});
    EXPECT_EQ(Text(kick.m_TitleLabel), "Needed: Coal");
    EXPECT_EQ(Text(kick.m_CraftBuildingName), "Made in the Wood");
    EXPECT_THROW(kick.SetKickPrice({"ra_iron", 1}), std::invalid_argument);

    kick.OnCraftButtonClick();  // Nobody to ask.
    // From here on a click has somebody to ask. Only one request is noted, so the earlier click
    // was dropped and not kept for later.
    FakeQuestHelp help;
    kick.OnCraftButtonClick();
    EXPECT_THAT(help.asked, ElementsAre("craft ra_coal"));

    auto& tool = node.Add<RequiredToolPanel>();
    tool.m_ToolEffectText = AddWidget<Label>(node, "Effect");
    tool.m_ToolRequiredText = AddWidget<Label>(node, "Required");
    // Filled in by hand, since the panel takes the row itself and needs no table. The period of 4
    // becomes the number in the effect text.
    Data::ToolItem axe;
    axe.kind = "axe";
    axe.type = "axe";
    axe.period = 4;
    tool.SetTool(axe);
    EXPECT_EQ(Text(tool.m_ToolEffectText), "Every 4 chops, one more comes free.");
    EXPECT_EQ(Text(tool.m_ToolRequiredText), "You need the Axe for this");
}

TEST_F(ViewsTest, ARelayPassesOnlyTheEventsThatItHas) {
    auto& relay = Ui().AddChild("Relay").Add<UIEventsHandler>();
    std::vector<std::string> heard;
    relay.evPointerClick.Connect(*this, [&](const PointerEvent&) { heard.push_back("click"); });
    const PointerEvent event;
    // The down event does not exist yet, so this press goes nowhere. After emplace() below creates
    // it, the same call is heard once.
    relay.OnPointerDown(event);
    EXPECT_FALSE(relay.AcceptsDrag(event));
    relay.evPointerDown.emplace().Connect(*this, [&](const PointerEvent&) { heard.push_back("down"); });
    relay.OnPointerDown(event);
    relay.OnClick(event);
    EXPECT_THAT(heard, ElementsAre("down", "click"));
}

}  // namespace
}  // namespace quoffles::Views

namespace quoffles::Views {
namespace {

// Puts the views together on one card, in three steps that must keep their order. BuildSample
// describes the elements and binds the handles, frames then build the nodes, and Fill gives the
// views their data through the handles.
class ViewsLookTest : public ViewsTest {
protected:
    /// A seed shop's offers and a recipe's ingredients, as the dialogs would fill them.
    void BuildSample(ui::Card& card) {
        using namespace ui;
        struct Offer {
            std::string kind;
            int count;
            int price;
            std::optional<int> discount;
            int seconds;
        };
        // Bind keeps a reference to each handle until the card is built.
        m_Counts.reserve(3);
        m_Timers.reserve(3);
        m_Prices.reserve(3);
        // The reserved sizes must cover the three offers and the two ingredients below. One more
        // emplace_back would move the vector's elements and leave the bound references pointing at
        // freed memory, so raise these numbers along with the rows.
        m_Needs.reserve(2);
        std::vector<Element> tiles;
        // Only the tomato has a discount, so the card shows both a crossed price, 40 to 35, and
        // plain ones.
        for (const Offer& offer : {Offer{"pl_carrot", 5, 10, {}, 120}, Offer{"pl_tomato", 3, 40, 35, 900},
                                   Offer{"pl_pumpkin", 1, 80, {}, 3600}}) {
            tiles.push_back(Tile(Verbatim(Lang::GetString(offer.kind), kNameText),
                                 NKindSlot().Bind(m_Counts.emplace_back()),
                                 Timer().Bind(m_Timers.emplace_back()),
                                 PriceButton().Bind(m_Prices.emplace_back()))
                                .Wide());
            // Pushed in the same pass as the handles, so one index in Fill picks the offer and its
            // views.
            m_Offers.emplace_back(offer.kind, offer.count, offer.price, offer.discount, offer.seconds);
        }
        // The locked tile has no handles and no entry in m_Offers, so Fill leaves it alone.
        tiles.push_back(Tile(Verbatim(Lang::GetString("pl_strawberry"), kNameText), Portrait("pl_strawberry"),
                             LockedNote().Then([](Node& node) {
                                 // The label exists only once its node has been built, which is
                                 // why the text is set in Then and not here directly.
                                 Element::Part<Label>(node).SetText(
                                     Lang::GetReplaceString("req_level", "__LEVEL__", "9"));
                             }))
                            .Wide());
        card.Body(Scroll(Grid({2, 4}, tiles)).Fill(),
                  Well(Row(AvailabilitySlot().Bind(m_Needs.emplace_back()),
                           AvailabilitySlot().Bind(m_Needs.emplace_back()), ActionPoints(3).Bind(m_Points)))
                      .Wide());
    }

    void Fill() {
        for (std::size_t i = 0; i < m_Offers.size(); ++i) {
            const auto& [kind, count, price, discount, seconds] = m_Offers[i];
            // The handles can be used only after the card's nodes are built, so frames must run
            // between BuildSample and this.
            m_Counts[i]->usePlusSign = true;
            m_Counts[i]->SetNKind({kind, count});
            m_Timers[i]->StartTimer(seconds, true);
            m_Prices[i]->SetPrice({"Coins", price},
                                  discount ? std::optional(Price{"Coins", *discount}) : std::nullopt);
        }
        // One ingredient is short, 3 of 5, and one is plentiful, 7 for 2, so both looks appear in
        // the picture.
        m_Needs[0]->SetData("ra_wood", 5, 3);
        m_Needs[1]->SetData("ra_coal", 2, 7);
        m_Points->SetActionPoints(2);
    }

    // Holds the fields in the order of BuildSample's Offer, which is local to that function and
    // cannot be named here.
    std::vector<std::tuple<std::string, int, int, std::optional<int>, int>> m_Offers;
    std::vector<Handle<NKindView>> m_Counts;
    std::vector<Handle<TimerView>> m_Timers;
    std::vector<Handle<PriceView>> m_Prices;
    std::vector<Handle<NKindAvailabilityView>> m_Needs;
    Handle<ActionPointsView> m_Points;
};

TEST_F(ViewsLookTest, TheViewsFitInEachShapeAndLanguage) {
    struct Language {
        Lang::Locale locale;
        const char* name;
        const char* title;
    };
    for (const auto& [locale, name, title] :
         {Language{Lang::Locale::EN, "en", "Shop"}, Language{Lang::Locale::RU, "ru", "Магазин"}}) {
        // The language comes first, because BuildSample reads the translated names while it
        // describes the tiles.
        SetLanguage(locale);
        Turn({540, 960});
        ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Full);
        card.SetTitle(title);
        BuildSample(card);
        RunFrames(2);
        Fill();
        RunFrames(3);
        EXPECT_THAT(Faults(), IsEmpty()) << name;
        Shot(std::string("upright_") + name);
        // The same filled card is turned, not built again, so this also checks that the layout
        // follows a change of shape.
        Turn({1280, 720});
        RunFrames(3);
        EXPECT_THAT(Faults(), IsEmpty()) << name;
        Shot(std::string("side_") + name);
        // The card goes before its handles are cleared. The vectors must be empty for the next
        // language, or index 0 would still mean a view of the destroyed card and the reserved
        // space would run out.
        card.GetNode().DestroyNow();
        RunFrames();
        m_Offers.clear();
        m_Counts.clear();
        m_Timers.clear();
        m_Prices.clear();
        m_Needs.clear();
    }
}

}  // namespace
}  // namespace quoffles::Views
