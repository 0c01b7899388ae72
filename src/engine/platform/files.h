#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

using Bytes = std::vector<std::uint8_t>;
using FilePath = std::filesystem::path;

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A file that is there but cannot be read: no permission, a folder, a pipe or a device in its place, a failing disk.
// What it says names the file and the reason. It is not damage, and the file is never written over.
class ReadError : public std::runtime_error {
public:
    ReadError(const FilePath& path, const std::string& reason);
};

namespace Files {

// The content of a regular file, and nothing when no file is there. Throws ReadError for one that is there but cannot
// be read. Never blocks: a pipe or a device is not read.
std::optional<Bytes> ReadIfThere(const FilePath& path);
std::optional<std::string> ReadTextIfThere(const FilePath& path);
// Nothing also when the file cannot be read.
std::optional<Bytes> Read(const FilePath& path);
std::optional<std::string> ReadText(const FilePath& path);

// Writes a temporary file, flushes it and renames it, so the path holds the old content or the new, never a mix.
// Makes missing folders; follows a link; writes straight to a device or a pipe. Throws std::system_error. Opening
// never blocks: a pipe that nobody reads is refused at once.
void WriteSafely(const FilePath& path, std::span<const std::uint8_t> content);
inline void WriteSafely(const FilePath& path, std::string_view text) { WriteSafely(path, AsBytes(text)); }

// Called on the writer's thread with the failure, or with none once the content is on disk.
using WriteDone = std::function<void(const std::system_error* failure)>;
// WriteSafely on a thread of its own, so that the caller never waits for the disk. Writes happen in the order asked
// for; one that has not begun when a newer one of the same path is asked for gives way to it. A read of the path waits
// for them.
void WriteLater(const FilePath& path, Bytes content, WriteDone done = {});
// Returns once every write of the path asked for so far, or of any path when it is empty, is on disk or has failed.
void WaitForWrites(const FilePath& path = {});

// A regular file that text is added to the end of, made when it is missing. Anything else in its place is refused,
// and opening never blocks. Not for two threads at once.
class AppendFile {
public:
    AppendFile() = default;
    // Throws std::system_error.
    explicit AppendFile(const FilePath& path);
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    ~AppendFile();

    bool IsOpen() const { return descriptor >= 0; }
    // False when it could not all be written.
    bool Add(std::string_view text);
    // In bytes: what it held when opened, and what was added since.
    std::uintmax_t Size() const { return size; }

private:
    void Close();

    int descriptor = -1;
    std::uintmax_t size = 0;
};

// Renames a damaged file to "<name>.bad", or "<name>.bad2" and so on, replacing nothing. Nothing when that fails.
std::optional<FilePath> MoveAside(const FilePath& path);

// True for a name that stays in its folder: not empty, no separator, no "..".
bool IsPlainName(std::string_view name);
// True for a relative path to a file that cannot climb out of the folder it starts in.
bool StaysInside(std::string_view relativeName);

// Lets tests fail the steps of WriteSafely: returning true fails that step as a full disk would.
enum class WriteStep { Open, Write, Flush, Rename };
void InjectFailures(std::function<bool(WriteStep, const FilePath&)> shouldFail);
// Lets tests refuse reads as the system would: a number other than 0 is the errno that opening the file fails with.
void InjectReadFailures(std::function<int(const FilePath&)> errorFor);

}  // namespace Files

// Where everything that the program keeps is stored.
namespace DataFolder {

// Makes the folder, and throws std::runtime_error with a plain sentence when it cannot be written.
void Open(const FilePath& folder);
FilePath Default();
const FilePath& Path();
// The place of a name that came from outside; nothing when it is empty, rooted or climbs with "..".
std::optional<FilePath> Resolve(std::string_view relativeName);

}  // namespace DataFolder
}  // namespace kb
