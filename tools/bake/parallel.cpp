/*
 * Hands out indices through one atomic counter, so a thread that finishes early simply takes the
 * next. Each failure goes into the slot of its own index, which needs no lock, and is looked at
 * once all threads have ended.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "bake/bake_error.h"

namespace bake {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto takeWork = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };

  std::vector<std::jthread> threads;
  // The calling thread works too, hence the 1: three items on eight cores start two threads. An
  // unknown core count is 0 and starts none.
  while (threads.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
    threads.emplace_back(takeWork);
  }
  takeWork();
  // Destroying a jthread joins it, so nothing writes to `failures` any more.
  threads.clear();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

void ForEachSource(std::span<const std::filesystem::path> files,
                   const std::function<void(const std::filesystem::path&)>& work) {
  InParallel(files.size(), [&](size_t index) {
    try {
      work(files[index]);
    } catch (const BakeError&) {
      throw;
    } catch (const std::exception& failure) {
      throw BakeError(files[index], failure.what());
    }
  });
}

}  // namespace bake
