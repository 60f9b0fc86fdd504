/*
 * Reports a failed VELMORA_CHECK on stderr and aborts; the flush comes first so the message is
 * written before abort.
 */
#include "base/Check.h"

#include <cstdio>
#include <cstdlib>

namespace base {

void CheckFailed(const char* condition, const char* what, const char* file, int line) {
    std::fprintf(stderr, "Velmora: internal check failed: %s (%s) at %s:%d\n", what, condition, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace base
