/*
 * Encodes text for a URL byte by byte, so a UTF-8 character of several bytes becomes several
 * escapes, and a space becomes a plus sign.
 */
#include "platform/Text.h"

namespace Engine::Text {

std::string EscapeUrl(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            // High half first: the slash, 0x2F, becomes %2F.
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0xF];
        }
    }
    return escaped;
}

} // namespace Engine::Text
