// The chain of start-up offers: the news once, then each stage's offers one at a time, each after the dialog
// before it has closed.

#include "objects/scene/startup_offers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_scene/startup_offers_chain.h"
#include "save/remote/external_payments.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

// Runs the chain on a small UI scene where one recorder dialog stands in for every offer. The
// chain asks a stage's source for something new, the source opens a ShowOffer through the dialog
// manager, and the recorder notes its name and stays open until the test dismisses it. Frames are
// run between the steps so that the chain can notice what has changed.
struct ShowOffer {
    std::string name;
};

/// Stands in for an offer's dialog, and notes each that it shows.
class OfferRecorder final : public BaseDialog {
public:
    void Open(const ShowOffer& request) {
        shown.push_back(request.name);
        Show();
    }
    void UpdateContext() override {}
    std::vector<std::string> shown;
};

// Carries no name; the route in the fixture gives it "other".
struct OtherDialog {};

/// The web-shop payments, which finish when the test says and as it says.
class PaymentsStub final : public Object, public RemotingAPI::ExternalPayments {
public:
    // Registers itself on construction, so a stub has to exist before the chain starts for the
    // chain to wait on it. Without one, as in the first test, the offers come straight away.
    PaymentsStub() { Port<RemotingAPI::ExternalPayments>::Provide(*this); }
    void Init(const RemotingAPI::ServerResponseData&) override {}
    Task<> WaitAndCompleteAll() override { return done.GetTask(); }
    Promise<> done;
};

class StartupOffersTest : public KitTest {
protected:
    StartupOffersTest() {
        DialogManager& dialogs = DialogManager::AddTo(Root().AddChild("Dialogs"));
        dialogs.Route<ShowOffer, OfferRecorder>();
        // Routed to the same recorder, so that the foreign dialog and the offers end up in one
        // list, in the order they opened.
        dialogs.Route<OtherDialog, OfferRecorder>(
            [](OfferRecorder& dialog, const OtherDialog&) { dialog.Open({"other"}); });
        RunFrames();
    }

    /// A stage whose offers are shown in turn, each once.
    void Join(StartupOfferStage stage, std::vector<std::string> offers) {
        // Shared, so that copies of the function below all take from one list and an offer shown
        // through one is gone for the others.
        auto left = std::make_shared<std::vector<std::string>>(std::move(offers));
        m_Sources.Join(stage, {.name = "stage", .tryShowNew = [left] {
                                   // False says that the stage has nothing left, true that a
                                   // dialog has just opened. With "sale 1" and "sale 2", two calls
                                   // return true and the third returns false.
                                   if (left->empty()) return false;
                                   DialogManager::Open(ShowOffer{left->front()});
                                   left->erase(left->begin());
                                   return true;
                               }});
    }

    StartupOffersChain& Chain() {
        // Made at the first call and again after the handle has been cleared, which is how a test
        // gets a second start.
        if (!m_Chain) m_Chain = Root().AddChild("Chain").Add<StartupOffersChain>(m_Sources);
        return *m_Chain;
    }

    static OfferRecorder& Recorder() { return *DialogManager::GetDialog<OfferRecorder>(); }
    static std::vector<std::string> Shown() {
        // The recorder may not exist before the first dialog opens; that counts as nothing shown.
        // Recorder() has no such check and needs a dialog opened before.
        const Handle<OfferRecorder> recorder = DialogManager::GetDialog<OfferRecorder>();
        return recorder ? recorder->shown : std::vector<std::string>{};
    }
    /// Closes the open offer and lets the chain see it.
    void CloseOffer() {
        // A failed assertion leaves only this helper, not the test, but it does keep a closed
        // dialog from being dismissed.
        ASSERT_TRUE(Recorder().IsOpen());
        Recorder().Dismiss();
        RunFrames(3);
    }

    StartupOfferSources m_Sources;
    Handle<StartupOffersChain> m_Chain;
};

// Joined in another order than they are shown in: news, sale groups, puzzles, newcomer bonuses.
// "news 2" never appears, because the news stage is asked only once, while the sale stage is asked
// until it is empty.
TEST_F(StartupOffersTest, EachOfferWaitsForTheDialogBeforeItInTheOrderOfTheStages) {
    Join(StartupOfferStage::NewcomerBonuses, {"newcomer"});
    Join(StartupOfferStage::Puzzles, {"puzzle"});
    Join(StartupOfferStage::SaleGroups, {"sale 1", "sale 2"});
    Join(StartupOfferStage::News, {"news 1", "news 2"});
    // A dialog that is open already holds them all back.
    DialogManager::Open(OtherDialog{});
    RunFrames();
    Chain().StartPendingOffers();
    RunFrames(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"other"}));
    EXPECT_TRUE(Chain().IsRunning());

    const std::vector<std::string> expected = {"other", "news 1", "sale 1", "sale 2", "puzzle", "newcomer"};
    // Here i is the number of names expected after a close: 2 gives "other" and "news 1", and 6
    // gives the whole list. One more close after the loop ends the chain.
    for (std::size_t i = 2; i <= expected.size(); ++i) {
        CloseOffer();
        EXPECT_EQ(Shown(), std::vector(expected.begin(), expected.begin() + static_cast<long>(i)));
    }
    CloseOffer();
    EXPECT_EQ(Shown().size(), expected.size()) << "the news is asked once a start";
    EXPECT_FALSE(Chain().IsRunning());

    // Once a start: a second call shows nothing.
    Join(StartupOfferStage::SaleGroups, {"sale 3"});
    Chain().StartPendingOffers();
    RunFrames(3);
    EXPECT_EQ(Shown().size(), expected.size());
}

TEST_F(StartupOffersTest, TheChainWaitsForTheWebShopPaymentsAndShowsNothingWhenTheyFail) {
    Join(StartupOfferStage::SaleGroups, {"sale"});
    {
        PaymentsStub payments;
        Chain().StartPendingOffers();
        RunFrames(3);
        EXPECT_TRUE(Shown().empty()) << "until the payments are credited";
        // The failure ends the chain before any source is asked, so "sale" is still in its list
        // for the second chain.
        payments.done.Reject(std::make_exception_ptr(std::runtime_error("no reply")));
        RunFrames(3);
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(Chain().IsRunning());
    }

    // A chain runs once, so the second half needs a new one; clearing the handle makes Chain()
    // build it over the same sources.
    Root().Find("Chain")->Destroy();
    RunFrames();
    m_Chain = nullptr;
    PaymentsStub payments;
    Chain().StartPendingOffers();
    payments.done.Resolve();
    RunFrames(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"sale"}));
}

// Needs no scene or fixture, as the sources are a plain object.
TEST(StartupOfferSourcesTest, AStageTakesOneSourceWithANameAndAShow) {
    StartupOfferSources sources;
    EXPECT_EQ(sources.Find(StartupOfferStage::Puzzles), nullptr);
    EXPECT_THROW(sources.Join(StartupOfferStage::Puzzles, {.name = "", .tryShowNew = [] { return false; }}),
                 std::invalid_argument);
    EXPECT_THROW(sources.Join(StartupOfferStage::Puzzles, {.name = "puzzles", .tryShowNew = nullptr}),
                 std::invalid_argument);
    sources.Join(StartupOfferStage::Puzzles, {.name = "first", .tryShowNew = [] { return false; }});
    // A second join to the same stage does not throw but takes the place of the first.
    sources.Join(StartupOfferStage::Puzzles, {.name = "second", .tryShowNew = [] { return true; }});
    EXPECT_EQ(sources.Find(StartupOfferStage::Puzzles)->name, "second");
}

}  // namespace
}  // namespace quoffles
