#pragma once

#include "store/StoreValue.h"

#include <memory>
#include <string>
#include <vector>

// An immutable condition on the properties of one entity's records, rendered as the text of a
// WHERE clause whose values are parameters. Text tests compare case-sensitively; a record whose
// optional property is absent meets no equality or contains test on it, only the is-absent test.
class ConditionExpression
{
public:
    using Pointer = std::shared_ptr<const ConditionExpression>;

    static Pointer equals(std::string column, StoreValue value);
    static Pointer contains(std::string column, QString text);
    static Pointer isAbsent(std::string column);
    static Pointer both(Pointer left, Pointer right);
    static Pointer either(Pointer left, Pointer right);

    // Appends the clause to sql and its values, in order, to parameters.
    void appendSql(std::string& sql, std::vector<StoreValue>& parameters) const;

private:
    enum class Test { Equals, Contains, IsAbsent, Both, Either };
    struct ConstructionKey
    {
        explicit ConstructionKey() = default;
    };

public:
    ConditionExpression(
        ConstructionKey, Test test, std::string column, StoreValue value, Pointer left, Pointer right);

private:
    Test m_test;
    std::string m_column;
    StoreValue m_value;
    Pointer m_left;
    Pointer m_right;
};
