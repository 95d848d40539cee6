#include "platform/object/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

std::string TypeName(const std::type_info& type)
{
    const std::string full = FullTypeName(type);
    const std::size_t template_start = full.find('<');
    const std::size_t point = full.rfind('.', template_start);
    return point == std::string::npos ? full : full.substr(point + 1);
}

} // namespace Engine
