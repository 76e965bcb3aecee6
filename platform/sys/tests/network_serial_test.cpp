#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <thread>

#include "platform/sys/serial_port.h"
#include "platform/sys/tcp_socket.h"

namespace {

TEST(TcpSocketTest, LoopbackLinesBothWays) {
  plat::TcpSocket server;
  ASSERT_TRUE(server.Listen("127.0.0.1", 0));
  const auto port = server.LocalPort();
  ASSERT_NE(port, 0);

  std::thread peer([&] {
    plat::TcpSocket conn = server.Accept(5000);
    ASSERT_TRUE(conn.IsOpen());
    std::string line;
    ASSERT_TRUE(conn.ReceiveLine(line));
    EXPECT_TRUE(conn.SendAll("220 " + line));
  });

  plat::TcpSocket client;
  client.SetTimeout(5000);
  ASSERT_TRUE(client.Connect("127.0.0.1", port, 5000));
  EXPECT_EQ(client.PeerAddress(), "127.0.0.1");
  ASSERT_TRUE(client.SendAll("USER a\r\n"));
  std::string reply;
  ASSERT_TRUE(client.ReceiveLine(reply));
  EXPECT_EQ(reply, "220 USER a\r\n");
  peer.join();
  char c;
  EXPECT_EQ(client.Receive(&c, 1), 0);  // the peer closed
}

TEST(TcpSocketTest, TimeOutsReturnInsteadOfHanging) {
  plat::TcpSocket server;
  ASSERT_TRUE(server.Listen("127.0.0.1", 0));
  EXPECT_FALSE(server.Accept(50).IsOpen());
  plat::TcpSocket client;
  client.SetTimeout(50);
  ASSERT_TRUE(client.Connect("127.0.0.1", server.LocalPort(), 2000));
  std::string line;
  EXPECT_FALSE(client.ReceiveLine(line));
}

TEST(SerialPortTest, BytesPassThroughAConfiguredTerminal) {
  int master = -1, slave = -1;
  char name[256];
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  plat::SerialPort::SetDevicePath(3, name);
  EXPECT_EQ(plat::SerialPort::DevicePath(3), name);

  plat::SerialPort port;
  plat::SerialSettings settings;
  settings.baud = 19200;
  settings.parity = plat::Parity::Even;
  settings.dataBits = 7;
  settings.readTimeoutMs = 200;
  ASSERT_TRUE(port.Open("COM3", settings));
  plat::SerialPort second;
  EXPECT_FALSE(second.Open("COM3", settings));  // exclusive

  ASSERT_TRUE(port.Write("AB", 2));
  char got[2] = {};
  ASSERT_EQ(read(master, got, 2), 2);
  EXPECT_EQ(std::string(got, 2), "AB");

  ASSERT_EQ(write(master, "xyz", 3), 3);
  char in[8] = {};
  EXPECT_EQ(port.Read(in, 3), 3);
  EXPECT_EQ(std::string(in, 3), "xyz");
  EXPECT_EQ(port.Read(in, 1), 0);  // time-out with nothing waiting

  settings.baud = 12345;
  EXPECT_FALSE(port.Configure(settings));
  close(slave);
  close(master);
}

}  // namespace
