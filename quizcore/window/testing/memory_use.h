#pragma once
// How much memory the process holds, for tests that check that a long input
// leaves nothing behind once it is gone.
#include <cstddef>

namespace quizcore::window::checks {

// Bytes allocated and not yet freed: from the sanitizer's allocator where it
// runs (its quarantine of freed blocks left out), else from malloc's own count.
std::size_t LiveHeapBytes();

// The resident set size, from /proc/self/statm.
std::size_t ResidentBytes();

}  // namespace quizcore::window::checks
