/*
 * Checks that type names from typeid come out with points between namespaces, both in full and
 * without the leading namespace.
 */
#include "platform/object/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Orvane::LevelSystem {
struct LevelService {};
} // namespace Orvane::LevelSystem

namespace Orvane {
template <class T>
struct BaseService {};
} // namespace Orvane

// Declared outside the unnamed namespace below, so its full name has no prefix to join.
struct Global {};

namespace {

using Engine::FullTypeName;
using Engine::TypeName;
using Orvane::LevelSystem::LevelService;

TEST(TypeName, JoinsNamespacesWithPoints)
{
    EXPECT_EQ(FullTypeName(typeid(LevelService)), "Orvane.LevelSystem.LevelService");
    EXPECT_EQ(TypeName(typeid(LevelService)), "LevelService");
    EXPECT_EQ(FullTypeName(typeid(Global)), "Global");
    EXPECT_EQ(TypeName(typeid(Global)), "Global");
    EXPECT_EQ(TypeName(typeid(int)), "int");
}

TEST(TypeName, KeepsTemplateArgumentsReadable)
{
    using Nested = Orvane::BaseService<Orvane::BaseService<LevelService>>;
    EXPECT_EQ(FullTypeName(typeid(Nested)), "Orvane.BaseService<Orvane.BaseService<Orvane.LevelSystem.LevelService>>");
    // Only the outer type's namespace goes. Cutting at the last point of the whole name would land
    // inside the template arguments.
    EXPECT_EQ(TypeName(typeid(Nested)), "BaseService<Orvane.BaseService<Orvane.LevelSystem.LevelService>>");
    // Compares only the beginning, since the remaining template arguments are spelled differently
    // from one standard library to another.
    EXPECT_EQ(TypeName(typeid(std::map<int, std::string>)).find("map<int, std.basic_string<char"), 0u)
        << TypeName(typeid(std::map<int, std::string>));
}

} // namespace
