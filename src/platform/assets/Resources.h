#pragma once

/// Shared data by type and name, made on first use and kept until `UnloadUnused`.

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Engine::Resources {

namespace Detail {

using Maker = std::function<std::shared_ptr<void>()>;

void Register(const std::type_info& type, std::string_view name, Maker make);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view name, const Maker& fallback);

} // namespace Detail

/// Says how the resource is made, in place of any earlier way and what that made.
template <class T>
void Register(std::string_view name, std::function<std::shared_ptr<T>()> make)
{
    Detail::Register(typeid(T), name, std::move(make));
}

/// Null when no `T` is registered under the name.
template <class T>
std::shared_ptr<T> Load(std::string_view name)
{
    return std::static_pointer_cast<T>(Detail::Load(typeid(T), name, nullptr));
}

/// The `T` of this name; `make` returns it by value, and runs only when it is not there yet.
template <class Make, class T = std::invoke_result_t<Make>>
std::shared_ptr<T> Cached(std::string_view name, Make make)
{
    return std::static_pointer_cast<T>(Detail::Load(typeid(T), name, [&] { return std::make_shared<T>(make()); }));
}

/// Frees the resources that nothing else holds.
void UnloadUnused();

} // namespace Engine::Resources
