#pragma once

/// State that the game's API treats as static. It lives in the running engine, so a restart begins clean.

#include <cstddef>
#include <memory>

namespace Engine {

namespace Detail {

std::size_t NextGlobalIndex();
void* FindGlobal(std::size_t index);
void* StoreGlobal(std::size_t index, std::shared_ptr<void> value);
/// Ends every global, the newest first. The runtime does this when it ends.
void ClearGlobals();

template <class T>
std::size_t GlobalIndex()
{
    static const std::size_t index = NextGlobalIndex();
    return index;
}

} // namespace Detail

/// The running engine's `T`, or null when none was made or provided.
template <class T>
T* FindGlobal()
{
    return static_cast<T*>(Detail::FindGlobal(Detail::GlobalIndex<T>()));
}

/// Installs the `T`, in place of any earlier one. This is how a host or a test supplies an interface.
template <class T>
T& ProvideGlobal(std::shared_ptr<std::type_identity_t<T>> value)
{
    return *static_cast<T*>(Detail::StoreGlobal(Detail::GlobalIndex<T>(), std::move(value)));
}

/// The running engine's one `T`, made on first use. Globals outlive every scene, and go in reverse order of creation.
template <class T>
T& Global()
{
    T* found = FindGlobal<T>();
    return found ? *found : ProvideGlobal<T>(std::make_shared<T>());
}

} // namespace Engine
