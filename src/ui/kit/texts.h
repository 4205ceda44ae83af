#pragma once

#include "engine/text/label.h"
#include "ui/kit/element.h"

// Bind any of these to a Label.

namespace quoffles::ui {

/// The text of a key.
Element Text(std::string_view key, const TextStyle& style = kBodyText);
/// Empty until code fills it.
Element Text(const TextStyle& style = kBodyText);
/// A text that is no key: a number, or one that has been looked up already.
Element Verbatim(std::string markup, const TextStyle& style = kBodyText);

/// Stands in for a list that has nothing in it, and says why.
Element EmptyNote(std::string_view key = {});
/// Stands in for the button of something locked, and says what opens it.
Element LockedNote(std::string_view key = {});
/// A clock and the time beside it.
Element TimerPlate();

}  // namespace quoffles::ui
