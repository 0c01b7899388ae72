/*
 * Saves, loads and deletes record files in the data folder, and writes bytes or JSON to paths the
 * caller gives. SaveRecord encodes the data at once but leaves the write for later, so the result
 * on disk reaches its callback. LoadRecord keeps three failures apart: a missing file, one that
 * cannot be read and one that cannot be decoded. Both share the sets `stranded` and `unread`,
 * through which a failed load stops a later save from destroying what is there.
 */
#include "foundation/files/file_extend.h"

#include <set>

#include "engine/core/attempt.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "foundation/records/nrbf.h"
#include "foundation/records/record_json.h"

namespace kb {
namespace {

constexpr const char* kRecordExtension = ".gd";

// Damaged record files that could not be moved aside yet, and so must not be written over.
std::set<FilePath> stranded;
// Record files that were there but could not be read: they are never written over while they are there.
std::set<FilePath> unread;

const ResetWithScene reset(stranded, unread, FileExtend::isConnected, FileExtend::network);

bool Exists(const FilePath& path) {
    std::error_code unknown;
    // A file that cannot even be looked at is not a missing one.
    return std::filesystem::status(path, unknown).type() != std::filesystem::file_type::not_found;
}

// True means that the damaged file has been moved and its path is free. Otherwise the path stays
// in `stranded`, and the next SaveRecord for it tries the move again.
bool Rescue(const FilePath& path) {
    const auto kept = Files::MoveAside(path);
    if (kept) {
        stranded.erase(path);
        Log::Warning("[LoadData] The unreadable file is kept as " + kept->string());
    } else {
        stranded.insert(path);
    }
    return kept.has_value();
}

}  // namespace

bool FileExtend::IsConnected() {
    network = Device::IsOnline() ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable;
    return isConnected = network != NetworkReachability::NotReachable;
}

std::string FileExtend::NetworkType() {
    // Asking IsConnected first also refreshes `network`, which the next line reads.
    if (!IsConnected()) return "Unknow";
    return network == NetworkReachability::CarrierData ? "Mobile" : "Wifi";
}

std::string FileExtend::FileNameToPath(const std::string& fileName) { return DataFolder::Path() / fileName; }

bool FileExtend::SaveRecord(const std::string& fileName, ValueRef data, std::function<void(bool)> written) {
    const std::string failed = "[SaveData] Exception: " + fileName + " ";
    return Attempt(failed, [&] {
        const auto path = DataFolder::Resolve(fileName + kRecordExtension);
        if (!path) throw std::runtime_error("the name leaves the data folder");
        // The order matters: a path that is not marked, or whose file has since gone, passes
        // without a move. Only a damaged file still in place is moved, and the save is refused if
        // that fails.
        if (stranded.contains(*path) && Exists(*path) && !Rescue(*path)) {
            throw std::runtime_error("an unreadable file is in the way");
        }
        // Reading failed here, not decoding, so the contents may be intact; the file is left where
        // it is instead of being moved aside.
        if (unread.contains(*path) && Exists(*path)) throw std::runtime_error("it could not be read, and is kept");
        // This clears the mark of a damaged file that vanished by itself; Rescue has already
        // cleared the ones it moved.
        stranded.erase(*path);
        // The time appears only when an older file is being replaced, so this must be worked out
        // before the write.
        const std::string done = fmt::format("[SaveData] Done: {}{}\n{}", fileName,
                                             Exists(*path) ? " " + WallClock::Now().ToText() : "", path->string());
        // The callback may run after SaveRecord has returned, so it captures copies. A refusal
        // above never gets this far, and `written` is then not called; the function's own result
        // has to be checked as well.
        Files::WriteLater(*path, Nrbf::Write(data), [failed, done, written](const std::system_error* failure) {
            if (failure) {
                Log::Error(failed + failure->what());
            } else {
                Log::Info(done);
            }
            if (written) written(!failure);
        });
    });
}

bool FileExtend::LoadRecord(const std::string& fileName, ValueRef data) {
    const std::string path = FileNameToPath(fileName + kRecordExtension);
    std::optional<Bytes> stream;
    try {
        stream = Files::ReadIfThere(path);
    } catch (const ReadError& failure) {
        Log::Error(fmt::format("[LoadData]: Exception: {} {}", fileName, failure.what()));
        unread.insert(path);
        // Thrown on, so that the caller cannot take an unreadable file for a missing one, which is
        // answered with false.
        throw;
    }
    if (!stream) {
        Log::Warning("[LoadData] Error " + fileName + " NOT found");
        return false;
    }
    try {
        Nrbf::Read(*stream, data);
        Log::Info("[LoadData] Done: " + fileName);
        return true;
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[LoadData]: Exception: {} {}", fileName, failure.what()));
        // The bytes were read but do not decode, so the file is set aside under another name, and
        // a later save can use the path.
        if (const auto own = DataFolder::Resolve(fileName + kRecordExtension)) Rescue(*own);
        return false;
    }
}

void FileExtend::DeleteData(const std::string& fileName) { Delete(FileNameToPath(fileName + kRecordExtension)); }

void FileExtend::Delete(const std::string& path) {
    Attempt("[WWWWHeper] + Delete: ", [&] {
        // With a data folder of /d, /d/a.gd becomes a.gd, while /x/a.gd becomes ../x/a.gd, which
        // leads out of the folder and is refused.
        const auto inside = DataFolder::Resolve(FilePath(path).lexically_relative(DataFolder::Path()).string());
        if (!inside) throw std::runtime_error(path + " is outside the data folder");
        // A write still waiting could otherwise bring the file back after its removal.
        Files::WaitForWrites(*inside);
        if (std::filesystem::is_regular_file(*inside)) std::filesystem::remove(*inside);
    });
}

void FileExtend::Save(const std::function<void(FileStatus)>& status, const std::string& path,
                      std::span<const std::uint8_t> fileBytes) {
    // A bare file name has no parent, and there is then no folder to create.
    if (const FilePath folder = FilePath(path).parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder);
    }
    const std::string shown = Replace(path, "/", "\\");
    FileStatus outcome = FileStatus::Success;
    try {
        Files::WriteSafely(path, fileBytes);
        Log::Info("Saved Data to: " + shown);
    } catch (const std::exception& failure) {
        Log::Warning("Failed To Save Data to: " + shown);
        Log::Warning(fmt::format("Error: {}", failure.what()));
        // Errors from the system, filesystem errors among them, are reported as NotFound; any
        // other exception is a Fail.
        outcome = dynamic_cast<const std::system_error*>(&failure) ? FileStatus::NotFound : FileStatus::Fail;
    }
    CallIfSet(status, outcome);
}

void FileExtend::SaveJson(ValueRef data, const std::string& path) {
    Files::WriteSafely(path, RecordJson::Write(data));
    Log::Info("File created: " + path);
}

std::string FileExtend::HideUrl(std::string_view url) {
    const std::vector<std::string> parts = Split(url, '/');
    // Only the last three parts are kept: "a/b/c/d" gives "b/c/d", and "a/b" gives an empty text.
    if (parts.size() < 3) return {};
    return fmt::format("{}/{}/{}", parts.end()[-3], parts.end()[-2], parts.back());
}

}  // namespace kb
