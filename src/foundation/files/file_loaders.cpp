// The downloads and loaders of FileExtend. No callback runs inside a `try`, so one that throws is not called again.

#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/resources.h"
#include "engine/render/texture.h"
#include "engine/sound/audio_clip.h"
#include "foundation/files/file_extend.h"
#include "foundation/records/record_json.h"

namespace kb {
namespace {

// Game seconds without a new byte before a clip or a picture is given up, half of the kStallLimit
// that DOLoadBytes and DownloadJson use.
constexpr float kMediaStallLimit = 5;
// In seconds. A clip must be longer than this, so one of exactly 30 is refused.
constexpr float kShortestSong = 30;

// Announced raises OnProcessChanged in each waited frame, and Silent leaves the listeners alone.
enum class Progress { Silent, Announced };

// A request that is given up when no byte arrives for a time.
class Transfer {
public:
    explicit Transfer(std::string address) : request(std::move(address)) {}

    // Looks at the request once a frame until it is done or has stalled. A request that is already
    // done costs no frame and raises no event. Afterwards the caller must test `timedOut` first,
    // then the result or the body.
    Routine Finish(float stallLimit, Progress progress) {
        std::size_t received = 0;
        float stalled = 0;
        while (!request.IsDone()) {
            // Bytes rather than the fraction, which stays at 0 when the server names no length.
            const std::size_t before = std::exchange(received, request.BytesReceived());
            // New bytes restart the clock. With a limit of 5 and frames of 0.5 s, the tenth silent
            // frame in a row gives up, while a byte in the ninth sets the time back to 0.
            stalled = received == before ? stalled + Time::Delta() : 0;
            if (stalled >= stallLimit) {
                // Keeps a stall apart from other failures, so that callers can answer TimeOut
                // instead of Fail.
                timedOut = true;
                request.Abort();
                co_return;
            }
            if (progress == Progress::Announced) FileExtend::OnProcessChanged.Raise(request.Progress());
            co_await NextFrame();
        }
    }

    bool Failed() const { return request.GetResult() != HttpRequest::Result::Success; }

