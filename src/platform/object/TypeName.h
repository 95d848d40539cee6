#pragma once

/// The names of types as log lines write them.

#include <string>
#include <typeinfo>

namespace Engine {

/// With its namespaces, joined by points: "Orvane.LevelSystem.LevelService".
std::string FullTypeName(const std::type_info& type);

/// The last part alone: "LevelService".
std::string TypeName(const std::type_info& type);

} // namespace Engine
