// Blocking TCP sockets with time-outs, for the protocol clients that are written on top of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class TcpSocket {
 public:
  TcpSocket() = default;
  ~TcpSocket() { Close(); }
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  TcpSocket(TcpSocket&& other) noexcept;
  TcpSocket& operator=(TcpSocket&& other) noexcept;

  // Connects to host:port (name or numeric address), giving up after `timeoutMs`.
  bool Connect(const std::string& host, std::uint16_t port, int timeoutMs);
  // Listens on address:port (port 0 picks a free one; see LocalPort).
  bool Listen(const std::string& address, std::uint16_t port, int backlog = 4);
  // Waits at most `timeoutMs` for a peer; the accepted connection, or a closed socket on time-out.
  TcpSocket Accept(int timeoutMs);

  // Sends all bytes; false on error or time-out.
  bool SendAll(const void* data, std::size_t size);
  bool SendAll(const std::string& text) { return SendAll(text.data(), text.size()); }
  // Receives what is there (at most `size` bytes), waiting for some at most the receive time-out: the count, 0 when
  // the peer closed, -1 on error or time-out.
  long Receive(void* data, std::size_t size);
  // Receives up to and including "\n"; false on close, error, time-out or a line longer than `maxLength`.
  bool ReceiveLine(std::string& line, std::size_t maxLength = 64 * 1024);

  void SetTimeout(int timeoutMs) { m_timeoutMs = timeoutMs; }
  bool IsOpen() const { return m_fd >= 0; }
  void Close();

  std::string LocalAddress() const;
  std::uint16_t LocalPort() const;
  std::string PeerAddress() const;

 private:
  explicit TcpSocket(int fd) : m_fd(fd) {}
  bool WaitReady(bool forWrite, int timeoutMs) const;

  int m_fd = -1;
  int m_timeoutMs = 30000;
  std::string m_pending;  // bytes received past the last line
};

}  // namespace plat
