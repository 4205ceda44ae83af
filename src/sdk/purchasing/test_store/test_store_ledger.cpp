/*
 * Holds the unfinished purchases in memory and mirrors them to one JSON file. The public methods
 * call Load first, which reads the file at most once; Add and Remove then change the list and
 * rewrite the whole file through Write.
 */
#include "sdk/purchasing/test_store/test_store_ledger.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/json_members.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"

namespace quoffles::Store {

namespace {

// The shape of one purchase on the disk. Its keys are part of the file format, apart from the
// field names of Purchase.
struct Entry {
    std::string transaction;
    std::string product;

    void Members(JsonMembers& m) {
        m.Required("transaction", transaction);
        m.Required("product", product);
    }
};

}  // namespace

void TestStoreLedger::Load() {
    if (m_Pending) return;
    Files& files = Service<Files>();
    const std::string path = files.DataPath(kFile);
    // Made before the read, so that a missing file leaves an empty list and counts as loaded.
    m_Pending.emplace();
    const std::optional<Bytes> bytes = files.ReadIfExists(path);
    if (!bytes) return;
    try {
        const Json json = Json::Parse(*bytes);
        if (!json.IsArray()) throw json.Mismatch("an array");
        for (const Json& element : json.AsArray()) {
            Entry entry;
            JsonForm<Entry>::Read(element, entry, JsonMode::Strict);
            m_Pending->push_back({std::move(entry.transaction), std::move(entry.product)});
        }
    } catch (const FormatError& error) {
        Log::Error("{0} is damaged and is set aside: {1}", kFile, error.what());
        // Drops what was read before the error too: if the third element is malformed, the first
        // two go as well.
        m_Pending.emplace();
        files.SetAside(path);
    }
}

const std::vector<TestStoreLedger::Purchase>& TestStoreLedger::Pending() {
    Load();
    return *m_Pending;
}

void TestStoreLedger::Add(Purchase purchase) {
    Load();
    m_Pending->push_back(std::move(purchase));
    try {
        Write();
    } catch (...) {
        // Takes the new entry back out, so that memory does not list a purchase which the caller
        // is told has failed.
        m_Pending->pop_back();
        throw;
    }
}

void TestStoreLedger::Remove(std::string_view transactionId) {
    Load();
    const auto found = std::ranges::find(*m_Pending, transactionId, &Purchase::transactionId);
    // An unknown id leaves the file untouched.
    if (found == m_Pending->end()) return;
    m_Pending->erase(found);
    Write();
}

// The array follows the list's order, which is what keeps the oldest purchase first after a
// reload.
void TestStoreLedger::Write() {
    Json json = Json::Array{};
    for (const Purchase& purchase : *m_Pending) {
        json.Append(JsonForm<Entry>::Write({purchase.transactionId, purchase.storeSpecificId}));
    }
    Files& files = Service<Files>();
    const std::string path = files.DataPath(kFile);
    files.CreateFolder(FolderOf(path));
    files.Replace(path, json.Dump());
}

}  // namespace quoffles::Store
