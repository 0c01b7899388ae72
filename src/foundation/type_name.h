#pragma once

#include <string>
#include <typeinfo>

namespace kb {

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace kb
