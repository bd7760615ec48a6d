#pragma once

#include <cstddef>
#include <functional>

namespace solver {

// The threads to use when `asked` is 0: one per core this process may run on (at least one).
int thread_count(int asked);

// Runs body(i) for every i in [0, n), each once, on `threads` threads (0: every core); the calling
// thread is one of them. For work on many boards side by side, where each body writes only its
// own result, so that the results do not depend on the number of threads.
void for_each_index(std::size_t n, int threads, const std::function<void(std::size_t)>& body);

}  // namespace solver
