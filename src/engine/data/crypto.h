#pragma once

#include <cstdint>

#include "engine/base/bytes.h"

// All of this is safe on any thread.

namespace quoffles {

/// The checksum of zlib and PNG.
std::uint32_t Crc32(ByteView bytes);

/// The 16 bytes of the digest.
Bytes Md5(ByteView bytes);
Bytes HmacMd5(ByteView key, ByteView bytes);

/// Compares in a time that does not tell where the two differ.
bool SignaturesMatch(ByteView a, ByteView b);

/// AES-256 in CBC mode with PKCS#7 padding.
class AesCipher {
public:
    /// Throws std::invalid_argument unless `key` has 32 bytes and `iv` 16.
    AesCipher(Bytes key, Bytes iv);

    Bytes Encrypt(ByteView plain) const;
    /// Throws FormatError when the length or the padding is wrong.
    Bytes Decrypt(ByteView encrypted) const;

private:
    Bytes m_Key;
    Bytes m_Iv;
};

}  // namespace quoffles
