/*
 * Runs numbered attempts, each with several candidate tasks, on a fixed set of threads, and hands
 * back the best result of an attempt when it is asked for. Adding a search opens its first
 * attempt; later ones become needed when asked for or when the one before them settles without a
 * board, and spare threads start on them early as guesses. One mutex guards all bookkeeping and is
 * released only while a task runs or a thread waits. Tasks are stopped through a flag they are
 * handed, and their slots change state once they return.
 */
#include "tools/levels/generator/search_pool.h"

#include <algorithm>
#include <tuple>

#include "tools/levels/solver/parallel.h"

namespace generator {

SearchPool::SearchPool(int threads) {
  int n = solver::thread_count(threads);
  for (int i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

SearchPool::~SearchPool() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
    for (auto& s : searches_)
      for (auto& slot : s->slots) slot->stop = true;
  }
  // The lock is released before this point, since each worker must take the mutex again to leave
  // its loop and be joined.
  work_ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int SearchPool::add(int order, int first, int last, int candidates, bool until_found,
                    SearchTask task) {
  std::lock_guard lock(mutex_);
  auto s = std::make_unique<Search>();
  s->order = order, s->first = first, s->last = last, s->candidates = candidates;
  s->until_found = until_found;
  s->task = std::move(task);
  // `last` is excluded: first 2, last 5 and 3 candidates make 9 slots.
  for (int i = 0; i < (last - first) * candidates; ++i) s->slots.push_back(std::make_unique<Slot>());
  s->asked.assign(static_cast<std::size_t>(last - first), false);
  searches_.push_back(std::move(s));
  preempt();
  work_ready_.notify_all();
  return static_cast<int>(searches_.size()) - 1;
}

// A cancelled task counts as settled while it still runs, so nobody waits for it to notice its
// stop flag. A preempted one does not, as it will run again.
bool SearchPool::known(Search& s, int attempt) {
  for (int k = 0; k < s.candidates; ++k) {
    const Slot& slot = s.at(attempt, k);
    bool settled = slot.state == State::done || slot.state == State::dropped ||
                   (slot.state == State::running && slot.cancelled);
    if (!settled) return false;
  }
  return true;
}

bool SearchPool::runs(Search& s, int attempt) {
  for (int k = 0; k < s.candidates; ++k)
    if (s.at(attempt, k).state == State::running && !s.at(attempt, k).cancelled) return true;
  return false;
}

bool SearchPool::found(Search& s, int attempt) {
  for (int k = 0; k < s.candidates; ++k)
    if (s.at(attempt, k).state == State::done && s.at(attempt, k).found.board) return true;
  return false;
}

// An attempt follows by itself only after every candidate before it settled without a board; after
// a success it has to be asked for.
bool SearchPool::needed(Search& s, int attempt) {
  if (s.closed) return false;
  if (attempt == s.first || s.asked[static_cast<std::size_t>(attempt - s.first)]) return true;
  return known(s, attempt - 1) && !found(s, attempt - 1);
}

// Guesses can chain: a running guess lets the attempt after it be guessed too.
bool SearchPool::guessed(Search& s, int attempt) {
  return !s.closed && attempt > s.first && runs(s, attempt - 1) && !needed(s, attempt);
}

SearchPool::Pick SearchPool::pick() {
  Pick best, guess;
  // The leading 2 loses to every real key, which starts with 0 for the awaited search or 1 for the
  // others.
  std::tuple<int, int, int, int> best_key{2, 0, 0, 0};
  std::pair<long, int> guess_key{0, 0};
  for (std::size_t id = 0; id < searches_.size(); ++id) {
    Search& s = *searches_[id];
    if (s.closed) continue;
    for (int a = s.first; a < s.last; ++a) {
      bool need = needed(s, a);
      bool guess_here = !need && !best.search && guessed(s, a);
      if (!need && !guess_here) continue;
      for (int k = 0; k < s.candidates; ++k) {
        if (s.at(a, k).state != State::waiting) continue;
        if (need) {
          std::tuple key{static_cast<int>(id) == awaited_ ? 0 : 1, s.order, a, k};
          if (key < best_key) best_key = key, best = {&s, a, k};
          continue;
        }
        // A guess while the attempt before it runs: the longest-running first.
        long since = 0;
        for (int j = 0; j < s.candidates; ++j) {
          const Slot& prior = s.at(a - 1, j);
          if (prior.state == State::running) since = std::max(since, prior.started);
        }
        std::pair key{since, s.order};
        if (!guess.search || key < guess_key) guess_key = key, guess = {&s, a, k};
      }
    }
  }
  return best.search ? best : guess;
}

// A finished slot keeps its result; a running one turns dropped only when its task returns to
// `work`.
void SearchPool::drop(Slot& slot) {
  if (slot.state == State::waiting) slot.state = State::dropped;
  if (slot.state == State::running) slot.cancelled = true, slot.stop = true;
}

void SearchPool::finished(Search& s, int attempt) {
  // Waits for all candidates, not just the first board, so that a better score in the same attempt
  // still counts.
  if (s.until_found && known(s, attempt) && found(s, attempt))
    for (int a = attempt + 1; a < s.last; ++a)
      for (int k = 0; k < s.candidates; ++k) drop(s.at(a, k));
}

// Tasks surely needed that find no idle thread take the threads of the guesses begun last.
void SearchPool::preempt() {
  int wanted = 0, free = idle_;
  std::vector<Slot*> guesses;
  for (auto& s : searches_) {
    if (s->closed) continue;
    for (int a = s->first; a < s->last; ++a) {
      bool need = needed(*s, a);
      for (int k = 0; k < s->candidates; ++k) {
        Slot& slot = s->at(a, k);
        if (need) wanted += slot.state == State::waiting;
        if (slot.state != State::running) continue;
        // A thread already told to give up its guess counts as free, or repeated calls would stop
        // more guesses than needed. With 3 tasks waiting, 1 idle thread and 1 such guess, just one
        // more is stopped.
        if (slot.preempted) ++free;
        else if (!slot.stop && !need) guesses.push_back(&slot);
      }
    }
  }
  std::sort(guesses.begin(), guesses.end(),
            [](const Slot* a, const Slot* b) { return a->started > b->started; });
  for (std::size_t i = 0; i < guesses.size() && wanted > free; ++i, ++free) {
    guesses[i]->preempted = true;
    guesses[i]->stop = true;
  }
}

Found SearchPool::attempt(int id, int attempt) {
  std::unique_lock lock(mutex_);
  Search& s = *searches_[static_cast<std::size_t>(id)];
  if (s.at(attempt, 0).state == State::dropped) return {};  // not to be asked for: nothing
  s.asked[static_cast<std::size_t>(attempt - s.first)] = true;
  awaited_ = id;
  preempt();
  work_ready_.notify_all();
  // The wait releases the mutex, letting workers store results; `known` is checked again at each
  // wake-up.
  task_done_.wait(lock, [&] { return known(s, attempt); });
  awaited_ = -1;
  // The best board found, the first candidate's on a tie; else why the first found none.
  Found best = s.at(attempt, 0).found;
  for (int k = 0; k < s.candidates; ++k) {
    const Slot& slot = s.at(attempt, k);
    if (slot.state != State::done || !slot.found.board) continue;
    // Lower scores win: 5, 3, 3 gives the second candidate.
    if (!best.board || slot.found.score < best.score) best = slot.found;
  }
  return best;
}

void SearchPool::close(int id) {
  std::lock_guard lock(mutex_);
  Search& s = *searches_[static_cast<std::size_t>(id)];
  s.closed = true;
  for (auto& slot : s.slots) drop(*slot);
}

void SearchPool::work() {
  std::unique_lock lock(mutex_);
  while (!quitting_) {
    Pick p = pick();
    if (!p.search) {
      ++idle_;
      // No condition is tested here because the loop picks afresh after any wake-up.
      work_ready_.wait(lock);
      --idle_;
      continue;
    }
    Slot& slot = p.search->at(p.attempt, p.candidate);
    slot.state = State::running;
    slot.started = begun_++;
    lock.unlock();
    Found found = p.search->task(p.attempt, p.candidate, slot.stop);
    lock.lock();
    // Cancelling is tested before preempting, so a slot marked as both is dropped and not queued
    // again.
    if (slot.cancelled || quitting_) {
      slot.state = State::dropped;
    } else if (slot.preempted) {
      // Whatever the interrupted task returned is discarded, and the cleared flags let the slot
      // start over.
      slot.state = State::waiting;
      slot.preempted = false;
      slot.stop = false;
    } else {
      slot.found = std::move(found);
      slot.state = State::done;
      finished(*p.search, p.attempt);
    }
    preempt();
    task_done_.notify_all();
    work_ready_.notify_all();
  }
}

}  // namespace generator
