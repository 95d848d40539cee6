#pragma once

/// JSON from outside the program. This header is slow to compile: only source files include it.

#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/tween/Ease.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace Engine {

using Json = nlohmann::json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError` for a text that is not JSON, or is nested deeply enough to overflow the stack later.
Json ParseJson(std::string_view text);

/// Never throws: bytes that are not UTF-8 are replaced. Without an indent the text is compact.
std::string ToText(const Json& json, int indent = -1);

/// Parses a file of the shipped data, such as "tuning/runner.json".
Json ReadDataFile(std::string_view relativePath);

/// A colour is "#RRGGBB" or "#RRGGBBAA", an ease is its name, and a vector is a list of numbers.
void from_json(const Json& json, Color& color);
void from_json(const Json& json, Ease& ease);

/// Overwrites the fields that the JSON object names; the others keep their values.
template <HasFields T>
void ReadFields(const Json& json, T& target)
{
    ForEachField(target, [&](const auto& field, auto& value) {
        if (const auto member = json.find(field.name); member != json.end())
            member->get_to(value);
    });
}

/// Makes `json` an object with one member per field, under the table's names.
template <HasFields T>
void WriteFields(Json& json, const T& source)
{
    json = Json::object();
    ForEachField(source, [&](const auto& field, const auto& value) { json[std::string(field.name)] = value; });
}

} // namespace Engine

template <Engine::HasFields T>
struct nlohmann::adl_serializer<T> {
    static void from_json(const Engine::Json& json, T& target) { Engine::ReadFields(json, target); }
    static void to_json(Engine::Json& json, const T& source) { Engine::WriteFields(json, source); }
};

template <glm::length_t N>
struct nlohmann::adl_serializer<glm::vec<N, float>> {
    static void from_json(const Engine::Json& json, glm::vec<N, float>& vector)
    {
        for (glm::length_t i = 0; i < N; ++i)
            json.at(std::size_t(i)).get_to(vector[i]);
    }
};

/// An absent value is null.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void from_json(const Engine::Json& json, std::optional<T>& value)
    {
        if (json.is_null())
            value.reset();
        else
            value = json.get<T>();
    }

    static void to_json(Engine::Json& json, const std::optional<T>& value)
    {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
};
