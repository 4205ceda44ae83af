#pragma once

#include <functional>

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/controls/offset_button.h"
#include "ui/kit/element.h"

namespace quoffles::ui {

/// The kit's button. It dips while it is held, and turns grey while it is not interactable.
class ButtonView final : public OffsetButton {
public:
    enum class Shape { Oblong, Round };

    ButtonView(Image& face, Shape shape, Hue hue);

    void SetHue(Hue hue);
    /// Throws for a button without a label.
    void SetCaption(std::string_view markup);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Restyle();

    Handle<Image> m_Face;
    Shape m_Shape;
    Hue m_Hue;
    bool m_LooksLocked = false;
    bool m_LooksPressed = false;
};

// Bind any of these to a Button or a ButtonView, to the Label of its caption, or to its node.

/// With the text of a key, or without one empty until code fills it.
Element TextButton(std::string_view key, Hue hue = Hue::Green);
Element TextButton(Hue hue = Hue::Green);

/// The frame of a price: a picture named "Icon", and a label named "Amount".
Element PriceFrame(Hue hue = Hue::Green);

/// An oblong button around a row of anything. Its labels are lettered to suit its hue.
Element ButtonOf(Hue hue);
Element ButtonOf(Hue hue, auto... children) {
    return ButtonOf(hue).Holding(Children(std::move(children)...));
}

/// A round button with a picture, such as one of the "glyph_…" sprites.
Element IconButton(std::string_view sprite, Hue hue = Hue::Blue);
Element CloseButton();
/// `middle` between the arrows that step back and forth through a list: `step` is told -1 or +1.
Element BetweenArrows(const Object& owner, Element middle, std::function<void(int)> step);

/// Makes a whole tile, row or picture a plain Button.
Element Tappable(const Element& element);

}  // namespace quoffles::ui
