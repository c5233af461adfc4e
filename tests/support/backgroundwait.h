#pragma once

#include <QtGlobal>

// How long a test may wait for work running in the background (an index built over a generated tree):
// most of the time QtTest allows the test function, which the build stretches for the slow sanitizer
// runs, so the same wait holds in a quick build and an instrumented one.
inline int backgroundWaitMs()
{
    bool ok = false;
    const int functionTimeout = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return ok && functionTimeout > 20000 ? functionTimeout - 10000 : 60000;
}
