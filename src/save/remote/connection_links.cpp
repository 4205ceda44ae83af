/*
 * Keeps one shared count of running exchanges and derives the status from its steps between 0 and
 * 1.
 */
#include "save/remote/connection_links.h"

#include "engine/runtime/service.h"

namespace quoffles {
namespace {

struct LinkState {
    ConnectionLinks::StatusLink status = ConnectionLinks::StatusLink::StatusOff;
    int links = 0;
};

LinkState& State() {
    return Service<LinkState>();
}

}  // namespace

void ConnectionLinks::LinkBegin() {
    if (State().links++ == 0) State().status = StatusLink::StatusOn;
}

void ConnectionLinks::LinkEnd() {
    // LinkError has set the count to 0, so the ends of the exchanges it forgot stop here, and the
    // error stays while no new one begins.
    if (State().links <= 0) return;
    if (State().links-- == 1) State().status = StatusLink::StatusOff;
}

void ConnectionLinks::LinkError() {
    State().links = 0;
    State().status = StatusLink::StatusError;
}

ConnectionLinks::StatusLink ConnectionLinks::Status() {
    return State().status;
}

void ConnectionLinks::SetStatus(StatusLink status) {
    State().status = status;
}

int ConnectionLinks::Links() {
    return State().links;
}

}  // namespace quoffles
