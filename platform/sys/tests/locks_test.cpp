#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/sys/shared_lock.h"
#include "platform/sys/thread.h"

namespace {

TEST(SharedLockTest, ReentrantOnOneThreadAndExcludesAnother) {
  std::atomic<bool> entered{false};
  std::thread other;
  {
    plat::SharedLock::Guard outer;
    {
      plat::SharedLock::Guard inner;  // a nested take by the holder does not block
    }
    other = std::thread([&] {
      plat::SharedLock::Guard g;
      entered = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entered.load());
  }
  other.join();
  EXPECT_TRUE(entered.load());
}

TEST(SyncObjectTest, SemaphoreCountsAndSingleLockReleases) {
  CSemaphore sem(1, 1);
  {
    CSingleLock lock(&sem, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(sem.Lock(10));
  }
  EXPECT_TRUE(sem.Lock(10));
  EXPECT_FALSE(sem.Unlock(2, nullptr));  // over the maximum
  EXPECT_TRUE(sem.Unlock());

  CMutex mutex;
  CSingleLock a(&mutex, TRUE);
  EXPECT_TRUE(mutex.Lock(0));  // re-entrant for its owner
  mutex.Unlock();
  std::thread([&] { EXPECT_FALSE(mutex.Lock(10)); }).join();
}

TEST(UiDispatcherTest, WorkerPostsRunWhenTheQueueIsDrained) {
  plat::UiDispatcher::SetUiThread(std::this_thread::get_id());
  int value = 0;
  plat::Thread worker([&](const std::atomic<bool>&) { plat::UiDispatcher::Post([&] { value = 7; }); });
  worker.Join();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(plat::UiDispatcher::Drain(), 1);
  EXPECT_EQ(value, 7);
}

TEST(ThreadTest, StopFlagEndsTheBody) {
  std::atomic<int> loops{0};
  plat::Thread worker([&](const std::atomic<bool>& stop) {
    while (!stop) {
      ++loops;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  worker.StopAndJoin();
  EXPECT_FALSE(worker.IsRunning());
}

}  // namespace
