/*
 * Sends log messages to one replaceable sink, which at first writes to stderr. Write passes the
 * message on with its rich-text tags intact; WriteToTerminal has Render turn them into ANSI codes,
 * or strip them when stderr is not a terminal. Exception unpacks a caught exception into an error
 * message.
 */
#include "platform/Log.h"

#include "platform/object/TypeName.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <typeinfo>
#include <utility>

namespace Engine::Log {

namespace {

struct NamedColor {
    std::string_view name;
    std::string_view ansi;
};

constexpr std::array Colors{
    NamedColor{"red", "31"},   NamedColor{"green", "32"},   NamedColor{"yellow", "33"}, NamedColor{"orange", "33"},
    NamedColor{"blue", "34"},  NamedColor{"magenta", "35"}, NamedColor{"purple", "35"}, NamedColor{"cyan", "36"},
    NamedColor{"white", "37"}, NamedColor{"grey", "90"},    NamedColor{"gray", "90"},   NamedColor{"black", "30"},
    NamedColor{"lime", "92"},  NamedColor{"aqua", "96"},    NamedColor{"brown", "33"},
};

/// The ANSI colour nearest to a "#RRGGBB" code.
std::string_view NearestColor(std::string_view code)
{
    if (code.size() < 7)
        return "37";
    // Throws when the two characters are not a hex number; the catch below then falls back to
    // white.
    const auto channel = [&](std::size_t at) { return std::stoi(std::string(code.substr(at, 2)), nullptr, 16) > 127; };
    try {
        static constexpr std::array<std::string_view, 8> byBits{"30", "31", "32", "33", "34", "35", "36", "37"};
        // ANSI numbers its colours by bits: red 1, green 2, blue 4. "#FF8000" has red 255 and
        // green 128, both over 127, and blue 0, so 1 + 2 picks "33", yellow.
        return byBits[std::size_t(channel(1)) | std::size_t(channel(3)) << 1 | std::size_t(channel(5)) << 2];
    } catch (const std::exception&) {
        return "37";
    }
}

/// Turns the rich-text tags of a line into terminal colours, or drops them.
std::string Render(std::string_view text, bool withColors)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t open = text.find('<');
        out += text.substr(0, open);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('>', open);
        // A '<' that nothing closes is ordinary text, and is kept with all that follows.
        if (close == std::string_view::npos) {
            out += text.substr(open);
            break;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        const bool isEnd = tag.starts_with('/');
        if (isEnd)
            tag.remove_prefix(1);
        // "color=red" splits into "color" and "red". Without a '=' the whole tag is the name and
        // the value is empty.
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string_view value = tag.size() > name.size() ? tag.substr(name.size() + 1) : std::string_view{};
        if (name == "color" || name == "b" || name == "i" || name == "size" || name == "u") {
            if (withColors) {
                if (isEnd)
                    out += "\x1b[0m";
                else if (name == "b")
                    out += "\x1b[1m";
                else if (name == "color") {
                    // A name in the table overrides this guess, which thus matters only for codes
                    // and unknown names.
                    std::string_view ansi = NearestColor(value);
                    for (const NamedColor& color : Colors) {
                        if (color.name == value)
                            ansi = color.ansi;
                    }
                    out += "\x1b[";
                    out += ansi;
                    out += 'm';
                }
            }
        } else {
            // Unknown tags are kept as written, so that text such as "List<int>" survives.
            out += text.substr(open, close - open + 1);
        }
        text.remove_prefix(close + 1);
    }
    return out;
}

Sink& CurrentSink()
{
    // Made on first use, so that logging also works while other globals are still being
    // constructed.
    static Sink sink = WriteToTerminal;
    return sink;
}

} // namespace

void Write(Level level, std::string_view message)
{
    // An empty sink silences the log.
    if (const Sink& sink = CurrentSink())
        sink(level, message);
}

Sink SetSink(Sink sink)
{
    // Hands back the old sink, so that a caller can put it back later.
    return std::exchange(CurrentSink(), std::move(sink));
}

void WriteToTerminal(Level level, std::string_view message)
{
    // Asked once, at the first message; redirecting stderr afterwards does not change the choice.
    static const bool isTerminal = isatty(fileno(stderr)) != 0;
    const std::string_view prefix = level == Level::Error     ? (isTerminal ? "\x1b[31mError:\x1b[0m " : "Error: ")
                                    : level == Level::Warning ? (isTerminal ? "\x1b[33mWarning:\x1b[0m " : "Warning: ")
                                                              : "";
    const std::string line = fmt::format("{}{}\n", prefix, Render(message, isTerminal));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Exception(const std::exception_ptr& exception)
{
    // Rethrowing is the way to look inside an exception_ptr, which must not be null here. Catching
    // by reference keeps the dynamic type, so `typeid` names the class actually thrown.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Error("{}: {}", FullTypeName(typeid(error)), error.what());
    } catch (...) {
        Error("An unknown exception was thrown");
    }
}

} // namespace Engine::Log
