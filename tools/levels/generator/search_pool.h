#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tools/levels/generator/board_judge.h"

namespace generator {


// What one task of a board search found: a board and its score (the lower the better), or none
// and why.
struct Found {
  std::optional<Grid> board;
  double score = 0;
  std::optional<ShapeFault> fault;
};

// One task of a search: candidate `candidate` of attempt `attempt`, each from a seed of its own.
// It gives up, finding nothing, once `stop` is set.
using SearchTask = std::function<Found(int attempt, int candidate, const std::atomic<bool>& stop)>;

// The threads that run every board search of a generator run. A search is a series of attempts,
// each of a few candidates searched side by side: an attempt's board is the best its candidates
// found (none when none found one). The caller asks for attempts one at a time, in order, and
// takes what they found; the pool runs ahead on its own:
//
// - a task runs when its result will surely be asked for: the candidates of a search's first
//   attempt, of the next attempt once one found nothing, of an attempt asked; the search the
//   caller waits on first, then by `order` (the slowest searches first, so that they do not run
//   on alone at the end);
// - threads that would idle run the next attempt of a search whose attempt still runs, though it
//   may not be needed, the longest-running first; when a task surely needed finds no idle
//   thread, the guess begun last gives its thread back and waits to start afresh. So a board
//   that is slow to find gets several threads, each on an attempt of its own.
//
// Every task is a function of its attempt and candidate alone, so what the caller gets does not
// depend on the number of threads or on the order in which tasks ran.
class SearchPool {
 public:
  explicit SearchPool(int threads);
  ~SearchPool();
  SearchPool(const SearchPool&) = delete;
  SearchPool& operator=(const SearchPool&) = delete;

  // Adds a search of the attempts first..last - 1, each of `candidates` candidates; returns its id.
  // `until_found`: no attempt after one that found a board is wanted (for a search whose caller
  // takes the first board found); otherwise the caller may refuse a board and ask for the next
  // attempt.
  int add(int order, int first, int last, int candidates, bool until_found, SearchTask task);

  // Attempt `attempt` of search `id`, waiting until it is known.
  Found attempt(int id, int attempt);

  // Nothing more of search `id` is wanted: its tasks that wait never run, those that run stop.
  void close(int id);

 private:
  enum class State { waiting, running, done, dropped };
  struct Slot {
    State state = State::waiting;
    Found found;
    std::atomic<bool> stop{false};
    bool cancelled = false;  // stopped for good: dropped when it returns
    bool preempted = false;  // stopped to free its thread: waits again when it returns
    long started = 0;        // when it began to run, in tasks begun before it
  };
  struct Search {
    int order, first, last, candidates;
    bool until_found;
    SearchTask task;
    std::vector<std::unique_ptr<Slot>> slots;  // attempt-major
    std::vector<bool> asked;
    bool closed = false;
    Slot& at(int attempt, int candidate) {
      return *slots[static_cast<std::size_t>((attempt - first) * candidates + candidate)];
    }
  };
  struct Pick {
    Search* search = nullptr;
    int attempt = 0, candidate = 0;
  };

  // Whether every candidate of an attempt is done (or stopped for good), and whether it runs.
  static bool known(Search& s, int attempt);
  static bool runs(Search& s, int attempt);
  static bool found(Search& s, int attempt);
  bool needed(Search& s, int attempt);
  bool guessed(Search& s, int attempt);
  Pick pick();
  void finished(Search& s, int attempt);
  void drop(Slot& slot);
  void preempt();
  void work();

  std::mutex mutex_;
  std::condition_variable work_ready_, task_done_;
  std::vector<std::unique_ptr<Search>> searches_;
  int awaited_ = -1;
  long begun_ = 0;
  int idle_ = 0;
  bool quitting_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace generator
