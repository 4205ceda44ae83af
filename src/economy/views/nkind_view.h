#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/properties/observable_property.h"
#include "core/values/kindable.h"
#include "core/values/nkind.h"
#include "engine/assets/assets.h"
#include "engine/base/object_pool.h"
#include "engine/scene/component.h"

namespace quoffles {

class Image;
class Label;

namespace Views {

/// An item's picture and its count.
class NKindView final : public Component, public IKindable {
public:
    Handle<Image> m_Icon;
    Handle<Label> m_Label;
    /// Counts above 0 show as "+5".
    bool usePlusSign = false;
    /// With "{0}" for the count, such as "x{0}". When set it wins over the plus sign.
    std::string Format;

    NKindView() = default;
    NKindView(Image& icon, Label& label) : m_Icon(icon), m_Label(label) {}

    void SetNKind(const NKind& nkind);
    const NKind& nkind() const { return m_NKind; }
    std::string GetKind() const override { return m_NKind.kind; }

    /// Shows `shown` with the property's count, and lets the label follow the property's later changes.
    void SetObservableProperty(const NKind& shown, ObservableProperty<int>& property);

private:
    NKind m_NKind;
};

/// A growing list of item views that are made once and reused.
class NKindPanel final : public Component {
public:
    /// Each view is built from `view`, under `container`. The template must put an NKindView on its root.
    NKindPanel(NodeTemplate view, Node& container) : m_Template(std::move(view)), m_Container(container) {}

    void Add(const NKind& nkind);
    void Add(const std::vector<NKind>& nkinds);
    void Set(const std::vector<NKind>& nkinds);
    /// Hides and keeps every view.
    void Clear();

    /// The views in use, in the order added.
    std::vector<NKindView*> Views() const;
    int MadeCount() const { return m_Made; }

private:
    void Wake() override;

    ObjectPool<Handle<NKindView>>& Pool();
    NKindView& GetNKindView();

    NodeTemplate m_Template;
    Handle<Node> m_Container;
    std::optional<ObjectPool<Handle<NKindView>>> m_Pool;
    std::vector<PooledObject<Handle<NKindView>>> m_Views;
    int m_Made = 0;
};

}  // namespace Views
}  // namespace quoffles
