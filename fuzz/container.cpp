// The save container's image and the cipher of the texts in its entries, and the device file of the SDK's
// save store.
//
// Each is read twice: as the whole file, and with a length and checksum that are right, so that the fuzzer
// gets past the checksum. What decodes must encode to an image that decodes to the same entries, and each
// entry either decrypts or is refused.

#include "engine/base/bytes.h"
#include "engine/data/crypto.h"
#include "fuzz/support/fuzz_support.h"
#include "save/container/container_image.h"
#include "save/texts/file_crypt.h"
#include "sdk/save_store/filesystem.h"

namespace quoffles {
namespace {

// Any key will do: the cipher must refuse what it cannot undo, whatever the key.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

Bytes Framed(ByteView payload) {
    ByteWriter image;
    image.Write<std::uint32_t>(static_cast<std::uint32_t>(payload.size()));
    image.WriteBytes(payload);
    image.Write<std::uint32_t>(Crc32(payload));
    return std::move(image).Take();
}

void Decode(ByteView image) {
    FS::DecodedImage decoded;
    try {
        decoded = FS::DecodeImage(image);
    } catch (const FormatError&) {
        return;
    }
    if (decoded.size > image.size()) fuzz::Fail("The image claims more than the file holds");

    const FS::DecodedImage again = FS::DecodeImage(FS::EncodeImage(decoded.entries));
    if (again.entries.size() != decoded.entries.size()) fuzz::Fail("Entries were lost on the way round");
    for (const auto& [path, file] : decoded.entries) {
        const auto found = again.entries.find(path);
        if (found == again.entries.end() || found->second.Data() != file.Data()) {
            fuzz::Fail("An entry changed on the way round");
        }
        // Every decoded entry holds its bytes.
        const Bytes& bytes = *file.Data();
        fuzz::Refusing([&bytes] { FileCrypt::DecryptStringFromBytes_Aes(bytes, kKey, kIv); });
    }
}

/// The store's device file: its header, then an image as the container frames one.
void ReadStoreFile(ByteView file) {
    fuzz::Refusing([&] {
        ByteReader reader(file);
        const CVStorage::FSMeta meta = CVStorage::FSMeta::Read(reader);
        const ByteView rest = file.substr(file.size() - reader.Remaining());
        fuzz::Refusing([&] { CVStorage::Filesystem set(meta, reader); });
        const Bytes framed = Framed(rest);
        ByteReader framedReader(framed);
        CVStorage::Filesystem set(meta, framedReader);
        set.FileCount();
    });
    // The image alone, as an admin loads one.
    fuzz::Refusing([&] { CVStorage::FilesystemAdmin set(file); });
}

}  // namespace
}  // namespace quoffles

QUOFFLES_FUZZ_WITH_ENGINE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    const ByteView input = fuzz::Text(data, size);
    Decode(input);
    Decode(Framed(input));
    ReadStoreFile(input);
    fuzz::Refusing([&] {
        const std::string plain = FileCrypt::DecryptStringFromBytes_Aes(input, kKey, kIv);
        // What decrypts is a text that encrypts back to itself. (A second byte-order mark would go too.)
        if (!plain.starts_with("\xEF\xBB\xBF") &&
            FileCrypt::DecryptStringFromBytes_Aes(FileCrypt::EncryptStringToBytes_Aes(plain, kKey, kIv), kKey,
                                                  kIv) != plain) {
            fuzz::Fail("A decrypted text did not survive encryption");
        }
    });
    return 0;
}
