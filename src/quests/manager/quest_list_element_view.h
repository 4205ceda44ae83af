#pragma once

#include <string>

#include "engine/assets/sprite.h"

// How the quest column looks and where it stands: its elements, the all-quests button and its place on the
// screen. The column's behaviour is QuestList's.

namespace quoffles {

class Box;
class IGameEvent;
class Node;
class QuestList;
class QuestListElement;

/// The distance between two elements along the column, upright.
inline constexpr float kQuestListStep = 124;
/// The column's width: sliding this far right takes every element off the screen.
inline constexpr float kQuestListWidth = 380;

/// A new element under `container`, slid back.
QuestListElement& BuildQuestListElement(Node& container);
/// The all-quests button with its count, named "AllQuests", out of the screen until there are more quests
/// than the column shows.
Node& BuildAllQuestsElement(Node& container, QuestList& owner);
/// The face behind a quest's icon: gold for a main quest.
SpritePtr QuestListElementFace(bool main);
/// The badge of a timed event's quests: "event" and the station's look of the event.
std::string EventIconName(const IGameEvent& event);
/// Anchors the column at the right edge: under the HUD's strip upright, and on its side halfway down and
/// `safeBottom` lower.
void PlaceQuestList(Box& list, bool horizontal, float safeBottom);

}  // namespace quoffles
