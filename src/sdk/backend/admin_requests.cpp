/*
 * Sends the administrators' four requests for whole saves through the shared Server. Each method
 * fills a request packet, names its path and wraps the caller's callback in one that unpacks the
 * typed reply. The object keeps only a reference to the Server, which must outlive it.
 */
#include "sdk/backend/admin_requests.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

Timestamp Now() {
    return Service<Device>().WallClock();
}

// Shared by the two listing requests. The callback moves into the returned lambda, so it lives on
// after the request method has returned, and it may be empty. The list it is given belongs to the
// reply, so it must copy what it wants to keep.
auto ListTo(std::function<void(const std::vector<backend::SaveMeta>&)> callback) {
    return [callback = std::move(callback)](const backend::Saves& reply) {
        if (callback) callback(reply.saves);
    };
}

}  // namespace

void AdminRequestsImpl::GetLastSaves(std::function<void(const std::vector<SaveMeta>&)> callback, int count) {
    Log::Info("GetLastSaves");
    m_Server.SendRequestToServer<backend::LastSavesReq, backend::Saves>(
        "/admin/last-saves", {.timestamp = Now(), .count = count}, ListTo(std::move(callback)), nullptr);
}

void AdminRequestsImpl::SearchSaves(std::string pattern,
                                    std::function<void(const std::vector<SaveMeta>&)> callback) {
    m_Server.SendRequestToServer<backend::SearchSavesReq, backend::Saves>(
        "/admin/search", {.timestamp = Now(), .pattern = std::move(pattern)}, ListTo(std::move(callback)),
        nullptr);
}

void AdminRequestsImpl::SaveSave(std::string name, std::string comment, Bytes data,
                                 std::function<void()> callback) {
    Log::Info("SaveSave");
    m_Server.SendRequestToServer<backend::SaveReq, backend::EmptyResponse>(
        "/admin/save",
        {.timestamp = Now(),
         .name = std::move(name),
         .comment = std::move(comment),
         .data = Blob{std::move(data)}},
        [callback = std::move(callback)](const backend::EmptyResponse&) {
            // The reply carries nothing of use; its arrival alone tells the caller that the save
            // was stored.
            if (callback) callback();
        },
        nullptr);
}

void AdminRequestsImpl::LoadSave(Bytes id, std::function<void(const Bytes&)> callback) {
    m_Server.SendRequestToServer<backend::LoadReq, backend::Save>(
        "/admin/load", {.id = Blob{std::move(id)}},
        [callback = std::move(callback)](const backend::Save& reply) {
            Log::Info("Save loaded");
            // A reply without data reaches the callback as empty bytes, the same as a save of no
            // length. The bytes are a temporary that ends with the call, so a callback that needs
            // them later must copy them.
            if (callback) callback(reply.data ? reply.data->bytes : Bytes());
        },
        nullptr);
}

}  // namespace quoffles
