#include "platform/sys/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace plat {

TcpSocket::TcpSocket(TcpSocket&& other) noexcept { *this = std::move(other); }

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    m_fd = std::exchange(other.m_fd, -1);
    m_timeoutMs = other.m_timeoutMs;
    m_pending = std::move(other.m_pending);
  }
  return *this;
}

void TcpSocket::Close() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  m_pending.clear();
}

bool TcpSocket::WaitReady(bool forWrite, int timeoutMs) const {
  pollfd p{m_fd, short(forWrite ? POLLOUT : POLLIN), 0};
  for (;;) {
    int r = poll(&p, 1, timeoutMs);
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

bool TcpSocket::Connect(const std::string& host, std::uint16_t port, int timeoutMs) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return false;
  for (addrinfo* a = list; a; a = a->ai_next) {
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = connect(fd, a->ai_addr, a->ai_addrlen);
    bool ok = rc == 0;
    if (!ok && errno == EINPROGRESS) {
      m_fd = fd;
      if (WaitReady(true, timeoutMs)) {
        int err = 0;
        socklen_t len = sizeof err;
        ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
      }
      m_fd = -1;
    }
    if (ok) {
      fcntl(fd, F_SETFL, flags);
      m_fd = fd;
      break;
    }
    close(fd);
  }
  freeaddrinfo(list);
  return m_fd >= 0;
}

bool TcpSocket::Listen(const std::string& address, std::uint16_t port, int backlog) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
  addrinfo* list = nullptr;
  if (getaddrinfo(address.empty() ? nullptr : address.c_str(), std::to_string(port).c_str(), &hints, &list) != 0)
    return false;
  for (addrinfo* a = list; a; a = a->ai_next) {
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, backlog) == 0) {
      m_fd = fd;
      break;
    }
    close(fd);
  }
  freeaddrinfo(list);
  return m_fd >= 0;
}

TcpSocket TcpSocket::Accept(int timeoutMs) {
  if (m_fd < 0 || !WaitReady(false, timeoutMs)) return TcpSocket();
  int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
  TcpSocket accepted(fd < 0 ? -1 : fd);
  accepted.m_timeoutMs = m_timeoutMs;
  return accepted;
}

bool TcpSocket::SendAll(const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    if (m_fd < 0 || !WaitReady(true, m_timeoutMs)) return false;
    ssize_t n = send(m_fd, p, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    p += n;
    size -= std::size_t(n);
  }
  return true;
}

long TcpSocket::Receive(void* data, std::size_t size) {
  if (!m_pending.empty()) {
    std::size_t n = std::min(size, m_pending.size());
    std::memcpy(data, m_pending.data(), n);
    m_pending.erase(0, n);
    return long(n);
  }
  if (m_fd < 0 || !WaitReady(false, m_timeoutMs)) return -1;
  for (;;) {
    ssize_t n = recv(m_fd, data, size, 0);
    if (n >= 0) return long(n);
    if (errno != EINTR) return -1;
  }
}

bool TcpSocket::ReceiveLine(std::string& line, std::size_t maxLength) {
  line.clear();
  char buffer[4096];
  for (;;) {
    std::size_t eol = m_pending.find('\n');
    if (eol != std::string::npos) {
      line = m_pending.substr(0, eol + 1);
      m_pending.erase(0, eol + 1);
      return true;
    }
    if (m_pending.size() > maxLength) return false;
    if (m_fd < 0 || !WaitReady(false, m_timeoutMs)) return false;
    ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    m_pending.append(buffer, std::size_t(n));
  }
}

namespace {

std::string AddressText(const sockaddr_storage& ss) {
  char text[INET6_ADDRSTRLEN] = {};
  if (ss.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(ss).sin_addr, text, sizeof text);
  else if (ss.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(ss).sin6_addr, text, sizeof text);
  return text;
}

}  // namespace

std::string TcpSocket::LocalAddress() const {
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (m_fd < 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return {};
  return AddressText(ss);
}

std::uint16_t TcpSocket::LocalPort() const {
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (m_fd < 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return 0;
  if (ss.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(ss).sin_port);
  if (ss.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(ss).sin6_port);
  return 0;
}

std::string TcpSocket::PeerAddress() const {
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (m_fd < 0 || getpeername(m_fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return {};
  return AddressText(ss);
}

}  // namespace plat
