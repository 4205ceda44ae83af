#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace quoffles {

class BoardObject;
class Driver;

/// The first object of `kind` on the loaded valley's board that a tap can reach: in an open area, and
/// with a spot of its picture where it is the object that a tap selects. Throws DriveError when there is
/// none.
BoardObject& FindTappableObject(std::string_view kind);

/// The object with that record id on the loaded valley's board. Throws DriveError when there is none.
BoardObject& FindObjectById(std::string_view id);

/// Taps the picture of the first such object. The view first moves so that the spot lies under the centre
/// pointer, which is also where a tap acts when the player taps by the pointer.
void TapObject(Driver& driver, std::string_view kind);
/// Taps that object's picture in the same way. Throws DriveError when no spot of it selects it.
void TapObject(Driver& driver, BoardObject& object);
/// Moves the view as TapObject does and gives the screen point where a press reaches the object.
Vec2 ShowObjectSpot(Driver& driver, BoardObject& object);

}  // namespace quoffles
