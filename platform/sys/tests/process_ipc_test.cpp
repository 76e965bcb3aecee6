#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/sys/instance.h"
#include "platform/sys/process.h"
#include "platform/sys/shared_memory.h"

namespace {

std::string UniqueName(const char* stem) { return std::string(stem) + "-" + std::to_string(getpid()); }

// Runs `body` in a child process and returns its exit code.
template <class F>
int InChild(F body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NamedSharedMemoryTest, BlockWrittenByOneProcessIsReadByAnother) {
  const std::string name = UniqueName("plat-shm-test");
  plat::NamedSharedMemory block;
  ASSERT_TRUE(block.Create(name, 4043));
  EXPECT_TRUE(block.Created());
  std::memcpy(block.Data(), "hello", 6);

  int code = InChild([&] {
    plat::NamedSharedMemory other;
    if (!other.Open(name, 4043)) return 2;
    if (std::strcmp(static_cast<char*>(other.Data()), "hello") != 0) return 3;
    std::memcpy(other.Data(), "world", 6);
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_STREQ(static_cast<char*>(block.Data()), "world");

  plat::NamedSharedMemory again;
  ASSERT_TRUE(again.Create(name, 4043));  // opens the existing block
  EXPECT_FALSE(again.Created());
  EXPECT_TRUE(plat::NamedSharedMemory::Remove(name));
  plat::NamedSharedMemory gone;
  EXPECT_FALSE(gone.Open(name, 4043));
}

TEST(NamedSemaphoreTest, CountIsSharedByName) {
  const std::string name = UniqueName("plat-sem-test");
  plat::NamedSemaphore sem;
  ASSERT_TRUE(sem.Create(name, 1));
  EXPECT_TRUE(sem.TryAcquire());
  EXPECT_EQ(InChild([&] {
              plat::NamedSemaphore other;
              return other.Create(name, 1) && !other.TryAcquire() ? 0 : 1;
            }),
            0);
  sem.Release();
  EXPECT_TRUE(sem.Acquire(100));
  plat::NamedSemaphore::Remove(name);
}

TEST(InstanceTest, SecondProcessHandsItsFileToTheFirstAndEnds) {
  const std::string name = UniqueName("plat-instance-test");
  plat::InstanceLock lock;
  ASSERT_TRUE(lock.Acquire(name));

  std::u16string received;
  std::uint32_t receivedMessage = 0;
  plat::InstanceChannel channel;
  ASSERT_TRUE(channel.Listen(name, [&](std::uint32_t message, const std::u16string& text) {
    receivedMessage = message;
    received = text;
    return 1;
  }));

  int code = InChild([&] {
    plat::InstanceLock second;
    if (second.Acquire(name)) return 2;  // must not become a first instance
    std::int32_t answer = 0;
    if (!plat::InstanceChannel::Send(name, 1033, u"/designs/花.EDD", &answer)) return 3;
    return answer == 1 ? 0 : 4;
  });
  EXPECT_EQ(code, 0);
  channel.Stop();
  EXPECT_EQ(receivedMessage, 1033u);
  EXPECT_EQ(received, u"/designs/花.EDD");

  lock.Release();
  plat::InstanceLock next;
  EXPECT_TRUE(next.Acquire(name));
  EXPECT_FALSE(plat::InstanceChannel::Send(name, 1, u"x"));  // nobody listens any more
}

TEST(ProcessTest, ArgumentsReachTheProgramUnchangedAndTheExitCodeComesBack) {
  char folder[] = "/tmp/plat-process-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string out = std::string(folder) + "/out";
  plat::Process p;
  // The second argument would run a command if a shell interpreted it.
  ASSERT_TRUE(p.Start("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2\"; exit 3", "sh", "a b; touch x", out}));
  ASSERT_TRUE(p.Wait(10000));
  EXPECT_EQ(p.ExitCode(), 3);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "a b; touch x");
  EXPECT_FALSE(p.Start("/nonexistent/program"));
  std::system((std::string("rm -rf ") + folder).c_str());
}

}  // namespace
