/*
 * Collects the handlers at launch and refuses a null one, so callers of All() need no check.
 */
#include "economy/purchases/purchase_handlers.h"

#include <stdexcept>

namespace quoffles {

void PurchaseHandlers::Add(std::unique_ptr<IAPPurchasing::IPurchaseHandler> handler) {
    if (!handler) throw std::invalid_argument("PurchaseHandlers::Add: no handler");
    m_Handlers.push_back(std::move(handler));
}

}  // namespace quoffles
