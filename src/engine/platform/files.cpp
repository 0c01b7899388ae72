/*
 * Reads and writes whole files, appends to open ones, and places names inside the data folder.
 * WriteLater queues a job for the Writer's one thread, which runs WriteSafely and then the job's
 * callbacks. ReadIfThere first waits for the queued writes of its path, so a read does not
 * overtake them. The steps of WriteSafely go through Step, where a test's hook can make one fail.
 * DataFolder::Open has to succeed before Path and Resolve lead to the chosen folder.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace kb {
namespace {

// The writer's thread consults them too.
std::mutex injectionMutex;
std::function<bool(Files::WriteStep, const FilePath&)> injectedFailure;
std::function<int(const FilePath&)> injectedReadFailure;
FilePath dataFolder;

// Called outside the lock, since a test's hook may read a file or wait.
bool Injected(Files::WriteStep step, const FilePath& path) {
    std::unique_lock lock(injectionMutex);
    const auto hook = injectedFailure;
    lock.unlock();
    return hook && hook(step, path);
}

int InjectedReadError(const FilePath& path) {
    std::unique_lock lock(injectionMutex);
    const auto hook = injectedReadFailure;
    lock.unlock();
    return hook ? hook(path) : 0;
}

// Gives a file one key in the queue: "a/../b" and "b" both become the working folder's "b". Links
// are not resolved, so a link and its target count as two paths.
FilePath Normal(const FilePath& path) { return std::filesystem::absolute(path).lexically_normal(); }

// Writes one after another on a thread of its own, which starts with the first write and drains the list at exit.
class Writer {
public:
    ~Writer() {
        {
            // Without the lock, the flag could change between Run's test and its sleep; the
            // notification would be lost and the join below would wait for ever.
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Add(const FilePath& path, Bytes content, Files::WriteDone done) {
        {
            const std::scoped_lock lock(mutex);
            Job job{Normal(path), std::move(content), {}};
            // What has not begun is out of date: the newer content takes its turn, and answers for it too.
            const auto older = std::ranges::find(waiting, job.path, &Job::path);
            if (older != waiting.end()) {
                // With A and B waiting, a second A leaves B and then the new A, whose callbacks
                // are the old ones followed by its own. A path thus waits at most once, though an
                // older write of it may be running.
                job.done = std::move(older->done);
                waiting.erase(older);
            }
            if (done) job.done.push_back(std::move(done));
            waiting.push_back(std::move(job));
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        changed.notify_all();
    }

    // Every write when `path` is empty.
    void Await(const FilePath& path) {
        // A callback must not wait for its own path: `writing` is cleared only after the callbacks
        // return, so the thread would wait for itself. Reading that path waits in the same way.
        const FilePath normal = path.empty() ? path : Normal(path);
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            if (normal.empty()) return waiting.empty() && writing.empty();
            return writing != normal && std::ranges::find(waiting, normal, &Job::path) == waiting.end();
        });
    }

private:
    struct Job {
        FilePath path;
        Bytes content;
        std::vector<Files::WriteDone> done;
    };

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stopping || !waiting.empty(); });
            if (waiting.empty()) return;
            Job job = std::move(waiting.front());
            waiting.pop_front();
            // Set before the lock is released, so that Await sees no gap between the job leaving
            // the list and its write.
            writing = job.path;
            lock.unlock();
            std::optional<std::system_error> failure;
            try {
                Files::WriteSafely(job.path, job.content);
            } catch (const std::system_error& error) {
                failure = error;
            } catch (const std::exception& error) {
                failure.emplace(std::make_error_code(std::errc::io_error), error.what());
            }
            // The pointer is valid only during the call. A callback must not throw, since nothing
            // on this thread would catch it and the program would end.
            for (const auto& done : job.done) done(failure ? &*failure : nullptr);
            lock.lock();
            writing.clear();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    // Run waits on it for jobs and Await for their end, hence notify_all: a single wake-up could
    // reach the wrong one.
    std::condition_variable changed;
    std::deque<Job> waiting;
    // Empty while no job is being handled.
    FilePath writing;
    bool stopping = false;
    std::thread thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

struct OpenFile {
    int descriptor = -1;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

// Throws with errno when a step fails, so `attempt` must leave the cause there when it returns
// false. An injected failure skips the attempt: a failed Open makes no file.
void Step(Files::WriteStep step, const FilePath& path, const std::function<bool()>& attempt) {
    if (Injected(step, path)) {
        errno = ENOSPC;
    } else if (attempt()) {
        return;
    }
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

// As the system says it, and safe on any thread.
std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// A write may take only a part: if 6 of 10 bytes go out, the next round offers the other 4. An
// interrupted call is repeated. On false, errno still holds the cause.
bool WriteAll(int descriptor, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Without O_NONBLOCK, opening a pipe waits for a reader, for ever if none comes; with it, a pipe that nobody reads is
// refused at once. The writes that follow wait as usual.
int OpenToWrite(const FilePath& name, int flags) {
    const int descriptor = open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags, 0666);
    if (descriptor >= 0) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

// `name` is what is opened and `path` what hooks and errors speak of; they differ for a temporary
// file. The file stays open so that the caller can flush it.
void WriteFile(OpenFile& file, const FilePath& name, const FilePath& path, std::span<const std::uint8_t> content) {
    Step(Files::WriteStep::Open, path, [&] {
        file.descriptor = OpenToWrite(name, O_CREAT | O_TRUNC);
        return file.descriptor >= 0;
    });
    Step(Files::WriteStep::Write, path, [&] { return WriteAll(file.descriptor, content); });
}

}  // namespace

ReadError::ReadError(const FilePath& path, const std::string& reason)
    : std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), reason)) {}

namespace Files {

std::optional<Bytes> ReadIfThere(const FilePath& path) {
    TheWriter().Await(path);
    const int injected = InjectedReadError(path);
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const OpenFile file{injected ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.descriptor < 0) {
        const int error = injected ? injected : errno;
        if (error == ENOENT) return {};
        throw ReadError(path, Reason(error));
    }
    struct stat about {};
    // Asks about the opened file, not the path, so the kind checked is that of the file being
    // read.
    if (fstat(file.descriptor, &about) != 0) throw ReadError(path, Reason(errno));
    if (S_ISDIR(about.st_mode)) throw ReadError(path, Reason(EISDIR));
    if (!S_ISREG(about.st_mode)) throw ReadError(path, "it is not a regular file");
    // To the end, though the file may have grown since or tell no size; what was read is kept in no more room than
    // it takes, since a streamed song is kept for as long as it plays.
    Bytes content(static_cast<std::size_t>(about.st_size));
    std::size_t filled = 0;
    while (true) {
        std::array<std::uint8_t, 4096> beyond;
        // Once the buffer is full, reading goes into `beyond`, since asking for 0 bytes would
        // return 0 and look like the end. A file of 10 bytes fills `content` first, and the next
        // read finds the end; one that tells a size of 0 starts with `beyond`.
        const bool full = filled == content.size();
        const ssize_t got = full ? read(file.descriptor, beyond.data(), beyond.size())
                                 : read(file.descriptor, content.data() + filled, content.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw ReadError(path, Reason(errno));
        }
        if (full) content.insert(content.end(), beyond.begin(), beyond.begin() + got);
        filled += static_cast<std::size_t>(got);
    }
    // Cuts the zeros left over when the file shrank: told 100 bytes and given 60, it keeps 60.
    content.resize(filled);
    content.shrink_to_fit();
    return content;
}

std::optional<std::string> ReadTextIfThere(const FilePath& path) {
    const auto content = ReadIfThere(path);
    return content ? std::optional<std::string>(AsText(*content)) : std::nullopt;
}

std::optional<Bytes> Read(const FilePath& path) {
    try {
        return ReadIfThere(path);
    } catch (const ReadError&) {
        return {};
    }
}

std::optional<std::string> ReadText(const FilePath& path) {
    const auto content = Read(path);
    return content ? std::optional<std::string>(AsText(*content)) : std::nullopt;
}

void WriteSafely(const FilePath& path, std::span<const std::uint8_t> content) {
    // A rename would put a plain file in the place of a device, a pipe or a link.
    std::error_code error;
    OpenFile file;
    if (std::filesystem::is_other(path, error)) return WriteFile(file, path, path, content);
    // Resolves links, so that the rename replaces the file a link points to and leaves the link in
    // place; weakly, since the file may not exist yet.
    const FilePath target = std::filesystem::weakly_canonical(std::filesystem::absolute(path));
    const FilePath folder = target.parent_path();
    // Kept beside the target, since a rename works only within one file system. A path has one
    // such name, so two writes of it must not overlap; the Writer's single thread ensures that
    // among its own jobs.
    const std::string temporary = target.string() + ".tmp";
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "Cannot write " + path.string());
    try {
        WriteFile(file, temporary, path, content);
        // The content must reach the disk before the rename, or a power cut could leave the path
        // with incomplete content.
        Step(WriteStep::Flush, path, [&] { return fsync(file.descriptor) == 0; });
        Step(WriteStep::Rename, path, [&] { return std::rename(temporary.c_str(), target.c_str()) == 0; });
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename itself survives a power cut only once its folder is flushed.
    const OpenFile directory{open(folder.c_str(), O_RDONLY | O_CLOEXEC)};
    // The new content is already in place, so a failure here is not reported.
    if (directory.descriptor >= 0) fsync(directory.descriptor);
}

AppendFile::AppendFile(const FilePath& path) : descriptor(OpenToWrite(path, O_CREAT | O_APPEND)) {
    struct stat about {};
    if (descriptor < 0 || fstat(descriptor, &about) != 0) {
        // Saved first, since closing may change errno. The destructor does not run when a
        // constructor throws, so the descriptor is closed here.
        const int error = errno;
        Close();
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }
    if (!S_ISREG(about.st_mode)) {
        Close();
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "Cannot write " + path.string() + ", which is not a regular file");
    }
    size = static_cast<std::uintmax_t>(about.st_size);
}

// The source is left with -1, so its destructor does not close what now belongs to this object,
// and its Add returns false.
AppendFile::AppendFile(AppendFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), size(other.size) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor = std::exchange(other.descriptor, -1);
        size = other.size;
    }
    return *this;
}

AppendFile::~AppendFile() { Close(); }

void AppendFile::Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

bool AppendFile::Add(std::string_view text) {
    if (descriptor < 0 || !WriteAll(descriptor, AsBytes(text))) return false;
    size += text.size();
    return true;
}

std::optional<FilePath> MoveAside(const FilePath& path) {
    std::error_code error;
    FilePath aside = path.string() + ".bad";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.bad{}", path.string(), number);
    }
    std::filesystem::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

bool IsPlainName(std::string_view name) {
    // The length is given because the zero byte would otherwise end the text and be missing from
    // the set.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name.find_first_of(kForbidden) == name.npos && name.find("..") == name.npos;
}

bool StaysInside(std::string_view relativeName) {
    const FilePath path = relativeName;
    if (relativeName.find('\0') != relativeName.npos || !path.has_filename() || path.is_absolute()) return false;
    // Whole parts are compared: "a..b/c" passes, while "a/../b" is refused even though it would
    // end up inside. "saves/" has no file name and was refused above.
    return path.filename() != "." && std::find(path.begin(), path.end(), "..") == path.end();
}

void InjectFailures(std::function<bool(WriteStep, const FilePath&)> shouldFail) {
    const std::scoped_lock lock(injectionMutex);
    injectedFailure = std::move(shouldFail);
}

void InjectReadFailures(std::function<int(const FilePath&)> errorFor) {
    const std::scoped_lock lock(injectionMutex);
    injectedReadFailure = std::move(errorFor);
}

void WriteLater(const FilePath& path, Bytes content, WriteDone done) {
    TheWriter().Add(path, std::move(content), std::move(done));
}

void WaitForWrites(const FilePath& path) { TheWriter().Await(path); }

}  // namespace Files

namespace DataFolder {

void Open(const FilePath& folder) {
    try {
        const FilePath probe = folder / fmt::format(".writable{}", getpid());  // Programs may start side by side.
        Files::WriteSafely(probe, "");
        std::filesystem::remove(probe);
        // Set last, so a failure keeps the earlier value, and made absolute, so a later change of
        // the working directory does not move it.
        dataFolder = std::filesystem::absolute(folder);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written: {}", folder.string(), error.code().message()));
    }
}

FilePath Default() {
    // An empty variable counts as unset.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base) return FilePath(base) / "knockabout";
    const char* home = std::getenv("HOME");
    return FilePath(home ? home : ".") / ".local/share/knockabout";
}

const FilePath& Path() { return dataFolder; }

// An absolute name has to be refused before joining, since `/` would drop dataFolder and keep the
// name alone.
std::optional<FilePath> Resolve(std::string_view relativeName) {
    return Files::StaysInside(relativeName) ? std::optional(dataFolder / relativeName) : std::nullopt;
}

}  // namespace DataFolder
}  // namespace kb
