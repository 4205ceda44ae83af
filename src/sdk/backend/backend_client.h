#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/ports.h"

namespace quoffles {

/// Holds the backend client on the facade's node, and makes it when the facade starts.
class BackendClient final : public Component, public BackendPort {
public:
    BackendClient();
    ~BackendClient() override;

    void StartBackend() override;
    void SendSocialId(const std::string& id) override;

private:
    void Wake() override;

    std::unique_ptr<Corvane::Server> m_Server;
};

}  // namespace quoffles
