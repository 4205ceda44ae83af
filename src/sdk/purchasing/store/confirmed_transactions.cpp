#include "sdk/purchasing/store/confirmed_transactions.h"

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"

namespace quoffles::Store {

void ConfirmedTransactions::Load() {
    if (m_Ids) return;
    Files& files = Service<Files>();
    const std::string path = files.DataPath(kFile);
    m_Ids.emplace();
    const std::optional<Bytes> bytes = files.ReadIfExists(path);
    if (!bytes) return;
    try {
        const Json json = Json::Parse(*bytes);
        for (const auto& [store, ids] : json.AsObject()) {
            for (const Json& id : ids.AsArray()) (*m_Ids)[store].insert(id.AsText());
        }
    } catch (const FormatError& error) {
        Log::Error("{0} is damaged and is set aside: {1}", kFile, error.what());
        m_Ids.emplace();
        files.SetAside(path);
    }
}

bool ConfirmedTransactions::Contains(std::string_view store, const std::string& transactionId) {
    Load();
    const auto found = m_Ids->find(store);
    return found != m_Ids->end() && found->second.contains(transactionId);
}

void ConfirmedTransactions::Add(std::string_view store, const std::string& transactionId) {
    Load();
    auto& ids = (*m_Ids)[std::string(store)];
    if (!ids.insert(transactionId).second) return;
    Json json = Json::Object{};
    for (const auto& [name, storeIds] : *m_Ids) {
        Json list = Json::Array{};
        for (const std::string& id : storeIds) list.Append(id);
        json.Set(name, std::move(list));
    }
    Files& files = Service<Files>();
    const std::string path = files.DataPath(kFile);
    files.CreateFolder(FolderOf(path));
    try {
        files.Replace(path, json.Dump());
    } catch (...) {
        ids.erase(transactionId);
        throw;
    }
}

}  // namespace quoffles::Store
