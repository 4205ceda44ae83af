/*
 * Puts OpenSSL and zlib behind functions that take byte views and return byte strings. Both
 * directions of the cipher run through RunAes, which reports failure as an empty optional; Encrypt
 * and Decrypt turn that into exceptions of different types. The AesCipher constructor checks the
 * key and vector lengths once, and RunAes relies on that.
 */
#include "engine/data/crypto.h"

#include <memory>
#include <optional>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace quoffles {
namespace {

constexpr std::size_t kMd5Size = 16;
constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

enum class Direction { Decrypt, Encrypt };

/// Never null, which OpenSSL takes for a missing argument rather than an empty one.
const unsigned char* In(ByteView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Looked up once: a save encrypts a text for each record, and the lookup cost more than the cipher.
const EVP_CIPHER* Aes256Cbc() {
    // If the fetch fails, the null stays for the life of the process, and RunAes then fails on
    // each call.
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), EVP_CIPHER_free);
    return cipher.get();
}

std::optional<Bytes> RunAes(Direction direction, ByteView key, ByteView iv, ByteView input) {
    // OpenSSL counts in int here, so 2147483631 bytes are the longest input that passes.
    if (!std::in_range<int>(input.size() + kAesBlockSize)) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32 within a
    // buffer of 36.
    Bytes output(input.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: each step needs the one before it, and `||` stops at the first failure.
    // The final step writes the padded last block when encrypting, and checks and removes the
    // padding when decrypting.
    if (!context || !Aes256Cbc() ||
        !EVP_CipherInit_ex2(context.get(), Aes256Cbc(), In(key), In(iv), direction == Direction::Encrypt,
                            nullptr) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        // OpenSSL queues errors per thread; left there, they could be taken for the failure of a
        // later call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::uint32_t Crc32(ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, In(bytes), bytes.size()));
}

Bytes Md5(ByteView bytes) {
    Bytes digest(kMd5Size, '\0');
    if (!EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

Bytes HmacMd5(ByteView key, ByteView bytes) {
    Bytes digest(kMd5Size, '\0');
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "MD5", nullptr, In(key), key.size(), In(bytes), bytes.size(),
                   Out(digest), digest.size(), nullptr)) {
        throw std::runtime_error("HMAC-MD5 is not available");
    }
    return digest;
}

bool SignaturesMatch(ByteView a, ByteView b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

AesCipher::AesCipher(Bytes key, Bytes iv) : m_Key(std::move(key)), m_Iv(std::move(iv)) {
    // Checks the members, as the parameters have been moved from. OpenSSL is given no lengths for
    // these two and would read past the end of shorter ones.
    if (m_Key.size() != kAesKeySize || m_Iv.size() != kAesBlockSize) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and an initialisation vector of 16");
    }
}

Bytes AesCipher::Encrypt(ByteView plain) const {
    if (auto encrypted = RunAes(Direction::Encrypt, m_Key, m_Iv, plain)) return std::move(*encrypted);
    throw std::runtime_error("The data cannot be encrypted");
}

Bytes AesCipher::Decrypt(ByteView encrypted) const {
    if (auto plain = RunAes(Direction::Decrypt, m_Key, m_Iv, encrypted)) return std::move(*plain);
    throw FormatError("The data cannot be decrypted");
}

}  // namespace quoffles
