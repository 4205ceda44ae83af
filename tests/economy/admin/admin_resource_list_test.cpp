/*
 * Checks admin buttons that give the player whatever a provider lists. Two buttons share one fake
 * provider on the node above: one asks for the whole list and one for a target. The fake records
 * each request and each refresh, so the tests can compare these with what the player received.
 */
#include "economy/admin/admin_resource_list.h"

#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

/// Lists what it is told to, by the name of the node that asks.
class FakeProvider final : public Component, public IAdminResourceListProvider {
public:
    std::vector<NKind> AdminGetResourceList(const Node* target) override {
        // A null target is recorded as an empty name, which is how the test recognises a request
        // for the whole list.
        targets.push_back(target ? target->Name() : "");
        return list;
    }
    void AdminForceUpdateInterface() override { ++updates; }

    std::vector<NKind> list;
    std::vector<std::string> targets;
    int updates = 0;
};

class AdminResourceListTest : public PlayerTest {
protected:
    AdminResourceListTest() {
        m_Player = AddPlayer();
        Node& screen = Root().AddChild("Screen");
        m_Provider = screen.Add<FakeProvider>();
        Node& offer = screen.AddChild("Offer");
        m_PerTarget = AdminAddResourceList::Button(true).AddTo(offer).Require<AdminAddResourceList>();
        m_Whole = AdminAddResourceList::Button().AddTo(screen).Require<AdminAddResourceList>();
        RunFrames();
    }

    // Clicks the inner button, so the path from click to gift is covered as well.
    static void Press(AdminAddResourceList& adder) {
        ui::Element::Below(adder.GetNode(), "AdminBtAdd").Require<Button>().Click();
    }

    Handle<Player> m_Player;
    Handle<FakeProvider> m_Provider;
    Handle<AdminAddResourceList> m_PerTarget;
    Handle<AdminAddResourceList> m_Whole;
};

TEST_F(AdminResourceListTest, TheButtonFollowsTheGateAndGivesWhatTheScreenLists) {
    Node& button = ui::Element::Below(m_Whole->GetNode(), "AdminBtAdd");
    EXPECT_FALSE(button.IsActiveSelf());
    Corvane::SetAdmin(true);
    EXPECT_TRUE(button.IsActiveSelf());

    m_Provider->list = {NKind("ra_wood", 3), NKind("Coins", 50)};
    const int coins = m_Player->Coins().Value();
    Press(*m_Whole);
    // Each press gives 3 wood and 50 coins, so the two together make 6 and 100.
    Press(*m_PerTarget);
    EXPECT_EQ(m_Player->GetStorage().GetValue("ra_wood", 0), 6);
    EXPECT_EQ(m_Player->Coins().Value(), coins + 100);
    EXPECT_EQ(m_Provider->updates, 2);
    EXPECT_THAT(m_Provider->targets, testing::ElementsAre("", "AdminAddResource"));

    AdminService::Instance()->SetEnabled(false);
    EXPECT_FALSE(button.IsActiveSelf());
    // Called directly, as the button is now inactive. The unchanged 6 below shows that the refusal
    // comes before anything is given.
    EXPECT_THROW(m_Whole->AddResource(), std::runtime_error);
    EXPECT_EQ(m_Player->GetStorage().GetValue("ra_wood", 0), 6);
}

TEST_F(AdminResourceListTest, AnEmptyListGivesNothingAndALoneButtonRefusesToWake) {
    Corvane::SetAdmin(true);
    m_Whole->AddResource();
    // With nothing to give, the provider is not told to refresh either.
    EXPECT_EQ(m_Provider->updates, 0);

    AdminAddResourceList::Button().AddTo(Root().AddChild("Nowhere"));
    // The failure to wake is looked for in the log, as AddTo does not throw it to the test.
    EXPECT_THAT(TakeLog(LogType::Exception),
                testing::Contains(testing::HasSubstr("holds no IAdminResourceListProvider")));
}

}  // namespace
}  // namespace quoffles
