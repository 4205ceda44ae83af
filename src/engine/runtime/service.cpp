/*
 * Keeps the services of the running engine in the order of their making and frees them in reverse.
 * Each entry pairs the owned object, null for a borrowed one, with the function that puts the
 * displaced pointer back.
 */
#include "engine/runtime/service.h"

#include <stdexcept>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/runtime/engine.h"

namespace quoffles::detail {
namespace {

struct Adopted {
    std::shared_ptr<void> service;
    std::function<void()> forget;
};

std::vector<Adopted> g_Adopted;

}  // namespace

void AdoptService(std::shared_ptr<void> service, std::function<void()> forget) {
    Engine::Current();
    g_Adopted.push_back({std::move(service), std::move(forget)});
}

void ReleaseServices() {
    while (!g_Adopted.empty()) {
        // Taken off the list first, so a destructor may adopt another service, which the loop then
        // releases. `last` frees its object after forget has run, so the object can no longer be
        // fetched while it ends.
        const Adopted last = std::move(g_Adopted.back());
        g_Adopted.pop_back();
        last.forget();
    }
}

void ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("Nobody has provided the service " + TypeName(type));
}

}  // namespace quoffles::detail
