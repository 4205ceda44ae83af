#pragma once

#include "core/properties/observable_property.h"
#include "engine/scene/component.h"

namespace quoffles {

class Label;

/// Shows the present value of an integer property on the Label of its node, and follows its changes. A
/// node without a Label fails when the component wakes.
class PropertyDrivenTextLabel final : public Component {
public:
    /// Lets go of the property bound before. Null clears the text.
    void SetObservableProperty(ObservableProperty<int>* property);

private:
    void Wake() override;
    void OnDestroy() override { Unbind(); }

    void Unbind();
    void Show(int value);
    Label& TextLabel() const;

    Handle<ObservableProperty<int>> m_Property;
};

}  // namespace quoffles
