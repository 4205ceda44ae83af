// The SDK's backend client in the running game, against the embedded stand-in, over real HTTP.

#include "engine/platform/device.h"
#include "sdk/backend/server.h"
#include "sdk/settings/services_config.h"
#include "server/stand_in_server.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

// The instance is tested before it is asked, so this can be polled from the first frames of a
// start: as long as the handle is empty, the answer is simply no session.
bool HasSession() {
    const auto& server = Corvane::Server::Instance();
    return server && server->HasSession();
}

TEST_F(BootTest, TheGameOpensABackendSessionAndReportsAPurchaseThere) {
    Driver& driver = Boot();
    driver.WaitUntil(HasSession);
    EXPECT_FALSE(Corvane::IsAdmin());

    bool saved = false;
    // The callback writes to a local of this test, so the test has to wait for it before it ends
    // and before the count is read.
    Corvane::Server::Instance()->SendSavePurchaseRequest(
        {"gold_1", "RUB", 99, "receipt"}, [&](const auto&) { saved = true; }, nullptr);
    driver.WaitUntil([&] { return saved; });
    EXPECT_EQ(Service<server::StandInServer>().ReportedPurchases("gold_1"), 1);
}

TEST_F(BootTest, TheHandshakeMakesOnlyAnAdminsDeviceOne) {
    // Set before the launch, because the handshake runs during the start.
    options.prepare = [] { ServicesConfig::Current().adminDevices = {Service<Device>().Id()}; };
    Driver& driver = Boot();
    driver.WaitUntil(HasSession);
    EXPECT_TRUE(Corvane::IsAdmin());
}

}  // namespace
}  // namespace quoffles
