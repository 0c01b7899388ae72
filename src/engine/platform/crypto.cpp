/*
 * Wraps OpenSSL's SHA-256, PBKDF2 and AES-256-CBC as functions that keep no state and turn a
 * failed call into std::runtime_error. AesEncrypt and AesDecrypt share one routine and differ in
 * its direction flag.
 */
#include "engine/platform/crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace kb::Crypto {
namespace {

constexpr std::size_t kBlock = 16;

// OpenSSL takes these lengths as int, so an input must stay below 2 GiB.
int SizeOf(ByteView bytes) { return static_cast<int>(bytes.size()); }

Bytes Aes(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes whatever the views hold, so the sizes
    // are checked first.
    if (key.size() != 32 || iv.size() != kBlock)
        throw std::runtime_error("AES-256 needs a 32-byte key and a 16-byte IV");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes become 32, of which Update writes 16 and Final 16.
    // Decrypting those gives 16 and then 4. The spare room is cut off below.
    Bytes output(input.size() + 2 * kBlock);
    int body = 0, tail = 0;
    if (!EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), SizeOf(input)) ||
        !EVP_CipherFinal(cipher.get(), output.data() + body, &tail)) {
        throw std::runtime_error("The data is damaged, or was encrypted with another key");
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

Bytes Sha256(ByteView data) {
    Bytes digest(32);
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    Bytes key(length);
    // The password goes in with its length, so a zero byte inside does not end it.
    if (!PKCS5_PBKDF2_HMAC_SHA1(AsText(password).data(), SizeOf(password), salt.data(), SizeOf(salt), iterations,
                                SizeOf(key), key.data())) {
        throw std::runtime_error("The key could not be derived");
    }
    return key;
}

Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv) { return Aes(plain, key, iv, true); }
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv) { return Aes(cipher, key, iv, false); }

}  // namespace kb::Crypto
