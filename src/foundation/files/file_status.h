#pragma once

#include <string>

namespace kb {

// How a load or a download ended.
enum class FileStatus { Fail = -1, Download, Success, TimeOut, NoInternet, NotFound, Exception };

std::string ToText(FileStatus status);

}  // namespace kb
