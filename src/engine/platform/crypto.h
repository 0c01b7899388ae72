#pragma once

#include "engine/platform/files.h"

namespace kb::Crypto {

using ByteView = std::span<const std::uint8_t>;

Bytes Sha256(ByteView data);
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);
// AES-256 in CBC mode with PKCS7 padding. Both throw std::runtime_error: for a key that is not 32 bytes, an IV that is
// not 16, or a ciphertext that does not unpad.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace kb::Crypto
