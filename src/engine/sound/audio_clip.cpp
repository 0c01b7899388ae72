#include "engine/sound/audio_clip.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/platform/resources.h"

namespace kb {
namespace {

using ByteView = std::span<const std::uint8_t>;

// About 25 minutes of stereo. A small file can claim, or unpack to, far more.
constexpr std::size_t kMostSamples = 1 << 27;

struct MemoryFile {
    ByteView content;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).content); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = base + std::clamp(offset, -base, Length(self) - base);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        count = std::clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
        std::memcpy(into, Of(self).content.data() + Tell(self), static_cast<std::size_t>(count));
        Of(self).position += count;
        return count;
    }
};

bool DecodeWavOrOgg(ByteView content, AudioClip& clip) {
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    MemoryFile memory{content};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!file || info.channels < 1) return false;
    clip.sampleRate = info.samplerate;
    clip.channels = std::min(info.channels, 2);
    clip.samples.reserve(std::min(static_cast<std::size_t>(info.frames) * clip.channels, content.size() * 16));

    // Read as floats: lossy files overshoot full scale, and the library's own conversion would wrap around.
    constexpr sf_count_t kBlock = 4096;
    std::vector<float> block(static_cast<std::size_t>(kBlock * info.channels));
    for (sf_count_t frames = 0; (frames = sf_readf_float(file.get(), block.data(), kBlock)) > 0;) {
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < clip.channels; ++channel) {
                const float sample = block[static_cast<std::size_t>(frame * info.channels + channel)] * 32768;
                const float bounded = std::isnan(sample) ? 0 : std::clamp(sample, -32768.0f, 32767.0f);
                clip.samples.push_back(static_cast<std::int16_t>(bounded));
            }
        }
        if (clip.samples.size() > kMostSamples) return false;
    }
    return true;
}

bool DecodeMp3(ByteView content, AudioClip& clip) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* handle = decoder.get();
    if (!handle) return false;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle) != MPG123_OK || mpg123_feed(handle, content.data(), content.size()) != MPG123_OK) {
        return false;
    }
    std::array<std::int16_t, 8192> block{};
    while (clip.samples.size() <= kMostSamples) {
        std::size_t bytes = 0;
        const int status = mpg123_read(handle, block.data(), sizeof block, &bytes);
        clip.samples.insert(clip.samples.end(), block.data(), block.data() + bytes / sizeof block[0]);
        if (status == MPG123_NEW_FORMAT && clip.samples.empty()) {
            long rate = 0;
            mpg123_getformat(handle, &rate, &clip.channels, nullptr);
            clip.sampleRate = static_cast<int>(rate);
        } else if (status != MPG123_OK) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(ByteView file, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    const std::string_view head = AsText(file);
    const bool container = head.starts_with("RIFF") || head.starts_with("OggS");
    const bool mp3 = head.starts_with("ID3") || (file.size() > 1 && file[0] == 0xFF && file[1] >= 0xE0);
    const bool decoded = container ? DecodeWavOrOgg(file, *clip) : mp3 && DecodeMp3(file, *clip);
    const bool sensible = clip->sampleRate >= 1000 && clip->sampleRate <= 384000 && clip->FrameCount() > 0;
    return decoded && sensible ? clip : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resource) {
    static std::map<FilePath, std::weak_ptr<AudioClip>> loaded;
    for (const char* extension : {".ogg", ".wav", ".mp3"}) {
        const auto path = Resources::Find(std::string(resource) + extension);
        if (!path) continue;
        auto clip = loaded[*path].lock();
        if (!clip) loaded[*path] = clip = Decode(Files::Read(*path).value_or(Bytes{}), path->stem());
        return clip;
    }
    return nullptr;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::string& name : Resources::List(folder)) {
        if (auto clip = Load(FilePath(name).replace_extension().string())) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace kb
