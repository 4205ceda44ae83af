#pragma once

#include "core/values/nkind.h"
#include "economy/views/nkind_view.h"
#include "ui/lists/list_element.h"

namespace quoffles {

/// One line of a long list of item counts: a ScrollPanel<NKind> with this on its template's root.
class NKindElement final : public BaseElement<NKind> {
public:
    explicit NKindElement(Views::NKindView& view) : m_View(view) {}

    void AssignData(const NKind& nkind) override {
        SetData(nkind);
        m_View->SetNKind(nkind);
    }

private:
    Handle<Views::NKindView> m_View;
};

}  // namespace quoffles
