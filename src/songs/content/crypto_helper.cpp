#include "songs/content/crypto_helper.h"

#include <charconv>
#include <stdexcept>

#include "engine/platform/crypto.h"
#include "engine/platform/settings.h"

namespace kb::Kestrune {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kSaltSize = 8, kKeySize = 32, kIvSize = 16;

Bytes Salt() {
    const std::string digits = Settings::GetString("contentSalt");
    if (digits.size() != 2 * kSaltSize || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        throw std::runtime_error("The setting contentSalt must be 16 hex digits");
    }
    Bytes salt(kSaltSize);
    for (std::size_t i = 0; i < kSaltSize; ++i) std::from_chars(&digits[2 * i], &digits[2 * i + 2], salt[i], 16);
    return salt;
}

}  // namespace

std::string GlobalKey::GetMidiKey() { return Settings::GetString("contentPassPhrase"); }

Bytes CryptoHelper::DeCryptContentFile(std::span<const std::uint8_t> bytes) {
    const std::string passPhrase = GlobalKey::GetMidiKey();
    if (passPhrase.empty() || Settings::GetString("contentSalt").empty()) {
        throw std::runtime_error("An encrypted content file needs the settings contentPassPhrase and contentSalt");
    }
    return AES_Decrypt(bytes, Crypto::Sha256(AsBytes(passPhrase)));
}

Bytes CryptoHelper::AES_Decrypt(std::span<const std::uint8_t> bytesToBeDecrypted,
                                std::span<const std::uint8_t> passwordBytes) {
    if (bytesToBeDecrypted.empty()) return {};
    const Bytes derived = Crypto::Pbkdf2HmacSha1(passwordBytes, Salt(), kIterations, kKeySize + kIvSize);
    return Crypto::AesDecrypt(bytesToBeDecrypted, std::span(derived).first(kKeySize), std::span(derived).last(kIvSize));
}

}  // namespace kb::Kestrune
