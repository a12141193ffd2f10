#include "platform/ScreenAwakeLock.h"

#include <windows.h>

// The state belongs to the calling thread; the lock is used on the UI thread only.
void ScreenAwakeLock::startInhibition()
{
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
}

void ScreenAwakeLock::endInhibition()
{
    SetThreadExecutionState(ES_CONTINUOUS);
}
