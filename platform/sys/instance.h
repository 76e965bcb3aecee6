// One instance per user and name: the first instance holds a lock file and listens on a Unix-domain socket in the
// user's runtime folder; a later instance hands its request (a message number and a text, such as a file to
// open) to the first one and ends. Only processes of the same user can reach the socket.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace plat {

// The user's private runtime folder ($XDG_RUNTIME_DIR, else a 0700 folder of ours under /tmp).
std::string RuntimeFolder();

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this process now holds the name (it is the first instance).
  bool Acquire(const std::string& name);
  void Release();
  bool Held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

class InstanceChannel {
 public:
  // Runs on the channel's thread: hand the work to the interface thread (UiDispatcher) and answer at once.
  using Handler = std::function<std::int32_t(std::uint32_t message, const std::u16string& text)>;

  InstanceChannel() = default;
  ~InstanceChannel() { Stop(); }
  InstanceChannel(const InstanceChannel&) = delete;
  InstanceChannel& operator=(const InstanceChannel&) = delete;

  // First instance: listens for requests under `name`.
  bool Listen(const std::string& name, Handler handler);
  void Stop();

  // Later instance: sends one request and returns the first instance's answer, or false when none listens.
  static bool Send(const std::string& name, std::uint32_t message, const std::u16string& text,
                   std::int32_t* answer = nullptr, int timeoutMs = 5000);

 private:
  void Serve();

  int m_fd = -1;
  int m_wakePipe[2] = {-1, -1};
  std::string m_path;
  Handler m_handler;
  std::thread m_thread;
};

}  // namespace plat
