/*
 * Reports a broken invariant on stderr, place first, then aborts, so a failed ENGINE_ASSERT never
 * returns.
 */
#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void assertionFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine invariant broken: %s (%s)\n", file, line, message,
                 condition);
    std::abort();
}

}  // namespace engine
