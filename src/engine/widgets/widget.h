#pragma once

#include "engine/widgets/box.h"

namespace quoffles {

struct Inherited;

/// The base of every component that works with its node's Box. A node without one is given one.
/// An override of OnEnable or OnDisable must call the base class's.
class Widget : public Component {
public:
    Box& GetBox() const;

    /// The room that this widget's content needs. Widths are settled first, so the height may depend on
    /// the width. Neither may depend on the box's present size.
    virtual SizeRange MeasureWidth() { return {}; }
    virtual SizeRange MeasureHeight(float /*width*/) { return {}; }

    /// Changes, while this widget is live, how its node and all below it are shown.
    virtual void PassDown(Inherited& /*inherited*/) const {}

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    /// Comes whether the widget is awake or not.
    virtual void OnResized() {}

    /// To be called whenever a measure may have changed. Harmless in a constructor.
    void InvalidateLayout();

    /// Stores a setting that bears on the layout.
    template <class T>
    void SetAndInvalidate(T& field, const T& value) {
        if (std::exchange(field, value) != value) InvalidateLayout();
    }

private:
    friend class Box;

    mutable Handle<Box> m_Box;
};

/// A new child with a box and a `T`.
template <std::derived_from<Widget> T, class... Args>
T& AddWidget(Node& parent, std::string name, Args&&... args) {
    return AddBox(parent, std::move(name)).GetNode().Add<T>(std::forward<Args>(args)...);
}

}  // namespace quoffles
