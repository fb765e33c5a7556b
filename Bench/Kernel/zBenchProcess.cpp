// The engine's process always runs worker threads, and the C library's locks
// skip their atomic operations while a process has only ever had one thread: by
// default every benchmark here runs after a thread has existed, as in the engine.
// Z_BENCH_SINGLE_THREADED=1 keeps the process single-threaded instead.
// The heap keeps the memory it is given back (no trimming, no unmapped blocks):
// growing containers and strings then measure their own work, not the page
// faults of a heap that returned its top to the system between iterations.

#include <cstdlib>
#include <malloc.h>
#include <thread>

namespace
{
[[maybe_unused]] const bool g_bHeapKept = []
{
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

[[maybe_unused]] const bool g_bMultiThreaded = []
{
    const char* const szSingle = std::getenv("Z_BENCH_SINGLE_THREADED");
    if (szSingle != nullptr && szSingle[0] == '1')
        return false;
    std::thread([] {}).join();
    return true;
}();
} // namespace
