#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/objects/board_object.h"

namespace quoffles::StepClips {

// Objects that are damaged step by step (garbage, gift boxes) show the clip "step1" while intact and
// "step2" onward as they take blows. A step clip's last frame is its shadow. A step may have a looping
// companion, its name with "_anim", and a "ground" clip may lie under all of them.

inline constexpr std::string_view kStep = "step";
inline constexpr std::string_view kAnim = "anim";
inline constexpr std::string_view kGround = "ground";
inline constexpr std::string_view kAnimSuffix = "_anim";

/// The aliases that light up when such an object is selected.
std::vector<std::string> HighlightedClips();

/// Whether the object's clips have one of that name. False while nothing shows board objects.
bool Has(const BoardObject& object, std::string_view name);
/// How many of "step1", "step2", ... it has, counting until one is missing.
int Count(const BoardObject& object);
/// "step" followed by the number.
std::string Name(int step);

/// Shows the step clip `name` (with its shadow and companion) in place of the step shown so far, and the
/// ground under it if it has one. The companion is placed at `animOffset`, in cells, when given.
void Show(BoardObject& object, std::string_view name, const Vec2* animOffset = nullptr);

/// The clip shown under the alias "step"; null when none is.
AnimationPtr Shown(const BoardObject& object);

}  // namespace quoffles::StepClips
