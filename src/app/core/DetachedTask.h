#pragma once

#include <QCoroTask>

// Starts a task that nobody awaits. A detached QCoro task would swallow its exception; this one
// writes it to the debug log as "<what> failed: <error text>" instead.
void runDetached(QCoro::Task<> task, const char* what);
