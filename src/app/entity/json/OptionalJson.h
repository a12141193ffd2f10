#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// An optional field of an entity as a JSON value of the upload form: its value, or null when
// absent.
class OptionalJson
{
public:
    static nlohmann::ordered_json of(const std::optional<QString>& value)
    {
        return value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json(nullptr);
    }

    template <typename Value> static nlohmann::ordered_json of(const std::optional<Value>& value)
    {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    }
};
