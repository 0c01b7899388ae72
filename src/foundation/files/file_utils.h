#pragma once

#include <string>
#include <string_view>

namespace kb {

struct StageData;

// Names a stage after its song's file. A file name without a "." gives empty texts.
namespace FileUtils {

std::string GetNameByPath(std::string_view pathOrUrl);
std::string GetIdByPath(std::string_view pathOrUrl);
// "Title - Artist.mp3" gives the name, the description, the id and the one track.
StageData& UpdateInfo(StageData& stageData, const std::string& pathOrUrlMp3, const std::string& pathOrUrlMid);

}  // namespace FileUtils
}  // namespace kb
