#pragma once

#include <cstdint>

namespace Engine {

/// Names one object for as long as it lives, and nothing ever after: a slot and that slot's generation.
class Handle {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    static Handle Acquire();
    void Release() const;

    /// Slot 0 is never handed out and never has generation 0, so a default handle is dead without a test of its own.
    static const std::uint32_t* _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace Engine
