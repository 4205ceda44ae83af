#include "engine/platform/files.h"
#include "server/stand_in_server.h"
#include "tests/play/boot_test.h"
#include "ui/images/images.h"
#include "ui/loading/content_source.h"

namespace quoffles {
namespace {

/// The content that the game fetches during play, from the stand-in's content host.
class ContentDownloadTest : public BootTest {
protected:
    static bool Keeps(std::string_view label) {
        Files& files = Service<Files>();
        return files.Exists(files.DataPath(fmt::format("downloads/{}.bundle", label)));
    }
};

TEST_F(ContentDownloadTest, WhatTheHostPublishesIsFetchedOnceAndKept) {
    std::string pictures(300'000, '\0');
    // The bytes run through all the values 0 to 250 before they repeat, as 251 is prime: index 1
    // gives 138, index 2 gives 25.
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = static_cast<char>(i * 7919 % 251);
    folder.Put("data/server/content/Icon.bundle", pictures);

    Driver& driver = Boot();
    driver.WaitUntil([] { return Images::Instance()->IsReady(); });
    EXPECT_FALSE(Images::Instance()->IsLoadError());
    EXPECT_TRUE(Keeps("Icon"));
    EXPECT_FALSE(Keeps("Music"));

    driver.Relaunch();
    WaitForTheValley();
    TaskGroup tasks;
    const Task<std::int64_t> size = tasks.Start(Service<ContentSource>().DownloadSize("Icon"));
    driver.WaitUntil([&] { return size.IsDone(); });
    EXPECT_EQ(size.Result(), 0) << "nothing is fetched again";

    // What is thrown away cannot be had again while the host is down, and a beginner plays on.
    Service<server::StandInServer>().SetContentBundle("Icon", "new pictures");
    Service<server::StandInServer>().SetFaults(server::Api::Content, {.errorStatus = 503});
    Images::Instance()->Preload(true, false);
    // Ready means here that the attempt has ended, even in an error, so the error is asked for
    // only afterwards.
    driver.WaitUntil([] { return Images::Instance()->IsReady(); });
    EXPECT_TRUE(Images::Instance()->IsLoadError());
    EXPECT_FALSE(Keeps("Icon"));

    Service<server::StandInServer>().SetFaults(server::Api::Content, {});
    Images::Instance()->Preload(false, false);
    driver.WaitUntil([] { return Images::Instance()->IsReady(); });
    EXPECT_FALSE(Images::Instance()->IsLoadError());
    // This text was published after the first download, so finding it proves a new fetch.
    EXPECT_EQ(Service<Files>().Read(Service<Files>().DataPath("downloads/Icon.bundle")), "new pictures");
}

}  // namespace
}  // namespace quoffles
