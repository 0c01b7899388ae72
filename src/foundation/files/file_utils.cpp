/*
 * Derives a stage's texts from its song's path or address, all from the file name up to its first
 * dot.
 */
#include "foundation/files/file_utils.h"

#include "data/stage_data.h"
#include "engine/core/format.h"

namespace kb::FileUtils {
namespace {

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is the file name.
// "a/My.Song.mp3" gives "My".
std::optional<std::string> Stem(std::string_view pathOrUrl) {
    const std::string_view fileName = pathOrUrl.substr(pathOrUrl.rfind('/') + 1);
    if (!Contains(fileName, ".")) return std::nullopt;
    return std::string(fileName.substr(0, fileName.find('.')));
}

}  // namespace

std::string GetNameByPath(std::string_view pathOrUrl) { return std::string(Trim(Stem(pathOrUrl).value_or(""))); }

std::string GetIdByPath(std::string_view pathOrUrl) {
    std::string id = Stem(pathOrUrl).value_or("");
    // The longest gap goes first: "A - B" becomes "A_B", where single replacements would give
    // "A___B".
    for (const char* gap : {" - ", "-", " "}) id = Replace(id, gap, "_");
    return std::string(Trim(id));
}

StageData& UpdateInfo(StageData& stageData, const std::string& pathOrUrlMp3, const std::string& pathOrUrlMid) {
    if (pathOrUrlMp3.empty()) return stageData;
    if (const auto stem = Stem(pathOrUrlMp3)) {
        // "A - B - C.mp3" gives the name "A" and the description "C".
        const std::vector<std::string> pieces = Split(*stem, '-');
        stageData.name = Trim(pieces.front());
        if (pieces.size() > 1) stageData.description = Trim(pieces.back());
    }
    stageData.id = GetIdByPath(pathOrUrlMp3);
    TrackData track;
    track.urlMp3 = pathOrUrlMp3;
    track.urlMid = pathOrUrlMid;
    stageData.trackDatas = {track};
    return stageData;
}

}  // namespace kb::FileUtils
