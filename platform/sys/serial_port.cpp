#include "platform/sys/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <mutex>

namespace plat {
namespace {

std::mutex g_pathsMutex;
std::array<std::string, 4> g_paths = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

speed_t BaudConstant(int baud) {
  switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return 0;
  }
}

}  // namespace

std::string SerialPort::DevicePath(int comNumber) {
  std::lock_guard lock(g_pathsMutex);
  if (comNumber < 1 || comNumber > int(g_paths.size())) return {};
  return g_paths[std::size_t(comNumber - 1)];
}

void SerialPort::SetDevicePath(int comNumber, const std::string& path) {
  std::lock_guard lock(g_pathsMutex);
  if (comNumber >= 1 && comNumber <= int(g_paths.size())) g_paths[std::size_t(comNumber - 1)] = path;
}

bool SerialPort::Open(const std::string& device, const SerialSettings& settings) {
  Close();
  std::string path = device;
  if (device.size() == 4 && (device.compare(0, 3, "COM") == 0 || device.compare(0, 3, "com") == 0) &&
      std::isdigit(static_cast<unsigned char>(device[3])))
    path = DevicePath(device[3] - '0');
  if (path.empty()) return false;
  int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  // Exclusive, as a Windows COM port is: a second opener fails.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  m_fd = fd;
  if (!Configure(settings)) {
    Close();
    return false;
  }
  return true;
}

bool SerialPort::Configure(const SerialSettings& s) {
  if (m_fd < 0) return false;
  termios t{};
  if (tcgetattr(m_fd, &t) != 0) return false;
  cfmakeraw(&t);
  speed_t speed = BaudConstant(s.baud);
  if (speed == 0 || cfsetispeed(&t, speed) != 0 || cfsetospeed(&t, speed) != 0) return false;
  t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
  t.c_cflag &= ~tcflag_t(CMSPAR);
#endif
  switch (s.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  switch (s.parity) {
    case Parity::None: break;
    case Parity::Odd: t.c_cflag |= PARENB | PARODD; break;
    case Parity::Even: t.c_cflag |= PARENB; break;
#ifdef CMSPAR
    case Parity::Mark: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case Parity::Space: t.c_cflag |= PARENB | CMSPAR; break;
#else
    default: return false;
#endif
  }
  if (s.stopBits == 2) t.c_cflag |= CSTOPB;
  if (s.hardwareFlow) t.c_cflag |= CRTSCTS;
  t.c_cflag |= CLOCAL | CREAD;
  // Reads wait in poll(); the terminal returns whatever is there.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (tcsetattr(m_fd, TCSANOW, &t) != 0) return false;
  m_readTimeoutMs = s.readTimeoutMs;
  return true;
}

void SerialPort::Close() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

long SerialPort::Read(void* data, std::size_t size) {
  if (m_fd < 0) return -1;
  auto* p = static_cast<unsigned char*>(data);
  std::size_t got = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_readTimeoutMs);
  while (got < size) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) break;
    pollfd pf{m_fd, POLLIN, 0};
    int r = poll(&pf, 1, int(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    ssize_t n = read(m_fd, p + got, size - got);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return got ? long(got) : -1;
    }
    if (n == 0) break;
    got += std::size_t(n);
  }
  return long(got);
}

bool SerialPort::Write(const void* data, std::size_t size) {
  if (m_fd < 0) return false;
  auto* p = static_cast<const unsigned char*>(data);
  while (size > 0) {
    ssize_t n = write(m_fd, p, size);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    p += n;
    size -= std::size_t(n);
  }
  return tcdrain(m_fd) == 0 || errno == ENOTTY;
}

namespace {

bool SetModemLine(int fd, int line, bool on) {
  if (fd < 0) return false;
  return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0;
}

}  // namespace

bool SerialPort::SetDtr(bool on) { return SetModemLine(m_fd, TIOCM_DTR, on); }
bool SerialPort::SetRts(bool on) { return SetModemLine(m_fd, TIOCM_RTS, on); }

void SerialPort::Purge() {
  if (m_fd >= 0) tcflush(m_fd, TCIOFLUSH);
}

}  // namespace plat
