/*
 * Turns the store into tagged JSON text and back without losing a value's type. ToText writes the
 * header and then the entries, while a TypeWriter replaces a repeated type name by its number.
 * FromText takes the tags in the same order through a TypeReader, since a number can only be
 * resolved after the tag that defined it. The helpers between them convert single values and
 * refuse those that do not fit the named type. FromText fills a store of its own and returns it
 * only at the end, so a failure part way hands nothing over.
 */
#include "core/save/SaveFile.h"

#include "platform/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

namespace Orvane::SaveSystem {

namespace {

using Engine::Json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view StoreType = "Orvane.SaveSystem.SaveService.SaveData, core";
constexpr std::string_view ComparerType = "std.less<std.string>, std";

/// In the order of the alternatives of `SaveService::Value`: these are the only types that a file can name.
constexpr std::array<std::string_view, 4> ValueTypes = {"bool, std", "int, std", "float, std", "double, std"};

// JSON has no words for the numbers that are not finite, so those are written as the texts below. Every other float
// or double is a JSON number whose text reads back as the very same bits.
constexpr std::string_view NotANumber = "NaN";
constexpr std::string_view PositiveInfinity = "Infinity";
constexpr std::string_view NegativeInfinity = "-Infinity";

/// A type is named in full at its first use in the document, as "2|int, std", and by its number alone after that.
class TypeWriter {
public:
    // The store's type gets 0 and the comparer's 1, so a first int entry is tagged "2|int, std" if
    // no other value type came before it, and the next int just 2.
    OrderedJson Tag(std::string_view name)
    {
        // The size before the insertion is the next free number; a known name leaves the map as it
        // is.
        const auto [place, isNew] = _numbers.try_emplace(std::string(name), int(_numbers.size()));
        if (!isNew)
            return place->second;
        return std::to_string(place->second) + "|" + place->first;
    }

private:
    std::map<std::string, int, std::less<>> _numbers;
};

class TypeReader {
public:
    std::string Read(const Json& tag)
    {
        // A bare number refers back to a name that an earlier tag defined.
        if (tag.is_number_integer()) {
            const auto found = _names.find(tag.get<std::int64_t>());
            if (found == _names.end())
                throw std::runtime_error("The save file names a type by a number that it never defined");
            return found->second;
        }
        const std::string text = tag.get<std::string>();
        const auto bar = text.find('|');
        std::int64_t number = -1;
        // The digits have to reach right up to the bar: "2x|int, std" stops at the x and is
        // refused.
        if (bar == std::string::npos ||
            std::from_chars(text.data(), text.data() + bar, number).ptr != text.data() + bar)
            throw std::runtime_error("The save file holds a malformed type: " + text);
        std::string name = text.substr(bar + 1);
        _names[number] = name;
        return name;
    }

private:
    std::map<std::int64_t, std::string> _names;
};

template <class Number>
OrderedJson NumberToJson(Number value)
{
    if (std::isnan(value))
        return NotANumber;
    if (std::isinf(value))
        return value > 0 ? PositiveInfinity : NegativeInfinity;
    if constexpr (std::is_same_v<Number, float>) {
        // The double nearest to the float's shortest text prints as that text, and reads back as the float.
        char buffer[32];
        // For 0.1f the text is "0.1", so the file shows 0.1 and not 0.10000000149011612.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        double nearest = 0;
        std::from_chars(buffer, end, nearest);
        return nearest;
    } else {
        return value;
    }
}

OrderedJson ValueToJson(const SaveService::Value& value)
{
    return std::visit(
        [](auto stored) -> OrderedJson {
            // Bool and int go in as they are; only floating-point values can be NaN or infinite.
            if constexpr (std::is_floating_point_v<decltype(stored)>)
                return NumberToJson(stored);
            else
                return stored;
        },
        value);
}

double JsonToNumber(const Json& json)
{
    if (json.is_number())
        return json.get<double>();
    const std::string text = json.get<std::string>();
    if (text == NotANumber)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == PositiveInfinity)
        return std::numeric_limits<double>::infinity();
    if (text == NegativeInfinity)
        return -std::numeric_limits<double>::infinity();
    throw std::runtime_error("The save file holds a number that is not one: " + text);
}

SaveService::Value JsonToValue(std::string_view type, const Json& json)
{
    if (type == ValueTypes[0])
        return json.get<bool>();
    if (type == ValueTypes[1]) {
        // A 5.0 is refused too, since JSON parses it as a floating-point number.
        if (!json.is_number_integer())
            throw std::runtime_error("The save file holds an int that is not a whole number");
        // An unsigned number is compared as unsigned, because a huge one would wrap in a signed
        // 64-bit integer and might pass as small.
        if (json.is_number_unsigned() ? json.get<std::uint64_t>() > std::uint64_t(INT32_MAX)
                                      : (json.get<std::int64_t>() < INT32_MIN || json.get<std::int64_t>() > INT32_MAX))
            throw std::runtime_error("The save file holds an int beyond the range of one");
        return int(json.get<std::int64_t>());
    }
    if (type == ValueTypes[2]) {
        const double number = JsonToNumber(json);
        // From half a step past the largest float on, a double would round to infinity.
        const double overflow = double(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
        // The bound is 2^128 - 2^103, and a number exactly on it would already round up. An
        // infinity read from its text is let through, since a float can hold it.
        if (std::isfinite(number) && std::abs(number) >= overflow)
            throw std::runtime_error("The save file holds a float beyond the range of one");
        return float(number);
    }
    if (type == ValueTypes[3])
        return JsonToNumber(json);
    throw std::runtime_error("The save file holds a value of an unknown type: " + std::string(type));
}

} // namespace

std::string SaveFile::ToText(const SaveService::SaveData& store)
{
    TypeWriter types;
    OrderedJson root;
    root["$id"] = 0;
    root["$type"] = types.Tag(StoreType);
    root["comparer"] = {{"$id", 1}, {"$type", types.Tag(ComparerType)}};
    root["$rlength"] = store.size();

    OrderedJson content = OrderedJson::array();
    for (const auto& [key, value] : store) {
        OrderedJson typed;
        typed["$type"] = types.Tag(ValueTypes[value.index()]);
        typed["value"] = ValueToJson(value);
        content.push_back({{"$k", key}, {"$v", std::move(typed)}});
    }
    root["$rcontent"] = std::move(content);
    // Bytes in a key that are not valid UTF-8 become replacement characters; the strict handler
    // would throw and lose the whole write.
    return root.dump(4, ' ', false, OrderedJson::error_handler_t::replace);
}

SaveService::SaveData SaveFile::FromText(std::string_view text)
{
    const Json root = Engine::ParseJson(text);
    SaveService::SaveData store;
    if (root.is_null())
        return store;

    TypeReader types;
    if (types.Read(root.at("$type")) != StoreType)
        throw std::runtime_error("The save file does not hold a store");
    // The name is not compared, but the tag is read so that its number is known.
    types.Read(root.at("comparer").at("$type"));

    const Json& content = root.at("$rcontent");
    // A missing member makes at() throw as well, so a document without a count or entries is
    // refused.
    if (!content.is_array() || root.at("$rlength").get<std::size_t>() != content.size())
        throw std::runtime_error("The save file's entries do not match their count");
    for (const Json& entry : content) {
        const Json& typed = entry.at("$v");
        // If a key occurs twice, the later entry wins.
        store.insert_or_assign(entry.at("$k").get<std::string>(),
                               JsonToValue(types.Read(typed.at("$type")), typed.at("value")));
    }
    return store;
}

} // namespace Orvane::SaveSystem
