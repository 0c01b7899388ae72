#include "engine/sound/audio_clip.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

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

// Reads a WAV or Ogg file from memory that outlives it.
class SoundFile {
public:
    explicit SoundFile(ByteView content) : memory{content} {
        SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
        file.reset(sf_open_virtual(&io, SFM_READ, &info, &memory));
    }
    SoundFile(const SoundFile&) = delete;

    bool IsOpen() const { return file && info.channels >= 1; }
    int SampleRate() const { return info.samplerate; }
    int Channels() const { return std::min(info.channels, 2); }
    std::size_t FrameCount() const { return static_cast<std::size_t>(info.frames); }
    void Seek(std::size_t frame) { sf_seek(file.get(), static_cast<sf_count_t>(frame), SEEK_SET); }

    // Appends up to kBlock frames; false at the end.
    bool ReadBlock(std::vector<std::int16_t>& samples) {
        // Read as floats: lossy files overshoot full scale, and the library's own conversion would wrap around.
        block.resize(kBlock * info.channels);
        const sf_count_t frames = sf_readf_float(file.get(), block.data(), kBlock);
        if (frames <= 0) return false;
        const int kept = Channels(), stride = info.channels;
        samples.resize(samples.size() + frames * kept);
        auto next = samples.end() - frames * kept;
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < kept; ++channel) {
                // A sample that is no number, or no finite one, is silence.
                const float sample = block[frame * stride + channel];
                *next++ = static_cast<std::int16_t>(
                    std::isfinite(sample) ? std::clamp(sample * 32768, -32768.0f, 32767.0f) : 0);
            }
        }
        return true;
    }

    static constexpr std::size_t kBlock = 1024;

private:
    MemoryFile memory;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
    std::vector<float> block;
};

