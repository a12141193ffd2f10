#pragma once

#include <functional>

// The checks of one form: every when() runs, in order, and each failing check reports itself.
class Validation
{
public:
    // A true `condition` is a failed check: the whole validation fails for good and `onFail`,
    // when given, runs at once. A false `condition` changes nothing.
    void when(bool condition, const std::function<void()>& onFail = {});

    bool passed() const { return m_passed; }

private:
    bool m_passed = true;
};

// Runs `block` once with a fresh Validation and answers whether none of its checks failed. All
// checks run even after the first failure, so every failing field gets its message in one pass.
bool validationBlock(const std::function<void(Validation&)>& block);
