/*
 * Builds condition trees and renders them as the text of an SQL WHERE clause with its parameters.
 * The factory functions make either a test on one column or a node joining two subtrees; nodes are
 * const and shared, so one subtree can serve in several conditions. appendSql() walks the tree
 * left to right and appends text and values in the same walk, which keeps the placeholders and
 * parameters in matching order.
 */
#include "store/ConditionExpression.h"

#include "store/EntitySql.h"

ConditionExpression::ConditionExpression(
    ConstructionKey, Test test, std::string column, StoreValue value, Pointer left, Pointer right)
    : m_test(test)
    , m_column(std::move(column))
    , m_value(std::move(value))
    , m_left(std::move(left))
    , m_right(std::move(right))
{ }

ConditionExpression::Pointer ConditionExpression::equals(std::string column, StoreValue value)
{
    return std::make_shared<const ConditionExpression>(
        ConstructionKey(), Test::Equals, std::move(column), std::move(value), nullptr, nullptr);
}

ConditionExpression::Pointer ConditionExpression::contains(std::string column, QString text)
{
    return std::make_shared<const ConditionExpression>(
        ConstructionKey(), Test::Contains, std::move(column), std::move(text), nullptr, nullptr);
}

ConditionExpression::Pointer ConditionExpression::isAbsent(std::string column)
{
    return std::make_shared<const ConditionExpression>(
        ConstructionKey(), Test::IsAbsent, std::move(column), StoreValue(), nullptr, nullptr);
}

ConditionExpression::Pointer ConditionExpression::both(Pointer left, Pointer right)
{
    return std::make_shared<const ConditionExpression>(
        ConstructionKey(), Test::Both, std::string(), StoreValue(), std::move(left), std::move(right));
}

ConditionExpression::Pointer ConditionExpression::either(Pointer left, Pointer right)
{
    return std::make_shared<const ConditionExpression>(
        ConstructionKey(), Test::Either, std::string(), StoreValue(), std::move(left), std::move(right));
}

void ConditionExpression::appendSql(std::string& sql, std::vector<StoreValue>& parameters) const
{
    switch (m_test) {
    case Test::Equals:
        // In SQL a comparison with NULL is not true, so a NULL column meets no equality test;
        // isAbsent() is the way to find it.
        sql += EntitySql::quoted(m_column) + " = ?";
        parameters.push_back(m_value);
        return;
    case Test::Contains:
        // instr() compares bytes, so the test stays case-sensitive (LIKE would not).
        sql += "instr(" + EntitySql::quoted(m_column) + ", ?) > 0";
        parameters.push_back(m_value);
        return;
    case Test::IsAbsent:
        // Adds no parameter, since the text holds no placeholder.
        sql += EntitySql::quoted(m_column) + " IS NULL";
        return;
    case Test::Both:
    case Test::Either:
        // The parentheses preserve the grouping of the tree, because AND binds tighter than OR.
        // both(either(a, b), c) gives "((a OR b) AND c)"; without them it would read as a OR (b
        // AND c).
        sql += '(';
        m_left->appendSql(sql, parameters);
        sql += m_test == Test::Both ? " AND " : " OR ";
        m_right->appendSql(sql, parameters);
        sql += ')';
        return;
    }
}
