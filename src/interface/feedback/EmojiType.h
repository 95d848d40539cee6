#pragma once

/// The faces that an emoji label can show.

namespace Orvane::FeedbackSystem {

enum class EmojiType {
    BeamingFace = 0,
    HeartEyes = 1,
    NerdFace = 2,
    PartyFace = 3,
    SmilingFace = 4,
    CryingFace = 5,
    RollingEyes = 6,
    LoudlyCrying = 7,
    WearyFace = 8,
};

} // namespace Orvane::FeedbackSystem
