/*
 * Runs a form's checks against one Validation, whose pass flag only ever goes from true to false.
 */
#include "core/ValidationBlock.h"

void Validation::when(bool condition, const std::function<void()>& onFail)
{
    if (!condition)
        return;
    m_passed = false;
    if (onFail)
        onFail();
}

bool validationBlock(const std::function<void(Validation&)>& block)
{
    Validation validation;
    block(validation);
    return validation.passed();
}
