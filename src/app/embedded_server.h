#pragma once

namespace quoffles {

/// When ServicesConfig leaves a server's address empty, starts the stand-in for the rest of this run and
/// fills the empty addresses in. Call it once the configuration is final. The stand-in reads the device's
/// wall clock and keeps its state in server/ in the data folder; tests reach it as
/// `Service<server::StandInServer>()`. Should it fail to start, that is logged and the game is offline.
void StartEmbeddedServer();

}  // namespace quoffles
