// A check that stops the fuzzer with a report, in every build type.
#pragma once

#include <cstdio>
#include <cstdlib>

// Prints the file, the line and the condition's source text to stderr, then aborts. Unlike assert
// it does not depend on NDEBUG. The do-while(false) makes the macro a single statement, so it
// works after an unbraced if.
#define VERIFICA(condizione)                                                                       \
    do {                                                                                           \
        if (!(condizione)) {                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condizione);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
