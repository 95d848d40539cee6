#include "platform/object/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

namespace {

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

/// Turns "::" into "." and drops what only clutters a log line: the library's inline namespaces and the space that
/// the demangler puts between closing angle brackets.
std::string Readable(std::string_view name)
{
    static constexpr std::string_view Hidden[] = {"__cxx11::", "__1::"};
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        bool skipped = false;
        for (const std::string_view hidden : Hidden) {
            if (name.substr(i, hidden.size()) == hidden && result.ends_with('.')) {
                i += hidden.size();
                skipped = true;
            }
        }
        if (skipped)
            continue;
        if (name.substr(i, 2) == "::") {
            result += '.';
            i += 2;
        } else if (name.substr(i, 2) == " >") {
            ++i;
        } else {
            result += name[i++];
        }
    }
    return result;
}

} // namespace

std::string FullTypeName(const std::type_info& type)
{
    return Readable(Demangled(type));
}

std::string TypeName(const std::type_info& type)
{
    const std::string full = FullTypeName(type);
    // The last point outside template arguments ends the namespaces: "A.B<C.D>" gives "B<C.D>".
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<' || full[i] == '(')
            ++depth;
        else if (full[i] == '>' || full[i] == ')')
            --depth;
        else if (full[i] == '.' && depth == 0)
            start = i + 1;
    }
    return full.substr(start);
}

} // namespace Engine
