// The SDK backend's replies: a BSON document for the record of each request, and the save images that
// the save store takes from them.
//
// The first byte picks the record; the rest is the body.

#include <functional>

#include "fuzz/support/fuzz_support.h"
#include "sdk/backend/packets.h"
#include "sdk/save_store/filesystem_server.h"

namespace quoffles {
namespace {

template <class Reply>
void Read(ByteView body) {
    backend::UnserializeData<Reply>(body);
}

void ReadGame(ByteView body) {
    const auto reply = backend::UnserializeData<backend::RespLoadGame>(body);
    // The store switches to the save that the backend hands it.
    if (reply.game) CVStorage::FilesystemServer set(*reply.game);
}

void ReadAdminSave(ByteView body) {
    const auto reply = backend::UnserializeData<backend::Save>(body);
    if (reply.data) CVStorage::FilesystemAdmin set(reply.data->bytes);
}

void ReadSaves(ByteView body) {
    for (const backend::SaveMeta& meta : backend::UnserializeData<backend::Saves>(body).saves)
        meta.ToString();
}

const std::function<void(ByteView)> kReaders[] = {
    Read<backend::HelloResponsePacket>,
    Read<backend::OnSetSocialIdPacket>,
    Read<backend::GetTimeResponse>,
    Read<backend::GetCatalogResponse>,
    Read<backend::TimestampPacket>,
    ReadGame,
    Read<backend::RespSaveGame>,
    ReadSaves,
    ReadAdminSave,
    Read<backend::EmptyResponse>,
};

}  // namespace
}  // namespace quoffles

QUOFFLES_FUZZ_WITH_ENGINE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quoffles::fuzz::ReadByFirstByte(quoffles::fuzz::Text(data, size), quoffles::kReaders);
    return 0;
}
