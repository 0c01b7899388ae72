/*
 * Turns a type's mangled name into its bare class name, or works on the raw name if demangling
 * fails.
 */
#include "foundation/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kb {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the buffer needs free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t lastColon = name.rfind(':');
    // "kb::Weapon" gives "Weapon".
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

}  // namespace kb
