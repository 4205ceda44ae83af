/*
 * Feeds links to AppLinks and checks that printable ASCII without spaces gets through, up to a
 * limit of length, for links activated during a run and for the one that launched it.
 */
#include "engine/platform/app_links.h"

#include <gmock/gmock.h>

namespace quoffles {
namespace {

TEST(AppLinksTest, OnlyAShortLineOfPrintableTextReachesTheGame) {
    AppLinks links;
    std::vector<std::string> heard;
    Object owner;
    links.evLinkActivated.Connect(owner, [&](const std::string& url) { heard.push_back(url); });

    EXPECT_TRUE(links.Activate("quoffly://news?42"));
    EXPECT_TRUE(links.Activate(""));
    // Each breaks one rule: a line break, a space, a control character, a letter outside ASCII,
    // and a length 15 over kLongestLink.
    for (const std::string& bad :
         {std::string("quoffly://bank\n"), std::string("quoffly://bank bank"), std::string("quoffly://\x01"),
          std::string("quoffly://\xd0\xb1"), "quoffly://news?" + std::string(AppLinks::kLongestLink, 'a')}) {
        EXPECT_FALSE(links.Activate(bad)) << bad;
    }
    EXPECT_THAT(heard, testing::ElementsAre("quoffly://news?42", ""));

    links.SetLaunchLink("quoffly://bank\t");
    EXPECT_EQ(links.LaunchLink(), "");
    links.SetLaunchLink("quoffly://bank");
    EXPECT_EQ(links.TakeLaunchLink(), "quoffly://bank");
    EXPECT_EQ(links.TakeLaunchLink(), "") << "followed once a run";
}

}  // namespace
}  // namespace quoffles
