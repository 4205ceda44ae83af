#pragma once

#include "engine/scene/component.h"
#include "sdk/facade/ports.h"

namespace quoffles {

/// Starts the purchase manager in the facade's start. It shares the facade's node; the manager itself
/// lives as long as the run.
class Purchasing final : public Component, public PurchasingPort {
public:
    void StartPurchasing() override;

private:
    void Wake() override;
};

}  // namespace quoffles
