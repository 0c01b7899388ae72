#pragma once

#include "engine/core/scene_object.h"
#include "engine/platform/files.h"
#include "foundation/files/file_status.h"
#include "foundation/records/record.h"

namespace kb {

class Texture;
struct AudioClip;
struct Sprite;

enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };

// Record files, local files, and loaders that use the data folder as their cache.
// A file name that is rooted or climbs with ".." can be read, but nothing is saved, downloaded or deleted through it.
class FileExtend : public Component {
public:
    static inline Handle<FileExtend> instance;
    // The last answers of IsConnected and NetworkType.
    static inline bool isConnected = false;
    static inline NetworkReachability network = NetworkReachability::NotReachable;
    // 0 to 1, once for each frame that a transfer is waited for.
    static inline Event<float> OnProcessChanged;

    static bool IsConnected();
    static std::string NetworkType();
    // In the data folder, unless the name is rooted.
    static std::string FileNameToPath(const std::string& fileName);

    // The record file "<fileName>.gd": the record is copied at once and written on another thread, after the writes
    // asked for before it. False when it is refused at once. `written` hears on that thread whether it reached the
    // disk; a failure is logged, and leaves the earlier file as it was.
    template <class T>
    static bool SaveData(const std::string& fileName, T& data, std::function<void(bool)> written = {}) {
        return SaveRecord(fileName, ValueRef::To(data), std::move(written));
    }
    // None for a missing file, and for a damaged one, which is moved aside. A file that is there but cannot be read
    // is not damage: it throws ReadError, and the file is left where it is and never written over.
    template <class T>
    static std::shared_ptr<T> LoadData(const std::string& fileName) {
        std::shared_ptr<T> data;
        return LoadRecord(fileName, ValueRef::To(data)) ? data : nullptr;
    }
    static void DeleteData(const std::string& fileName);
    // Only inside the data folder.
    static void Delete(const std::string& path);
    // Throws only when the folder cannot be made.
    static void Save(const std::function<void(FileStatus)>& status, const std::string& path,
                     std::span<const std::uint8_t> fileBytes);
    template <class T>
    static void SaveItemJson(T& data, const std::string& path) {
        SaveJson(ValueRef::To(data), path);
    }
    // The last three parts of an address.
    static std::string HideUrl(std::string_view url);

    // Every loader answers exactly once, with none unless the status is Success. Time-outs are game seconds without
    // progress. T is Bytes, AudioClip, Texture or std::string (text); a loader fails for a T that it does not serve.
    template <class T>
    using Result = std::function<void(std::shared_ptr<T>, FileStatus)>;
    static constexpr float kStallLimit = 10;

    // Answers the file's path. It aborts the download before it, which answers Fail.
    static Routine DODownload(std::function<void(std::string, FileStatus)> result, std::string url,
                              std::string fileName, float timeOut = kStallLimit);
    static void AbortDownload();
    // These two prefer the cached file to the address. A clip of 30 s or less is refused.
    static Routine DOLoadAudioClip(Result<AudioClip> result, std::string url, std::string fileName,
                                   bool deleteIfError = true);
    static Routine DOLoadBytes(Result<Bytes> result, std::string url, std::string fileName, bool deleteIfError = true);
    static Routine DOLoadTexture(Result<Texture> result, std::string url);
    static Routine DOLoadSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> result);

    // Bytes or a clip, through the two loaders above and with their time-outs.
    template <class T>
    static Routine DOLoad(Result<T> result, std::string url, std::string fileName, float /*timeOut*/ = kStallLimit,
                          bool deleteIfError = true) {
        return Load(KindOf<T>(), Untyped<T>(result), url, fileName, deleteIfError);
    }
    // The same, after downloading the file into the cache when it is missing.
    template <class T>
    static Routine DOGet(Result<T> result, std::string url, std::string fileName) {
        return DownloadAndLoad(KindOf<T>(), Untyped<T>(result), url, fileName);
    }
    // A packaged resource, by its name without extension.
    template <class T>
    static Routine DOLoadRes(Result<T> result, std::string fileName) {
        return LoadResource(KindOf<T>(), Untyped<T>(result), fileName);
    }
    // A clip, bytes or text from the data folder.
    template <class T>
    static Routine DoLoadFile(Result<T> result, std::string fileName, bool deleteIfError = false,
                              float timeOut = kStallLimit) {
        return LoadFile(KindOf<T>(), Untyped<T>(result), fileName, deleteIfError, timeOut);
    }
    // T is a record.
    template <class T>
    static Routine DODownloadJson(Result<T> result, std::string url) {
        auto record = std::make_shared<T>();
        return DownloadJson(Untyped<T>(result), url, record, ValueRef::To(*record));
    }
    // Starts DOLoadRes when there is no address, and DOGet otherwise.
    template <class T>
    static void Get(Result<T> result, std::string url, std::string fileName) {
        if (!instance) return CallIfSet(result, nullptr, FileStatus::Fail);
        instance->StartRoutine(url.empty() ? DOLoadRes<T>(result, fileName) : DOGet<T>(result, url, fileName));
    }

    void WhenCreated() override { instance = this; }

private:
    enum class Kind { Bytes, Clip, Texture, Text, Other };

    template <class T>
    static constexpr Kind KindOf() {
        if (std::same_as<T, Bytes>) return Kind::Bytes;
        if (std::same_as<T, AudioClip>) return Kind::Clip;
        if (std::same_as<T, Texture>) return Kind::Texture;
        return std::same_as<T, std::string> ? Kind::Text : Kind::Other;
    }
    template <class T>
    static Result<void> Untyped(Result<T> result) {
        return [result](std::shared_ptr<void> value, FileStatus status) {
            CallIfSet(result, std::static_pointer_cast<T>(value), status);
        };
    }

    static bool SaveRecord(const std::string& fileName, ValueRef data, std::function<void(bool)> written);
    static bool LoadRecord(const std::string& fileName, ValueRef data);
    static void SaveJson(ValueRef data, const std::string& path);
    static std::shared_ptr<void> Decode(Kind kind, const Bytes& content, const std::string& fileName);
    static Routine Load(Kind kind, Result<void> result, std::string url, std::string fileName, bool deleteIfError);
    static Routine DownloadAndLoad(Kind kind, Result<void> result, std::string url, std::string fileName);
    static Routine LoadResource(Kind kind, Result<void> result, std::string fileName);
    static Routine LoadFile(Kind kind, Result<void> result, std::string fileName, bool deleteIfError, float timeOut);
    static Routine DownloadJson(Result<void> result, std::string url, std::shared_ptr<void> record, ValueRef into);
};

}  // namespace kb
