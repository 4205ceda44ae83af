#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/backend/server.h"

namespace quoffles {

/// The whole saves that administrators keep on the backend, to list, search, store and fetch. The client
/// makes it when a handshake says the device is an admin's. Without a network these are tried again every
/// second; a refusal ends them after the log, and their callback never runs.
class AdminRequestsImpl {
public:
    using SaveMeta = backend::SaveMeta;

    explicit AdminRequestsImpl(Corvane::Server& server) : m_Server(server) {}

    /// The latest `count` saves.
    void GetLastSaves(std::function<void(const std::vector<SaveMeta>&)> callback, int count);
    void SearchSaves(std::string pattern, std::function<void(const std::vector<SaveMeta>&)> callback);
    void SaveSave(std::string name, std::string comment, Bytes data, std::function<void()> callback);
    void LoadSave(Bytes id, std::function<void(const Bytes& data)> callback);

private:
    Corvane::Server& m_Server;
};

}  // namespace quoffles
