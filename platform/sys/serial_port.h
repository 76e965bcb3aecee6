// Serial ports on termios. The machine links and digitizers name ports COM1..COM4; each maps to a device path that
// the installation can change (default /dev/ttyS0../dev/ttyS3).
#pragma once

#include <cstddef>
#include <string>

namespace plat {

enum class Parity { None, Odd, Even, Mark, Space };

struct SerialSettings {
  int baud = 9600;
  int dataBits = 8;  // 5..8
  Parity parity = Parity::None;
  int stopBits = 1;  // 1 or 2
  bool hardwareFlow = false;
  int readTimeoutMs = 1000;  // total time a Read waits for its bytes
};

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort() { Close(); }
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // The device of port COM<n> (1-based).
  static std::string DevicePath(int comNumber);
  static void SetDevicePath(int comNumber, const std::string& path);

  // Opens `device` ("COM2" or a path) exclusively; false when it cannot be opened or configured.
  bool Open(const std::string& device, const SerialSettings& settings);
  bool Configure(const SerialSettings& settings);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }

  // Reads up to `size` bytes, waiting at most the read time-out for them; the count read, -1 on error.
  long Read(void* data, std::size_t size);
  // Writes all bytes and waits until they are sent; false on error.
  bool Write(const void* data, std::size_t size);
  bool SetDtr(bool on);
  bool SetRts(bool on);
  // Discards what is waiting in the input and output queues.
  void Purge();
  int Descriptor() const { return m_fd; }

 private:
  int m_fd = -1;
  int m_readTimeoutMs = 1000;
};

}  // namespace plat
