#include "platform/sys/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace plat {
namespace {

constexpr std::uint32_t kMaxTextUnits = 64 * 1024;

std::string SafeFileName(const std::string& name) {
  std::string out;
  for (char c : name) out += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
  return out.empty() ? "_" : out;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= std::size_t(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size, int timeoutMs) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    pollfd pf{fd, POLLIN, 0};
    int r = poll(&pf, 1, timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    ssize_t n = recv(fd, p, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= std::size_t(n);
  }
  return true;
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint32_t GetU32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

bool SocketAddress(const std::string& path, sockaddr_un& addr) {
  addr = {};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

std::string RuntimeFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  struct stat st{};
  if (xdg && *xdg && stat(xdg, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) return xdg;
  std::string folder = "/tmp/kuvplintor-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  // Refuse a folder somebody else made or opened up: the socket must be private to this user.
  if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 0077))
    return {};
  return folder;
}

bool InstanceLock::Acquire(const std::string& name) {
  Release();
  std::string folder = RuntimeFolder();
  if (folder.empty()) return false;
  std::string path = folder + "/" + SafeFileName(name) + ".lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

void InstanceLock::Release() {
  if (m_fd >= 0) close(m_fd);  // closing drops the lock
  m_fd = -1;
}

bool InstanceChannel::Listen(const std::string& name, Handler handler) {
  Stop();
  std::string folder = RuntimeFolder();
  if (folder.empty()) return false;
  m_path = folder + "/" + SafeFileName(name) + ".sock";
  sockaddr_un addr;
  if (!SocketAddress(m_path, addr)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  unlink(m_path.c_str());  // a socket left by an instance that crashed; the lock says we are the first now
  mode_t old = umask(0077);
  bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  umask(old);
  if (!bound || listen(fd, 8) != 0 || pipe2(m_wakePipe, O_CLOEXEC) != 0) {
    close(fd);
    return false;
  }
  m_fd = fd;
  m_handler = std::move(handler);
  m_thread = std::thread([this] { Serve(); });
  return true;
}

void InstanceChannel::Stop() {
  if (m_thread.joinable()) {
    char c = 0;
    (void)!write(m_wakePipe[1], &c, 1);
    m_thread.join();
  }
  for (int& p : m_wakePipe) {
    if (p >= 0) close(p);
    p = -1;
  }
  if (m_fd >= 0) {
    close(m_fd);
    unlink(m_path.c_str());
  }
  m_fd = -1;
}

void InstanceChannel::Serve() {
  for (;;) {
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
    int r = poll(fds, 2, -1);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (fds[1].revents & POLLIN)) return;
    if (!(fds[0].revents & POLLIN)) continue;
    int client = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ucred cred{};
    socklen_t len = sizeof cred;
    bool sameUser = getsockopt(client, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
    unsigned char header[8];
    if (sameUser && ReadAll(client, header, sizeof header, 2000)) {
      std::uint32_t message = GetU32(header);
      std::uint32_t units = GetU32(header + 4);
      std::u16string text(units <= kMaxTextUnits ? units : 0, u'\0');
      std::vector<unsigned char> bytes(std::size_t(text.size()) * 2);
      if (units <= kMaxTextUnits && ReadAll(client, bytes.data(), bytes.size(), 2000)) {
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        std::int32_t answer = m_handler ? m_handler(message, text) : 0;
        std::vector<unsigned char> reply;
        PutU32(reply, std::uint32_t(answer));
        WriteAll(client, reply.data(), reply.size());
      }
    }
    close(client);
  }
}

bool InstanceChannel::Send(const std::string& name, std::uint32_t message, const std::u16string& text,
                           std::int32_t* answer, int timeoutMs) {
  std::string folder = RuntimeFolder();
  if (folder.empty() || text.size() > kMaxTextUnits) return false;
  sockaddr_un addr;
  if (!SocketAddress(folder + "/" + SafeFileName(name) + ".sock", addr)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  if (ok) {
    std::vector<unsigned char> request;
    PutU32(request, message);
    PutU32(request, std::uint32_t(text.size()));
    for (char16_t u : text) {
      request.push_back(static_cast<unsigned char>(u & 0xFF));
      request.push_back(static_cast<unsigned char>(u >> 8));
    }
    unsigned char reply[4];
    ok = WriteAll(fd, request.data(), request.size()) && ReadAll(fd, reply, sizeof reply, timeoutMs);
    if (ok && answer) *answer = std::int32_t(GetU32(reply));
  }
  close(fd);
  return ok;
}

}  // namespace plat
