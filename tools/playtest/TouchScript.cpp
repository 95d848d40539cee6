/*
 * Turns a JSON list of touches into a list sorted by time and replays it as presses, moves and
 * releases of finger 0. Reading checks each entry and throws at the first one it cannot use, so a
 * script is either whole or not made at all. Feeding walks the list once with a cursor that never
 * goes back, so each touch is reported at most once.
 */
#include "TouchScript.h"

#include "platform/Input.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Playtest {

TouchScript TouchScript::Read(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("The touch file " + path + " cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions turned off, broken syntax gives a discarded value, so it ends in the same
    // error as a file that is not a list, with the path in it.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_array())
        throw std::runtime_error("The touch file " + path + " is not a JSON list");

    TouchScript script;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& entry = json[i];
        const auto refuse = [&](const char* member) {
            return std::runtime_error("The touch file " + path + " is refused: [" + std::to_string(i) + "]." + member +
                                      " is missing or out of range");
        };
        if (!entry.is_object())
            throw std::runtime_error("The touch file " + path + " is refused: [" + std::to_string(i) +
                                     "] is not an object");
        Touch touch;
        // The order of the tests matters: `[]` on a const object needs the key to be there, and
        // `get` needs a number.
        if (!entry.contains("t") || !entry["t"].is_number() || entry["t"].get<double>() < 0)
            throw refuse("t");
        touch.time = entry["t"].get<double>();
        const std::string kind = entry.contains("touch") && entry["touch"].is_string() ? entry["touch"] : "";
        if (kind == "down")
            touch.kind = Kind::Down;
        else if (kind == "move")
            touch.kind = Kind::Move;
        else if (kind == "up")
            touch.kind = Kind::Up;
        else
            throw refuse("touch");
        for (const char* axis : {"x", "y"}) {
            if (!entry.contains(axis) || !entry[axis].is_number() || entry[axis].get<double>() < 0 ||
                entry[axis].get<double>() > 1)
                throw refuse(axis);
        }
        touch.at = {entry["x"].get<float>(), entry["y"].get<float>()};
        script._touches.push_back(touch);
    }
    // Touches at one time keep the file's order.
    std::stable_sort(script._touches.begin(), script._touches.end(),
                     [](const Touch& a, const Touch& b) { return a.time < b.time; });
    return script;
}

void TouchScript::Feed(double time, Engine::Vector2 screen)
{
    // The comparison is strict: a touch at 0.5 is held back by Feed(0.5) and goes out on the first
    // call with a later time.
    for (; _next < _touches.size() && _touches[_next].time < time; ++_next) {
        const Touch& touch = _touches[_next];
        // An x of 0.5 on a screen 540 wide lands at 270.
        const Engine::Vector2 at = touch.at * screen;
        switch (touch.kind) {
        case Kind::Down: Engine::Input::PressFinger(0, at); break;
        case Kind::Move: Engine::Input::MoveFinger(0, at); break;
        case Kind::Up: Engine::Input::ReleaseFinger(0, at); break;
        }
    }
}

} // namespace Playtest
