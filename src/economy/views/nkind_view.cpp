/*
 * Puts an item's picture and count on a view, and keeps a panel of such views that are pooled
 * instead of rebuilt. Filling a panel with Set clears it first; then each item takes a view from
 * the pool, which is noted in m_Views and filled through SetNKind. Clear gives the noted entries
 * back, and the pool's second callback hides them until they are needed again.
 */
#include "economy/views/nkind_view.h"

#include <fmt/args.h>

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/controls/property_driven_text_label.h"
#include "ui/images/images.h"

namespace quoffles::Views {

void NKindView::SetNKind(const NKind& nkind) {
    m_NKind = nkind;
    Images::GetImage(m_Icon, nkind.kind);
    if (!m_Label) return;
    if (!Format.empty()) {
        // The pattern is read at run time, so a malformed one throws fmt::format_error here.
        // "x{0}" with a count of 3 gives "x3".
        m_Label->SetText(fmt::vformat(Format, fmt::make_format_args(nkind.count)));
    } else if (nkind.count > 0 && usePlusSign) {
        m_Label->SetText(fmt::format("+{0}", nkind.count));
    } else {
        // Zero and negative counts end up here even with usePlusSign, so -2 reads "-2".
        m_Label->SetText(std::to_string(nkind.count));
    }
}

void NKindView::SetObservableProperty(const NKind& shown, ObservableProperty<int>& property) {
    // Only the kind of `shown` is used; its count gives way to the property's present value.
    SetNKind({shown.kind, property.Value()});
    if (m_Label) m_Label->GetNode().GetOrAdd<PropertyDrivenTextLabel>().SetObservableProperty(&property);
}

void NKindPanel::Wake() {
    Pool();
}

ObjectPool<Handle<NKindView>>& NKindPanel::Pool() {
    // A panel may be filled before it is first shown, while it has not woken yet.
    if (m_Pool) return *m_Pool;
    return m_Pool.emplace(
        2,
        [this] {
            ++m_Made;
            Node& node = m_Container->AddChild("NKindView", m_Template);
            return Handle<NKindView>(node.Require<NKindView>());
        },
        [](const Handle<NKindView>& view) {
            if (view) view->GetNode().SetActive(false);
        });
}

NKindView& NKindPanel::GetNKindView() {
    PooledObject<Handle<NKindView>> entry = Pool().GetObject();
    m_Views.push_back(entry);
    NKindView& view = *entry.Value();
    // A reused view still sits at its old place among the siblings. Sending each one to the end
    // keeps the order on screen the same as in m_Views.
    view.GetNode().SetSiblingIndex(m_Container->ChildCount());
    view.GetNode().SetActive(true);
    return view;
}

void NKindPanel::Add(const NKind& nkind) {
    GetNKindView().SetNKind(nkind);
}

void NKindPanel::Add(const std::vector<NKind>& nkinds) {
    for (const NKind& nkind : nkinds) Add(nkind);
}

void NKindPanel::Set(const std::vector<NKind>& nkinds) {
    Clear();
    Add(nkinds);
}

void NKindPanel::Clear() {
    // The exchange empties m_Views before the first entry goes back, so the panel never lists a
    // view that it has already returned.
    for (const auto& entry : std::exchange(m_Views, {})) entry.ReturnToPool();
}

std::vector<NKindView*> NKindPanel::Views() const {
    std::vector<NKindView*> views;
    views.reserve(m_Views.size());
    for (const auto& entry : m_Views) views.push_back(entry.Value().Get());
    return views;
}

}  // namespace quoffles::Views
