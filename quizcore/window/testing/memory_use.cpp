#include "memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count, declared as in its allocator_interface.h,
// which the compiler's packages do not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quizcore::window::checks {

std::size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // in the arenas and in blocks mapped on their own
#endif
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace quizcore::window::checks
