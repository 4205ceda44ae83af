#pragma once

#include "engine/base/bytes.h"

/// The cipher of the store's files: AES-256 in CBC mode with PKCS#7 padding, over a whole file-set image.
/// The key and vector are those of the game's own save texts (ServicesConfig), so they never change once
/// saves exist.
namespace quoffles::CVStorage::Crypt {

/// Throws std::invalid_argument when the configured key or vector has the wrong size.
Bytes EncryptStringToBytes_Aes(ByteView plain);
/// Throws FormatError when the bytes were not encrypted with that key, or are cut short.
Bytes DecryptStringFromBytes_Aes(ByteView encrypted);

Bytes EncryptStringToBytes_Aes(ByteView plain, ByteView key, ByteView iv);
Bytes DecryptStringFromBytes_Aes(ByteView encrypted, ByteView key, ByteView iv);

}  // namespace quoffles::CVStorage::Crypt
