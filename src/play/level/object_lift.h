#pragma once

namespace quoffles {

class BoardObject;

/// Lifts the object's pictures up and to the front, as while the player carries it, in a short glide.
/// ResetVisualLayerPosition puts them down again.
void LiftVisualLayer(BoardObject& obj);

}  // namespace quoffles
