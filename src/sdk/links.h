#pragma once

#include <string>

namespace kb::Links {

// Hands a web or mail address to the system. Throws std::runtime_error for any other kind of address, and when
// nothing can open it.
void Open(const std::string& url);

}  // namespace kb::Links
