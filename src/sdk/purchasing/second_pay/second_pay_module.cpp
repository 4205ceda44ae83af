/*
 * Supplies the second payment provider as a store module: one shared module, and a new
 * caller-owned store from each CreateStore.
 */
#include "sdk/purchasing/second_pay/second_pay_module.h"

#include "engine/runtime/service.h"
#include "sdk/purchasing/second_pay/second_pay_store.h"

namespace quoffles {

SecondPayModule& SecondPayModule::Instance() {
    return Service<SecondPayModule>();
}

std::unique_ptr<Store::IStore> SecondPayModule::CreateStore() {
    return std::make_unique<SecondPayStore>();
}

}  // namespace quoffles
