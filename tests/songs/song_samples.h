#pragma once

#include <initializer_list>
#include <sstream>

#include "engine/platform/files.h"

namespace kb {

// "00 90 3C" as bytes.
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (int byte = 0; words >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

// A format 1 file with the given tracks' events. At the default tempo, "87 40" ticks are a second.
inline Bytes Song(std::initializer_list<std::string> tracks, const std::string& division = "01 E0") {
    Bytes file = Hex("4D 54 68 64 00 00 00 06 00 01 00 " + std::to_string(tracks.size()) + " " + division);
    for (const std::string& track : tracks) {
        const Bytes events = Hex(track);
        file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(events.size())});
        file.insert(file.end(), events.begin(), events.end());
    }
    return file;
}

// The message of the innermost exception that `work` ends with; empty when it succeeds.
inline std::string FailureOf(const std::function<void()>& work) {
    try {
        work();
        return "";
    } catch (const std::exception& failure) {
        const std::string cause = FailureOf([&] { std::rethrow_if_nested(failure); });
        return cause.empty() ? failure.what() : cause;
    }
}

}  // namespace kb
