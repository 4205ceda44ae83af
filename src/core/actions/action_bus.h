#pragma once

#include <string_view>

#include "core/actions/quest_action.h"
#include "engine/base/signal.h"

namespace quoffles {

/// Something that the player has done. Its texts last only as long as the call that hands it over.
struct Deed {
    std::string_view action;  ///< One of QuestAction.
    std::string_view kind;    ///< What it was done to; may be empty.
    float amount = 1;
};

/// Carries what the player does from wherever it happens up to the quests and the achievements. Listeners
/// run inside the call, and may report more. A Service.
///
///     ActionBus::Report(QuestAction::AC_HARVEST_PLANT, plant.kind);
class ActionBus {
public:
    /// For quests and achievements alike.
    static void Report(std::string_view action, std::string_view kind = {}, float amount = 1);
    /// For the quests alone: what the achievements hear of under another kind, or not at all.
    static void ReportToQuests(std::string_view action, std::string_view kind = {}, float amount = 1);
    /// For the achievements alone: what a quest has counted already, or counts under another kind.
    static void ReportToAchievements(std::string_view action, std::string_view kind);
    /// A tap on an object of the player's own valley, on which a quest may be waiting to open.
    static void ReportObjectClick(std::string_view objectName);

    // The quests listen to these two.
    Signal<const Deed&> evDeed;
    Signal<std::string_view> evObjectClick;

    /// The achievements listen to this one. It follows evDeed.
    Signal<const Deed&> evAchievementDeed;
};

}  // namespace quoffles