bool DecodeWavOrOgg(ByteView content, AudioClip& clip) {
    SoundFile file(content);
    if (!file.IsOpen()) return false;
    clip.sampleRate = file.SampleRate();
    clip.channels = file.Channels();
    clip.samples.reserve(std::min(file.FrameCount() * clip.channels, content.size() * 16));
    while (file.ReadBlock(clip.samples)) {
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

AudioClip::Frame FrameOf(const std::vector<std::int16_t>& samples, std::size_t channels, std::size_t index) {
    return {samples[index * channels], samples[index * channels + channels - 1]};
}

}  // namespace

// A file's packed bytes, and the one stretch of it that is decoded. While it plays on, a thread of its own decodes
// the blocks that follow, in the file's own order, so that the mixer only copies them; a jump waits for that thread to
// finish its block, and is decoded here as before.
class AudioClip::Stream {
public:
    explicit Stream(Bytes packed) : content(std::move(packed)), file(content) {}
    Stream(const Stream&) = delete;
    ~Stream() {
        {
            const std::scoped_lock lock(guard);
            stopping = true;
        }
        changed.notify_all();
        if (ahead.joinable()) ahead.join();
    }

    const SoundFile& File() const { return file; }

    Frame At(std::size_t index) {
        // A loop blends its last frame with its first, and must not seek to and fro for that.
        if (index == 0 && opening) return *opening;
        if (!Reach(index)) return {};
        const Frame frame = FrameOf(decoded, file.Channels(), index - first);
        if (index == 0) opening = frame;
        return frame;
    }

    // Up to the end of the stretch that holds `from`, so that it decodes and seeks just as At would.
    std::size_t Read(std::size_t from, std::span<Frame> out) {
        if (out.empty()) return 0;
        if (from == 0 && opening) {
            out[0] = *opening;
            return 1;
        }
        if (!Reach(from)) return 0;
        const std::size_t count = std::min(out.size(), End() - from);
        for (std::size_t i = 0; i < count; ++i) out[i] = FrameOf(decoded, file.Channels(), from - first + i);
        if (from == 0) opening = out[0];
        return count;
    }

private:
    static constexpr std::size_t kBlocksAhead = 4;

    // Decodes up to `index`; false past the end.
    bool Reach(std::size_t index) {
        // The library lands in the wrong place after a short seek forwards, so those are read through.
        if (index < first || index >= End() + 3 * file.SampleRate()) {
            Hold();
            file.Seek(first = index);
            decoded.clear();
        }
        bool reached = true;
        while (reached && index >= End()) reached = Advance();
        Release();
        return reached;
    }

    std::size_t End() const { return first + decoded.size() / file.Channels(); }

    // The last frame stays, since the mixer reads each frame together with the one before it.
    bool Advance() {
        if (!decoded.empty()) {
            first = End() - 1;
            decoded.erase(decoded.begin(), decoded.end() - file.Channels());
        }
        if (held) return file.ReadBlock(decoded);
        std::unique_lock lock(guard);
        changed.wait(lock, [&] { return !ready.empty() || ended; });
        if (ready.empty()) return false;
        decoded.insert(decoded.end(), ready.front().begin(), ready.front().end());
        ready.pop_front();
        lock.unlock();
        changed.notify_all();
        return true;
    }

    // Stops the decoding ahead, and forgets what it decoded, before the file is used here.
    void Hold() {
        std::unique_lock lock(guard);
        held = true;
        changed.wait(lock, [&] { return !decoding; });
        ready.clear();
        ended = false;
    }

    // Decoding ahead goes on from where the file now is. Without a thread for it, everything is decoded here.
    void Release() {
        {
            const std::scoped_lock lock(guard);
            if (!held) return;
            if (!ahead.joinable()) {
                try {
                    ahead = std::thread([this] { DecodeAhead(); });
                } catch (const std::system_error&) {
                    return;
                }
            }
            held = false;
        }
        changed.notify_all();
    }

    void DecodeAhead() {
        std::unique_lock lock(guard);
        for (;;) {
            changed.wait(lock, [&] { return stopping || (!held && !ended && ready.size() < kBlocksAhead); });
            if (stopping) return;
            decoding = true;
            lock.unlock();
            std::vector<std::int16_t> block;
            const bool more = file.ReadBlock(block);
            lock.lock();
            decoding = false;
            more ? ready.push_back(std::move(block)) : void(ended = true);
            changed.notify_all();
        }
    }

    Bytes content;
    SoundFile file;
    std::vector<std::int16_t> decoded;
    std::size_t first = 0;
    std::optional<Frame> opening;

    std::mutex guard;
    std::condition_variable changed;
    // Until the first read, and while a jump is decoded here, the file is this thread's alone.
    bool held = true, decoding = false, ended = false, stopping = false;
    std::deque<std::vector<std::int16_t>> ready;
    std::thread ahead;
};

std::size_t AudioClip::FrameCount() const { return stream ? stream->File().FrameCount() : samples.size() / channels; }

AudioClip::Frame AudioClip::FrameAt(std::size_t index) const {
    return stream ? stream->At(index) : FrameOf(samples, channels, index);
}

std::size_t AudioClip::ReadFrames(std::size_t first, std::span<Frame> out) const {
    if (stream) return stream->Read(first, out);
    const std::size_t count = first < FrameCount() ? std::min(out.size(), FrameCount() - first) : 0;
    for (std::size_t i = 0; i < count; ++i) out[i] = FrameOf(samples, channels, first + i);
    return count;
}

std::shared_ptr<AudioClip> AudioClip::Decode(ByteView file, std::string name) {
    return TryDecode(file, std::move(name)).clip;
}

AudioClip::Decoding AudioClip::TryDecode(ByteView file, std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    const std::string_view head = AsText(file);
    const bool container = head.starts_with("RIFF") || head.starts_with("OggS");
    const bool mp3 = head.starts_with("ID3") || (file.size() > 1 && file[0] == 0xFF && file[1] >= 0xE0);
    const bool decoded = container ? DecodeWavOrOgg(file, *clip) : mp3 && DecodeMp3(file, *clip);
    const bool sensible = clip->sampleRate >= 1000 && clip->sampleRate <= 384000 && clip->FrameCount() > 0;
    if (decoded && sensible) return {std::move(clip)};
    if (!sensible || clip->samples.size() <= kMostSamples) return {};
    return {nullptr, static_cast<float>(kMostSamples) / static_cast<float>(clip->channels * clip->sampleRate)};
}

void AudioClip::UnloadAudioData() {
    if (!reload) return;
    samples = {};
    stream = nullptr;
}

void AudioClip::LoadAudioData() {
    if (reload && !IsLoaded()) reload(*this);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resource) {
    static std::map<FilePath, std::weak_ptr<AudioClip>> loaded;
    for (const char* extension : {".ogg", ".wav", ".mp3"}) {
        const auto path = Resources::Find(std::string(resource) + extension);
        if (!path) continue;
        auto clip = loaded[*path].lock();
        if (clip) return clip;
        loaded[*path] = clip = Decode(Files::Read(*path).value_or(Bytes{}), path->stem());
        if (clip) {
            clip->reload = [path = *path](AudioClip& unloaded) {
                if (const auto again = Decode(Files::Read(path).value_or(Bytes{}), {}))
                    unloaded.samples = std::move(again->samples);
            };
        }
        return clip;
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadStreamed(std::string_view resource) {
    const auto path = Resources::Find(std::string(resource) + ".ogg");
    if (!path) return nullptr;
    const auto stream = std::make_shared<Stream>(Files::Read(*path).value_or(Bytes{}));
    const SoundFile& file = stream->File();
    if (!file.IsOpen()) return nullptr;
    auto clip = std::make_shared<AudioClip>(AudioClip{path->stem(), file.SampleRate(), file.Channels(), {}, stream});
    clip->reload = [path = *path](AudioClip& unloaded) {
        auto again = std::make_shared<Stream>(Files::Read(path).value_or(Bytes{}));
        if (again->File().IsOpen()) unloaded.stream = std::move(again);
    };
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::string& name : Resources::List(folder)) {
        if (auto clip = Load(FilePath(name).replace_extension().string())) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace kb
