/*
 * Carries work between threads through two queues, each under its own mutex. The first Run starts
 * the single worker thread, which takes jobs from the front, while posted actions wait until
 * RunPosted takes them all at once.
 */
#include "engine/tasks/threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/failure.h"

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<Action> posted;

std::vector<Action> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  // Empties the list under the lock but runs nothing there, so an action may itself post; that one
  // waits for the next RunPosted.
  return std::exchange(posted, {});
}

std::mutex jobsMutex;
std::condition_variable_any jobsChanged;
std::deque<Action> jobs;
bool isBusy = false;
// Declared last and so destroyed first: its destructor joins the thread while the mutex and queue
// still exist.
std::jthread worker;

void Work(std::stop_token stop) {
  std::unique_lock lock(jobsMutex);
  // The wait also returns true after a stop request if jobs are left, hence the second test.
  while (jobsChanged.wait(lock, stop, [] { return !jobs.empty(); }) && !stop.stop_requested()) {
    Action job = std::move(jobs.front());
    jobs.pop_front();
    isBusy = true;
    lock.unlock();
    // The temporary destroys the job and its captures before isBusy is cleared, and outside the
    // lock.
    Guard("a worker job", std::exchange(job, nullptr));
    lock.lock();
    isBusy = false;
    jobsChanged.notify_all();
  }
}

}  // namespace

void MainThread::Post(Action action) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
  for (const Action& action : TakePosted()) Guard("a posted action", action);
}

void MainThread::Reset() { TakePosted(); }

void Worker::Run(Action job) {
  const std::scoped_lock lock(jobsMutex);
  jobs.push_back(std::move(job));
  if (!worker.joinable()) worker = std::jthread(Work);
  // The worker and WaitUntilIdle share this condition variable, so waking just one might wake the
  // wrong one.
  jobsChanged.notify_all();
}

void Worker::WaitUntilIdle() {
  std::unique_lock lock(jobsMutex);
  jobsChanged.wait(lock, [] { return jobs.empty() && !isBusy; });
}

void Worker::Shutdown() {
  if (worker.joinable()) {
    worker.request_stop();
    worker.join();
  }
  jobs.clear();
}

}  // namespace engine