    HttpRequest request;
    bool timedOut = false;
};

// The transfer that AbortDownload may stop. DODownload's routine is the owner, so this empties by
// itself when that routine ends. Transfers of the other loaders are not entered here and cannot be
// aborted through it.
std::weak_ptr<Transfer> currentDownload;

// The error code keeps a path that cannot be examined from throwing: it counts as no file, and so
// does a folder.
bool IsFile(const std::string& path) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(path, unknown);
}

std::string FileAddress(const std::string& path) {
    return "file://" + Replace(UrlEncode(std::filesystem::absolute(path).string()), "%2F", "/");
}

// The file wins whenever it exists, without a look at its age or at the address.
std::string CachedOr(const std::string& url, const std::string& fileName) {
    const std::string path = FileExtend::FileNameToPath(fileName);
    return IsFile(path) ? FileAddress(path) : url;
}

// Goes through Resolve, unlike the reading in CachedOr, so a rooted or climbing name that could be
// read is not deleted.
void DropCached(const std::string& fileName, bool deleteIfError) {
    const auto path = DataFolder::Resolve(fileName);
    if (deleteIfError && path) FileExtend::Delete(*path);
}

// Logs and answers with no value. Loaders return right after it, which keeps them to one answer.
template <class T>
void Fail(const FileExtend::Result<T>& result, const std::string& line, FileStatus status = FileStatus::Fail) {
    Log::Error(line);
    CallIfSet(result, nullptr, status);
}

// The message of the exception that `work` ended with.
std::optional<std::string> FailureOf(const Action& work) {
    // Only what derives from std::exception is turned into a message; anything else thrown passes
    // on to the caller.
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace

// A file that already exists is answered at once, and a download that is running for another name
// goes on. Otherwise that download is aborted, the address is fetched, and the body is written
// before Success is answered. The parameters are taken by value because the routine still uses
// them after the caller's arguments are gone.
Routine FileExtend::DODownload(std::function<void(std::string, FileStatus)> result, std::string url,
                               std::string fileName, float timeOut) {
    // The captured references point at the routine's own copies, which last as long as it does, so
    // this also works after the wait.
    const auto fail = [&](const std::string& problem, FileStatus status) {
        Log::Error("[FileHelper] DODownloadFile" + problem);
        CallIfSet(result, "", status);
    };
    const auto place = DataFolder::Resolve(fileName);
    if (!place) co_return fail(": '" + fileName + "' is not a name inside the data folder", FileStatus::Fail);
    const std::string path = *place;
    if (IsFile(path)) co_return CallIfSet(result, path, FileStatus::Success);
    // Must come before `currentDownload` is replaced, or the earlier transfer could no longer be
    // reached.
    AbortDownload();
    if (url.empty()) co_return fail(": url is Null or empty", FileStatus::Fail);

    Log::Info("[FileHelper] DODownloadFile->url: " + url);
    const auto transfer = std::make_shared<Transfer>(url);
    currentDownload = transfer;
    co_await transfer->Finish(timeOut, Progress::Announced);

    const HttpRequest& request = transfer->request;
    if (transfer->timedOut) co_return fail(" -> TimeOut: " + path, FileStatus::TimeOut);
    // An empty body is a failure even when the request succeeded, and the message then says so
    // instead of quoting the request.
    if (request.Body().empty()) {
        const std::string error = transfer->Failed() ? request.Error() : "the answer is empty";
        co_return fail(" -> request error: " + error + " " + url, FileStatus::Fail);
    }
    // Only a whole file ever bears the cache's name.
    if (const auto failure = FailureOf([&] { Files::WriteSafely(path, request.Body()); })) {
        co_return fail(" -> HttpRequest: " + *failure, FileStatus::Exception);
    }
    Log::Info("Successfully downloaded and saved to " + path + "\n url: " + url);
    CallIfSet(result, path, FileStatus::Success);
}

// Does not answer the callback itself. The routine that waits in Finish finds the request done and
// gives its own answer.
void FileExtend::AbortDownload() {
    const auto transfer = currentDownload.lock();
    if (!instance || !transfer || transfer->request.IsDone()) return;
    transfer->request.Abort();
    Log::Info("[FileHelper] AbortDownload");
}

// An address is required even when the file is cached. Each failure after that check goes through
// `discard`.
Routine FileExtend::DOLoadAudioClip(Result<AudioClip> result, std::string url, std::string fileName,
                                    bool deleteIfError) {
    if (url.empty()) co_return Fail(result, "[FileHelper] DOLoadAudioClip: url is Null or empty");
    // Without its cached file, the next call goes to the address instead of meeting the same bad
    // file again.
    const auto discard = [&](const std::string& line, FileStatus status) {
        DropCached(fileName, deleteIfError);
        Fail(result, line, status);
    };
    const std::string address = CachedOr(url, fileName);
    Transfer transfer(address);
    co_await transfer.Finish(kMediaStallLimit, Progress::Announced);

    if (transfer.timedOut) {
        co_return discard("[FileHelper] DOLoadAudioClip: " + address + " TimeOut", FileStatus::TimeOut);
    }
    if (transfer.Failed()) {
        co_return discard("[FileHelper] DOLoadAudioClip: " + transfer.request.Error() + "\n" + address,
                          FileStatus::Fail);
    }
    // The clip is named after the file without folder and extension: "tracks/a.ogg" gives "a".
    const auto clip = AudioClip::Decode(transfer.request.Body(), FilePath(fileName).stem());
    if (!clip) co_return discard("[FileHelper] DOLoadAudioClip -> clip null:" + address, FileStatus::Fail);
    co_await Seconds(0.5f);
    if (clip->Length() <= kShortestSong) {
        co_return discard(fmt::format("[[FileHelper] DOLoadAudioClip -> samples {} length :{} {}", clip->FrameCount(),
                                      ToText(clip->Length()), address),
                          FileStatus::Fail);
    }
    CallIfSet(result, clip, FileStatus::Success);
}

// Unlike the clip loader, this one keeps the cached file after a time-out and drops it only for an
// empty body.
Routine FileExtend::DOLoadBytes(Result<Bytes> result, std::string url, std::string fileName, bool deleteIfError) {
    if (url.empty()) co_return Fail(result, "[FileHelper] DOLoadBytes: url is Null or empty");
    Log::Info("[FileHelper] DOLoadBytes: " + url);
    const std::string address = CachedOr(url, fileName);
    Transfer transfer(address);
    co_await transfer.Finish(kStallLimit, Progress::Silent);

    if (transfer.timedOut)
        co_return Fail(result, "[FileHelper] DOLoadBytes: " + address + " TimeOut", FileStatus::TimeOut);
    // A cached file of zero length ends here: the request succeeds, so the answer is NotFound, and
    // with `deleteIfError` the file goes. A request that failed answers Fail.
    if (transfer.request.Body().empty()) {
        DropCached(fileName, deleteIfError);
        co_return Fail(result, "[FileHelper] DOLoadBytes FAIL: " + transfer.request.Error() + "\n" + address,
                       transfer.Failed() ? FileStatus::Fail : FileStatus::NotFound);
    }
    Log::Info("[FileHelper] DOLoadBytes DONE " + address);
    // Copied, because the body belongs to the transfer, which ends with this routine.
    CallIfSet(result, std::make_shared<Bytes>(transfer.request.Body()), FileStatus::Success);
}

// Does not look into the data folder, so each call fetches the address.
Routine FileExtend::DOLoadTexture(Result<Texture> result, std::string url) {
    Transfer transfer(url);
    co_await transfer.Finish(kMediaStallLimit, Progress::Announced);

    if (transfer.timedOut)
        co_return Fail(result, "[FileHelper] DOLoadTexture: " + url + " TimeOut", FileStatus::TimeOut);
    if (transfer.Failed()) co_return Fail(result, transfer.request.Error());
    const auto texture = Texture::Decode(transfer.request.Body());
    if (!texture) co_return Fail(result, "[FileHelper] DOLoadTexture: " + url + " is not a picture");
    Log::Info("[FileHelper] DOLoadTexture:  " + url);
    CallIfSet(result, texture, FileStatus::Success);
}

// The texture's status is not passed on, so an empty pointer is the only sign of failure. `result`
// is called outside FailureOf, so its own exceptions are not taken for a failed sprite.
Routine FileExtend::DOLoadSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> result) {
    return DOLoadTexture(
        [result](std::shared_ptr<Texture> texture, FileStatus) {
            std::shared_ptr<Sprite> sprite;
            if (const auto failure = FailureOf([&] { sprite = Sprite::Create(texture); })) {
                Log::Error("DoLoadSprite: " + *failure);
            }
            if (sprite) sprite->pivot = Vec2(0);
            CallIfSet(result, sprite);
        },
        url);
}

// An untyped result fits both loaders because a shared pointer to any type converts to one to
// void; Untyped casts it back to T.
Routine FileExtend::Load(Kind kind, Result<void> result, std::string url, std::string fileName, bool deleteIfError) {
    // Called without a check, as the wrapper made by Untyped is never empty and itself tests the
    // caller's callback.
    if (kind != Kind::Bytes && kind != Kind::Clip) co_return result(nullptr, FileStatus::Fail);
    const Routine loader = kind == Kind::Bytes ? DOLoadBytes(result, url, fileName, deleteIfError)
                                               : DOLoadAudioClip(result, url, fileName, deleteIfError);
    co_await loader;
}

// The check uses the reading path, so an existing file with a rooted name is loaded. If it is
// missing, DODownload refuses the name.
Routine FileExtend::DownloadAndLoad(Kind kind, Result<void> result, std::string url, std::string fileName) {
    const std::string path = FileNameToPath(fileName);
    if (IsFile(path)) {
        Log::Info("[FileHelper] DOGet: " + fileName + " is exit -> load");
    } else {
        Log::Info("[FileHelper] DOGet: fileName is not exit -> download");
        FileStatus outcome = FileStatus::Fail;
        // The download's callback only notes the status, so the caller hears once: here on
        // failure, or from Load.
        const Routine download =
            DODownload([&outcome](std::string, FileStatus status) { outcome = status; }, url, fileName);
        co_await download;
        if (outcome != FileStatus::Success) co_return result(nullptr, outcome);
    }
    // The path stands in the address's place to pass the loaders' test for an empty one; CachedOr
    // finds the file by its name. `true` removes a file that proves unusable, so that the next
    // DOGet downloads it again.
    const Routine load = Load(kind, result, path, fileName, true);
    co_await load;
}

// The object made for a kind must be of the type that KindOf maps to it, since the cast back in
// Untyped is unchecked. Empty content gives none for every kind.
std::shared_ptr<void> FileExtend::Decode(Kind kind, const Bytes& content, const std::string& fileName) {
    if (content.empty()) return nullptr;
    switch (kind) {
        case Kind::Bytes:
            return std::make_shared<Bytes>(content);
        case Kind::Text:
            return std::make_shared<std::string>(AsText(content));
        case Kind::Clip:
            return AudioClip::Decode(content, FilePath(fileName).stem());
        case Kind::Texture:
            return Texture::Decode(content);
        default:
            return nullptr;
    }
}

// The first resource found decides. If it is empty or cannot be decoded the answer is Fail, and
// later extensions are not tried.
Routine FileExtend::LoadResource(Kind kind, Result<void> result, std::string fileName) {
    if (kind == Kind::Other) co_return result(nullptr, FileStatus::Fail);
    co_await NextFrame();
    // Text and bytes also go by their whole name: "tracks/intro.mid".
    const char* extensions = kind == Kind::Clip      ? ".ogg .wav .mp3"
                             : kind == Kind::Texture ? ".png .jpg"
                                                     : " .bytes .txt .json";
    // The leading blank in the list for text and bytes yields an empty first piece, which tries
    // the name as it stands. A clip "tracks/intro" is sought as "tracks/intro.ogg", then .wav,
    // then .mp3.
    for (const std::string& extension : Split(extensions, ' ')) {
        const auto content = Resources::Read(fileName + extension);
        if (!content) continue;
        const auto asset = Decode(kind, *content, fileName + extension);
        if (!asset) co_return Fail(result, "[FileHelper] DOLoadRes: " + fileName + " holds nothing usable");
        co_return result(asset, FileStatus::Success);
    }
    result(nullptr, FileStatus::NotFound);
}

// The name is appended to the data folder even when it is rooted, unlike in FileNameToPath.
Routine FileExtend::LoadFile(Kind kind, Result<void> result, std::string fileName, bool deleteIfError, float timeOut) {
    const std::string path = DataFolder::Path().string() + "/" + fileName;
    Log::Info("[FileHelper] DoLoadFile -> path: " + path);
    if (kind == Kind::Texture || kind == Kind::Other) co_return result(nullptr, FileStatus::Fail);
    Transfer transfer(FileAddress(path));
    co_await transfer.Finish(timeOut, Progress::Silent);

    if (transfer.timedOut)
        co_return Fail(result, "[FileHelper] DoLoadFileWWW " + path + " TimeOut", FileStatus::TimeOut);
    if (transfer.Failed())
        co_return Fail(result, "[FileHelper] DoLoadFileWWW " + path + " " + transfer.request.Error());
    const Bytes& content = transfer.request.Body();
    // Only content that was read but is unusable can cost the file; a time-out or a failed request
    // has returned above and leaves it in place.
    if (const auto value = Decode(kind, content, fileName)) {
        if (kind == Kind::Bytes) Log::Info(fmt::format("[FileHelper] DoLoadFileWWW Done {} {}", content.size(), path));
        co_return result(value, FileStatus::Success);
    }
    if (!deleteIfError) co_return Fail(result, "[FileHelper] DoLoadFileWWW " + path + " holds nothing usable");
    DropCached(fileName, true);
    Fail(result, "[FileHelper] DoLoadFileWWW Error Delete " + path + (kind == Kind::Text ? " " : ""));
}

// `into` refers to the object that `record` owns, so `record` has to be held through the wait. The
// text is read straight into it.
Routine FileExtend::DownloadJson(Result<void> result, std::string url, std::shared_ptr<void> record, ValueRef into) {
    const std::string prefix = "[FileHelper] DODownloadJson: ";
    Transfer transfer(url);
    co_await transfer.Finish(kStallLimit, Progress::Silent);

    if (transfer.timedOut) co_return Fail(result, prefix + "TimeOut", FileStatus::TimeOut);
    if (transfer.Failed()) co_return Fail(result, prefix + transfer.request.Error());
    // An answer of nothing but blanks counts as empty.
    const std::string_view text = Trim(AsText(transfer.request.Body()));
    if (text.empty()) co_return Fail(result, prefix + "the answer is empty");
    // A record left half filled by bad text does not reach the caller, who gets none and
    // Exception.
    if (const auto failure = FailureOf([&] { RecordJson::Read(text, into); })) {
        co_return Fail(result, prefix + *failure, FileStatus::Exception);
    }
    result(record, FileStatus::Success);
}

}  // namespace kb
