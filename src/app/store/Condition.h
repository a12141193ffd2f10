#pragma once

#include "store/ConditionExpression.h"

#include <utility>

// A condition on the stored properties of Entity, formed with QueryProperty<Entity> and combined
// with && (both must hold) and || (either holds).
template <typename Entity> class Condition
{
public:
    explicit Condition(ConditionExpression::Pointer expression)
        : m_expression(std::move(expression))
    { }

    Condition operator&&(const Condition& other) const
    {
        return Condition(ConditionExpression::both(m_expression, other.m_expression));
    }
    Condition operator||(const Condition& other) const
    {
        return Condition(ConditionExpression::either(m_expression, other.m_expression));
    }

    const ConditionExpression& expression() const { return *m_expression; }

private:
    ConditionExpression::Pointer m_expression;
};
