/*
 * Saving turns the settings into JSON with StoredFields, frames that text with Encode and hands
 * the bytes to an atomic write. Loading goes the other way: Decode checks the frame through
 * Reader, the text is parsed, and the fields land in a copy before they reach the caller's
 * settings. Encode and Decode share the record constants, so the two must change together. Fields
 * marked Transient are left out of the file and ignored when it is read. A malformed file raises
 * an exception, which LoadFrameworkSettings turns into a log line and false.
 */
#include "framework/settings/extensions/VyraFrameworkSettingsExtension.h"

#include "framework/settings/VyraFrameworkSettings.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsExtension {

namespace {

using Config::Attributes::Transient;

// The record kinds of the stream, and the header's root id, header id and version.
constexpr std::uint8_t HeaderRecord = 0;
constexpr std::uint8_t StringRecord = 6;
constexpr std::uint8_t EndRecord = 11;
constexpr std::array<std::int32_t, 4> HeaderValues = {1, -1, 1, 0};
constexpr std::int32_t StringId = 1;

// The message completes the log line in LoadFrameworkSettings, as in "is refused: it ends early".
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the lowest byte first whatever the machine's byte order: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value)
{
    const auto bits = std::uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(char((bits >> shift) & 0xFF));
}

/// Reads what a stream writes, and refuses anything else.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t Byte()
    {
        if (_at >= _bytes.size())
            throw Refused("it ends early");
        return std::uint8_t(_bytes[_at++]);
    }

    std::int32_t Int32()
    {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= std::uint32_t(Byte()) << shift;
        return std::int32_t(bits);
    }

    /// Seven bits a byte, lowest first, in at most five bytes.
    std::size_t Length()
    {
        // Example: AC 02 gives 0x2C, then 2 << 7, together 300. The sum is 64 bits wide because
        // the fifth byte is shifted by 28 and can reach past bit 31.
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = Byte();
            length |= std::uint64_t(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                // Take relies on this check: it moves _at by the full count, and past the end
                // Remaining would wrap to a huge number.
                if (length > Remaining())
                    throw Refused("its text is longer than the file");
                return std::size_t(length);
            }
        }
        throw Refused("its text length is malformed");
    }

    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = _bytes.substr(_at, count);
        _at += count;
        return taken;
    }

    std::size_t Remaining() const { return _bytes.size() - _at; }

private:
    std::string_view _bytes;
    std::size_t _at = 0;
};

Engine::Json StoredFields(const VyraFrameworkSettings& settings)
{
    Engine::Json json = Engine::Json::object();
    Engine::ForEachField(settings, [&](const auto& field, const auto& value) {
        if constexpr (!std::remove_cvref_t<decltype(field)>::template Has<Transient>)
            json[std::string(field.name)] = value;
    });
    return json;
}

std::string Encode(std::string_view text)
{
    std::string out;
    out.push_back(char(HeaderRecord));
    for (const std::int32_t value : HeaderValues)
        PutInt32(out, value);
    out.push_back(char(StringRecord));
    PutInt32(out, StringId);
    // Inverse of Reader::Length: 300 is written as AC and 02, the high bit telling that another
    // byte follows. An empty text still writes one byte, 0.
    for (std::size_t length = text.size();; length >>= 7) {
        const auto group = std::uint8_t(length & 0x7F);
        if (length < 0x80) {
            out.push_back(char(group));
            break;
        }
        out.push_back(char(group | 0x80));
    }
    out.append(text);
    out.push_back(char(EndRecord));
    return out;
}

std::string Decode(std::string_view bytes)
{
    Reader reader(bytes);
    if (reader.Byte() != HeaderRecord)
        throw Refused("it does not begin with a stream header");
    for (const std::int32_t expected : HeaderValues) {
        if (reader.Int32() != expected)
            throw Refused("its header is not that of a single string");
    }
    if (reader.Byte() != StringRecord || reader.Int32() != StringId)
        throw Refused("its root is not a string");
    const std::size_t length = reader.Length();
    std::string text(reader.Take(length));
    if (reader.Byte() != EndRecord || reader.Remaining() != 0)
        throw Refused("more follows its string");
    return text;
}

} // namespace

std::string SettingsFilePath(const VyraFrameworkSettings& settings)
{
    // The name is part of the path, so settings renamed after a save look for another file.
    return Engine::Application::PersistentDataPath() + "/" + settings.name + ".pso";
}

void SaveFrameworkSettings(const VyraFrameworkSettings& settings)
{
    Engine::Files::WriteAtomically(SettingsFilePath(settings), Encode(Engine::ToText(StoredFields(settings))),
                                   Engine::Files::Access::OwnerOnly);
}

bool LoadFrameworkSettings(VyraFrameworkSettings& settings)
{
    const std::string path = SettingsFilePath(settings);
    if (!Engine::Files::Exists(path))
        return false;
    try {
        const Engine::Json json = Engine::ParseJson(Decode(Engine::Files::Read(path)));
        if (!json.is_object())
            throw Refused("its text is not a JSON object");
        // Read into a copy first, so that a bad member leaves the settings as they were.
        VyraFrameworkSettings loaded = settings;
        // A field that the file does not name keeps its current value, and a member that matches
        // no field is ignored.
        Engine::ForEachField(loaded, [&](const auto& field, auto& value) {
            if constexpr (!std::remove_cvref_t<decltype(field)>::template Has<Transient>) {
                if (const auto member = json.find(field.name); member != json.end())
                    member->get_to(value);
            }
        });
        // Runs only after every conversion has succeeded. Transient fields are assigned too, but
        // loaded began as a copy, so they receive the value they already had.
        Engine::ForEachField(settings, [&](const auto& field, auto& value) { value = loaded.*field.member; });
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("The settings file {} is refused: {}", path, error.what());
        return false;
    }
}

} // namespace Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsExtension
