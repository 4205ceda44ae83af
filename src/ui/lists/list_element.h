#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/widgets/box.h"

namespace quoffles {

/// What a list shows one item of type `T` with. The list finds it on the root of each copy of its
/// template, and fills it with AssignData whenever the copy is given an item.
template <class T>
class IBaseElement {
public:
    /// The item bound last. An element in a list's reserve keeps it until it is bound again.
    virtual const T& Data() const = 0;
    virtual void AssignData(const T& data) = 0;
    virtual Node& ElementNode() const = 0;
    Box& Transform() const { return ElementNode().template Require<Box>(); }

protected:
    ~IBaseElement() = default;
};

/// The usual element: a subclass stores the item with SetData and fills its view.
template <class T>
class BaseElement : public Component, public IBaseElement<T> {
public:
    /// Throws before the first AssignData.
    const T& Data() const final { return m_Data.value(); }
    Node& ElementNode() const final { return GetNode(); }

protected:
    void SetData(const T& data) { m_Data = data; }

private:
    std::optional<T> m_Data;
};

/// How a list makes its elements: `build` gives a fresh node a box and an IBaseElement<T> on it, and all
/// below. The list sizes every copy to `size`, which also sets the spacing of its grid.
struct ElementTemplate {
    NodeTemplate build;
    Vec2 size;
    /// Of every copy.
    std::string name = "Element";
};

}  // namespace quoffles
