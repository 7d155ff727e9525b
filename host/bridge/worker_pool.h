// host/bridge/worker_pool.h
//
// A fixed set of threads that run blocking command bodies (SQL, the keyring,
// HTTP) so the window's event loop never waits on them. Jobs start in the
// order they were posted; several may run at once. Thread-safe.
// The destructor lets running jobs finish, drops queued ones and joins.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wrenfield::host {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::function<void()> job);

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace wrenfield::host
