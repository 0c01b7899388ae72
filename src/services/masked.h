#pragma once

#include <string>

namespace kb {

// What the log shows of a key or an id: only whether there is one.
inline std::string Masked(const std::string& secret) { return secret.empty() ? "" : "***"; }

}  // namespace kb
