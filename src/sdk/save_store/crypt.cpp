/*
 * Encrypts and decrypts whole byte strings with AES. The short forms fetch key and vector from the
 * current ServicesConfig and pass them to the long forms, which set up a cipher for each call and
 * share no state.
 */
#include "sdk/save_store/crypt.h"

#include <cstdint>
#include <span>

#include "engine/data/crypto.h"
#include "sdk/settings/services_config.h"

namespace quoffles::CVStorage::Crypt {

namespace {

// Only a view: nothing is copied, so it is valid no longer than the array behind it.
ByteView AsBytes(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Bytes EncryptStringToBytes_Aes(ByteView plain) {
    const ServicesConfig& config = ServicesConfig::Current();
    return EncryptStringToBytes_Aes(plain, AsBytes(config.saveKey), AsBytes(config.saveIv));
}

Bytes DecryptStringFromBytes_Aes(ByteView encrypted) {
    const ServicesConfig& config = ServicesConfig::Current();
    return DecryptStringFromBytes_Aes(encrypted, AsBytes(config.saveKey), AsBytes(config.saveIv));
}

Bytes EncryptStringToBytes_Aes(ByteView plain, ByteView key, ByteView iv) {
    return AesCipher(Bytes(key), Bytes(iv)).Encrypt(plain);
}

// Needs the same key and vector that were given to the encrypting call.
Bytes DecryptStringFromBytes_Aes(ByteView encrypted, ByteView key, ByteView iv) {
    return AesCipher(Bytes(key), Bytes(iv)).Decrypt(encrypted);
}

}  // namespace quoffles::CVStorage::Crypt
