#pragma once

#include "engine/platform/files.h"

namespace kb::Kestrune {

namespace GlobalKey {

// The setting "contentPassPhrase".
std::string GetMidiKey();

}  // namespace GlobalKey

// Both throw std::runtime_error: for a missing setting, which the message names, and for bytes that do not decrypt.
namespace CryptoHelper {

Bytes DeCryptContentFile(std::span<const std::uint8_t> bytes);
// The key and the IV are both derived from the password and the setting "contentSalt".
Bytes AES_Decrypt(std::span<const std::uint8_t> bytesToBeDecrypted, std::span<const std::uint8_t> passwordBytes);

}  // namespace CryptoHelper
}  // namespace kb::Kestrune
