/*
 * Remembers credited transaction ids in a list that is read from its save file at first use and
 * answered from memory afterwards. Each new id rewrites the whole file.
 */
#include "economy/purchases/credited_purchases.h"

#include <algorithm>

#include "core/storage/save_path.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "save/texts/file_crypt.h"

namespace quoffles {

bool CreditedPurchases::Contains(std::string_view transactionId) {
    Load();
    return std::ranges::find(m_Ids, transactionId) != m_Ids.end();
}

void CreditedPurchases::Add(std::string transactionId) {
    Load();
    // A repeated id neither moves to the newest end nor writes the file.
    if (std::ranges::find(m_Ids, transactionId) != m_Ids.end()) return;
    m_Ids.push_back(std::move(transactionId));
    while (m_Ids.size() > kKept) m_Ids.pop_front();
    Json::Array ids;
    for (const std::string& id : m_Ids) ids.emplace_back(id);
    FileCrypt::WriteAllText(Utils::ToSavePath(kSaveFile), Json(std::move(ids)).Dump());
}

void CreditedPurchases::Forget() {
    // Only the memory is cleared; the next call reads the file again.
    m_Loaded = false;
    m_Ids.clear();
}

void CreditedPurchases::Load() {
    if (m_Loaded) return;
    // Set before reading, so a missing or unreadable file is not tried again on every call.
    m_Loaded = true;
    const std::string path = Utils::ToSavePath(kSaveFile);
    if (!FileCrypt::Exists(path)) return;
    try {
        const Json ids = Json::Parse(FileCrypt::ReadAllText(path));
        for (const Json& id : ids.AsArray()) m_Ids.push_back(id.AsText());
    } catch (const std::exception& error) {
        // Nothing is lost by forgetting them but the guard against a second credit.
        Log::Error("CreditedPurchases: unreadable {0}: {1}", path, error.what());
        // Drops the ids read before the failure, too.
        m_Ids.clear();
    }
}

}  // namespace quoffles
