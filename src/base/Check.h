#pragma once
// VELMORA_CHECK(condition, what): an invariant of Velmora's own code, one that only a bug
// of ours can break (an unbalanced canvas restore, a paint entered twice). The public
// calls stay tolerant of their callers; these checks make our own mistakes loud.
//
// With VELMORA_CHECKS (the sanitizer build that runs the tests) a broken invariant prints
// what broke and where, and aborts. Without it (the program users run) the condition is
// compiled but never evaluated, and the tolerant path after the check runs instead.

#if VELMORA_CHECKS
#define VELMORA_CHECK(condition, what) \
    ((condition) ? static_cast<void>(0) : ::base::CheckFailed(#condition, what, __FILE__, __LINE__))
#else
#define VELMORA_CHECK(condition, what) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

namespace base {

#if VELMORA_CHECKS
constexpr bool kChecksOn = true;
#else
constexpr bool kChecksOn = false;
#endif

[[noreturn]] void CheckFailed(const char* condition, const char* what, const char* file, int line);

}  // namespace base
