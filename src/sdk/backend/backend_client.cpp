#include "sdk/backend/backend_client.h"

#include "engine/base/port.h"
#include "engine/scene/node.h"
#include "sdk/backend/server.h"

namespace quoffles {

BackendClient::BackendClient() = default;

BackendClient::~BackendClient() = default;

void BackendClient::Wake() {
    Port<BackendPort>::Provide(*this);
}

void BackendClient::StartBackend() {
    if (m_Server) return;
    Corvane& facade = GetNode().Require<Corvane>();
    // Without an address there is no backend, as in tests of the SDK alone: its callers carry on without it.
    if (facade.BackendAddress().empty()) return;
    m_Server = std::make_unique<Corvane::Server>(facade);
    m_Server->SendHello();
}

void BackendClient::SendSocialId(const std::string& id) {
    if (m_Server) m_Server->SetSocialId(id);
}

}  // namespace quoffles
