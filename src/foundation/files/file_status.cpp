/*
 * Turns a status into its name through a table in the enum's order.
 */
#include "foundation/files/file_status.h"

#include <array>

namespace kb {

std::string ToText(FileStatus status) {
    static constexpr std::array names{"Fail", "Download", "Success", "TimeOut", "NoInternet", "NotFound", "Exception"};
    // Fail is -1 and lands at index 0, Exception is 5 and lands at 6.
    return names.at(static_cast<int>(status) + 1);
}

}  // namespace kb
