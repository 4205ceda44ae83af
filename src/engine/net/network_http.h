#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/http.h"

namespace quoffles {

struct HttpLimits {
    std::size_t replyBytes = std::size_t{16} << 20;
    /// An exchange that makes no progress for this long ends without an answer.
    int stallSeconds = 60;
    /// How long, in all, one exchange may hold up Engine::evFinishBackgroundWork. After that the frames
    /// go on beside it, so that a silent server meets the game's own time-outs.
    double patienceSeconds = 5;
};

/// HTTP over the real network. Certificates are checked, and plain HTTP is for loopback only. Exchanges
/// run on a thread of their own, so they never hold up a frame and go on while the application is paused.
class NetworkHttp final : public Http, public Object {
public:
    explicit NetworkHttp(HttpLimits limits = {});
    ~NetworkHttp() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    class Pump;

    HttpLimits m_Limits;
    std::shared_ptr<Pump> m_Pump;  ///< Made for the first request.
};

}  // namespace quoffles
