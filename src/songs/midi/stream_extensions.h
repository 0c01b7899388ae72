#pragma once

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/platform/files.h"

namespace kb::Smf {

// Bytes that do not follow their format. std::throw_with_nested gives one an inner error.
class InvalidDataException : public std::runtime_error {
public:
    explicit InvalidDataException(const std::string& message = "The data is not valid.") : runtime_error(message) {}
};

// A reading position in somebody else's bytes. It may lie past their end.
struct ByteStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    bool ranOut = false;  // A read wanted more bytes than remained.

    std::size_t Remaining() const { return position < bytes.size() ? bytes.size() - position : 0; }
};

// Numbers and texts, read from a stream and appended to a buffer. Past the end, fixed-width numbers read zeros.
namespace StreamExtensions {

constexpr std::uint32_t kLargestMultiByte = (1 << 28) - 1;

inline std::uint8_t ReadUInt8(ByteStream& stream) {
    if (stream.Remaining()) return stream.bytes[stream.position++];
    stream.ranOut = true;
    return 0;
}
inline std::int8_t ReadInt8(ByteStream& stream) { return static_cast<std::int8_t>(ReadUInt8(stream)); }

// Up to eight bytes, the most significant first.
inline std::uint64_t ReadMultibyteBE(ByteStream& stream, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | ReadUInt8(stream);
    return value;
}

inline void WriteMultibyteBE(Bytes& out, std::uint64_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

// The lowest `count` bytes in the opposite order.
constexpr std::uint64_t FlipBytes(std::uint64_t value, int count) {
    std::uint64_t flipped = 0;
    for (int i = 0; i < count; ++i, value >>= 8) flipped = flipped << 8 | (value & 0xFF);
    return flipped;
}

// The lowest `count` bytes as a T, with their sign if T has one.
template <class T>
constexpr T Widen(std::uint64_t value, int count) {
    const int spare = 8 * (static_cast<int>(sizeof(T)) - count);
    return static_cast<T>(static_cast<T>(value << spare) >> spare);
}

// ReadUInt24BE, WriteInt16LE, FlipUInt32 and their relatives.
#define KB_FIXED_WIDTH(Name, T, size)                                                                              \
    constexpr T Flip##Name(T value) { return Widen<T>(FlipBytes(static_cast<std::uint64_t>(value), size), size); } \
    inline T Read##Name##BE(ByteStream& stream) { return Widen<T>(ReadMultibyteBE(stream, size), size); }          \
    inline T Read##Name##LE(ByteStream& stream) { return Flip##Name(Read##Name##BE(stream)); }                     \
    inline void Write##Name##BE(Bytes& out, T value) {                                                             \
        WriteMultibyteBE(out, static_cast<std::uint64_t>(value), size);                                            \
    }                                                                                                              \
    inline void Write##Name##LE(Bytes& out, T value) { Write##Name##BE(out, Flip##Name(value)); }
KB_FIXED_WIDTH(Int16, std::int16_t, 2)
KB_FIXED_WIDTH(UInt16, std::uint16_t, 2)
KB_FIXED_WIDTH(Int24, std::int32_t, 3)
KB_FIXED_WIDTH(UInt24, std::uint32_t, 3)
KB_FIXED_WIDTH(Int32, std::int32_t, 4)
KB_FIXED_WIDTH(UInt32, std::uint32_t, 4)
KB_FIXED_WIDTH(Int64, std::int64_t, 8)
KB_FIXED_WIDTH(UInt64, std::uint64_t, 8)
#undef KB_FIXED_WIDTH

// Little-endian.
inline float ReadFloat(ByteStream& stream) { return std::bit_cast<float>(ReadUInt32LE(stream)); }

inline void Skip(ByteStream& stream, std::size_t count) {
    stream.ranOut |= count > stream.Remaining();
    stream.position += count;
}

// Fewer than `count` when fewer remain.
inline Bytes ReadBytes(ByteStream& stream, std::size_t count) {
    stream.ranOut |= count > stream.Remaining();
    const auto taken = stream.bytes.last(stream.Remaining()).first(std::min(count, stream.Remaining()));
    stream.position += taken.size();
    return {taken.begin(), taken.end()};
}

// A byte above 0x7F reads as "?".
inline std::string ReadASCII(ByteStream& stream, std::size_t count) {
    std::string text(AsText(ReadBytes(stream, count)));
    std::ranges::replace_if(
        text, [](char letter) { return (letter & 0x80) != 0; }, '?');
    return text;
}

inline std::string ReadASCIINullTerminated(ByteStream& stream) {
    std::string text = ReadASCII(stream, AsText(stream.bytes.last(stream.Remaining())).find('\0'));
    ReadUInt8(stream);
    return text;
}

// Both begin with their length in bytes, as 32 bits, little-endian. The first is ASCII.
inline std::string ReadLengthPrefixedString(ByteStream& stream) { return ReadASCII(stream, ReadUInt32LE(stream)); }
inline std::string ReadLengthUTF8(ByteStream& stream) {
    return std::string(AsText(ReadBytes(stream, ReadUInt32LE(stream))));
}

// Seven bits a byte, the most significant first; the top bit says that another byte follows.
inline std::uint32_t ReadMidiMultiByte(ByteStream& stream) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (!stream.Remaining()) {
            stream.ranOut = true;
            break;
        }
        const std::uint8_t byte = ReadUInt8(stream);
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
    throw InvalidDataException("Variable-length MIDI number > 4 bytes");
}

inline void WriteMidiMultiByte(Bytes& out, std::uint64_t value) {
    if (value > kLargestMultiByte) throw InvalidDataException("Variable-length MIDI number > 4 bytes");
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift) out.push_back(static_cast<std::uint8_t>(value >> shift | 0x80));
    }
    out.push_back(value & 0x7F);
}

}  // namespace StreamExtensions
}  // namespace kb::Smf
