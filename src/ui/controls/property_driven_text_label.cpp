/*
 * Keeps a label's text equal to an integer property, written once on binding and again at each
 * change. The former property is disconnected first, so the label never follows two.
 */
#include "ui/controls/property_driven_text_label.h"

#include <stdexcept>

#include "engine/text/label.h"

namespace quoffles {

void PropertyDrivenTextLabel::SetObservableProperty(ObservableProperty<int>* property) {
    Unbind();
    m_Property = property;
    if (!property) return TextLabel().SetText("");
    property->evValueChanged.Connect(*this, [this](int /*old*/, int value) { Show(value); });
    Show(property->Value());
}

void PropertyDrivenTextLabel::Wake() {
    // Called for its throw alone, so that a missing label shows at wake rather than at the first
    // value.
    TextLabel();
}

void PropertyDrivenTextLabel::Unbind() {
    if (m_Property) m_Property->evValueChanged.Disconnect(*this);
    m_Property = nullptr;
}

void PropertyDrivenTextLabel::Show(int value) {
    TextLabel().SetText(std::to_string(value));
}

Label& PropertyDrivenTextLabel::TextLabel() const {
    if (auto* label = GetNode().Get<Label>()) return *label;
    throw std::logic_error(fmt::format("{} requires a text component on its node", ToString()));
}

}  // namespace quoffles
