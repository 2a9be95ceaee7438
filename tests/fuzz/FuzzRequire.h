#pragma once

#include <cstdio>
#include <cstdlib>

// A fuzz target's check. A broken property must end the process, so that
// libFuzzer keeps the input that broke it and the corpus replay test fails.
inline void FuzzRequire(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}
