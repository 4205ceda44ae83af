#pragma once

#include <string>
#include <vector>

#include "economy/help/quest_help_route.h"
#include "engine/base/port.h"

namespace quoffles {

/// The quests' help, for as long as it lives: it writes down what it was asked, in order, such as
/// "cost ra_wood 1", "craft fr_jam" or "requirement Level(5) dialog".
struct FakeQuestHelp : Object, QuestHelpRoute {
    FakeQuestHelp() { Port<QuestHelpRoute>::Provide(*this); }

    void CraftHelp(std::string_view kind) override { asked.push_back("craft " + std::string(kind)); }
    void CostHelp(std::string_view kind, bool isCheckBuy) override {
        asked.push_back("cost " + std::string(kind) + (isCheckBuy ? " 1" : " 0"));
    }
    void RequirementHelp(const Requirement& requirement, IDismissible* dialog) override {
        asked.push_back("requirement " + requirement.ToString() + (dialog ? " dialog" : ""));
    }

    void RunHelp(std::string_view action, std::string_view kind) override {
        asked.push_back("help " + std::string(action) + " " + std::string(kind));
    }
    void ToBuild(std::string_view kind) override { asked.push_back("build " + std::string(kind)); }
    void ToWorkshop(std::string_view kind, bool isPlantsMode) override {
        asked.push_back((isPlantsMode ? "greenhouse " : "workshop ") + std::string(kind));
    }

    std::vector<std::string> asked;
};

}  // namespace quoffles
