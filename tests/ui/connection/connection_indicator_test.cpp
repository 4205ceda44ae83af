/*
 * Checks the count of open exchanges and the icon that shows it. The first test calls
 * ConnectionLinks alone. The second runs the indicator for a while and compares the sequence of
 * sprites it went through, first with links, then after an error and with the network away.
 */
#include "ui/connection/connection_indicator.h"

#include <cmath>

#include "engine/platform/simulated_device.h"
#include "save/remote/connection_links.h"
#include "tests/support/widget_test.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using enum ConnectionLinks::StatusLink;

class ConnectionIndicatorTest : public WidgetTest {
protected:
    ConnectionIndicator& AddIndicator() {
        ConnectionIndicator::Icon(32).AddTo(Ui());
        RunFrames();
        return *ConnectionIndicator::Instance();
    }

    /// The sprites that it shows over that many seconds, each once for as long as it stays.
    static std::vector<std::string> ShownFor(double seconds) {
        std::vector<std::string> shown;
        // Rounds to whole frames, because a division that falls just short would otherwise lose
        // one.
        for (long frame = 0, frames = std::lround(seconds / kStep); frame < frames; ++frame) {
            RunFrames();
            const std::string& now = ConnectionIndicator::Instance()->Shown();
            // Compares with the last entry only, so a sprite that comes back later is listed
            // again.
            if (shown.empty() || shown.back() != now) shown.push_back(now);
        }
        return shown;
    }
};

TEST_F(ConnectionIndicatorTest, ExchangesAreCountedAndAnErrorForgetsThemUntilTheNextBegins) {
    // An end without a begin must not take the count below zero.
    ConnectionLinks::LinkEnd();
    EXPECT_EQ(ConnectionLinks::Status(), StatusOff);
    EXPECT_EQ(ConnectionLinks::Links(), 0);

    ConnectionLinks::LinkBegin();
    ConnectionLinks::LinkBegin();
    ConnectionLinks::LinkEnd();
    EXPECT_EQ(ConnectionLinks::Status(), StatusOn);
    ConnectionLinks::LinkEnd();
    EXPECT_EQ(ConnectionLinks::Status(), StatusOff);

    for (int i = 0; i < 3; ++i) ConnectionLinks::LinkBegin();
    // The error drops all three open exchanges. The end that still arrives from one of them must
    // neither clear the error nor make the count negative.
    ConnectionLinks::LinkError();
    ConnectionLinks::LinkEnd();
    EXPECT_EQ(ConnectionLinks::Status(), StatusError);
    EXPECT_EQ(ConnectionLinks::Links(), 0);
    ConnectionLinks::LinkBegin();
    EXPECT_EQ(ConnectionLinks::Status(), StatusOn);
}

TEST_F(ConnectionIndicatorTest, ItAnimatesWhileLinkedAndTwentyFramesMoreThenRestsWhereItGot) {
    const ConnectionIndicator& indicator = AddIndicator();
    EXPECT_EQ(indicator.Shown(), "net_link_0");
    EXPECT_THAT(ShownFor(1), testing::ElementsAre("net_link_0"));

    ConnectionLinks::LinkBegin();
    const std::vector<std::string> linked = ShownFor(1);
    // At 0.15 s a sprite, one second has room for the four sprites and the return to the first.
    ASSERT_GE(linked.size(), 5);
    EXPECT_THAT(std::vector(linked.begin(), linked.begin() + 5),
                testing::ElementsAre("net_link_0", "net_link_1", "net_link_2", "net_link_3", "net_link_0"));
    ConnectionLinks::LinkEnd();
    // Twenty frames of 0.15 s each after the end, and then it stays.
    const std::vector<std::string> after = ShownFor(4);
    // The sprite already on show and twenty more make 21. One either way allows for the point
    // within a sprite's time at which the link ended.
    EXPECT_GE(after.size(), 20);
    EXPECT_LE(after.size(), 22);
    EXPECT_THAT(ShownFor(2), testing::ElementsAre(after.back()));

    // The error shows until the network and the links are well again, and then an animation frame.
    ConnectionLinks::LinkError();
    EXPECT_THAT(ShownFor(0.5), testing::ElementsAre("net_link_error"));
    ConnectionLinks::SetStatus(StatusOff);
    // The links are well again here, so the error sprite now stays because of the network alone.
    m_Device.reachability = Reachability::NotReachable;
    EXPECT_THAT(ShownFor(0.5), testing::ElementsAre("net_link_error"));
    m_Device.reachability = Reachability::ViaLocalAreaNetwork;
    EXPECT_THAT(ShownFor(0.5), testing::ElementsAre(testing::Ne("net_link_error")));
}

}  // namespace
}  // namespace quoffles
