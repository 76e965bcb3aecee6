#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/base/timex.h"
#include "platform/testkit/fake_clock.h"
#include "platform/testkit/temp_folder.h"
#include "plintor/base/settings_profile.h"
#include "plintor/devices/output/port_para.h"

namespace plintor {
namespace {

class PortParaTest : public ::testing::Test {
 protected:
  PortParaTest() { plat::SetClock(&m_clock); }
  ~PortParaTest() override { plat::SetClock(nullptr); }

  CIniSettingsProfile& Profile() {
    if (!m_profile) m_profile = std::make_unique<CIniSettingsProfile>(m_dir.Path() + u"/Drawing.ini");
    return *m_profile;
  }
  void Store(const char16_t* key, int value) {
    CString text;
    text.Format(u"%d", value);
    Profile().WriteProfileString(u"COMMIUCATE_PORT_PARA_DEFAULT", key, text);
  }

  plat::test::FakeClock m_clock;
  plat::test::TempFolder m_dir;
  std::unique_ptr<CIniSettingsProfile> m_profile;
};

TEST_F(PortParaTest, DefaultsWithoutSavedValues) {
  m_clock.SetTickCount(123456);
  const tagCOMMIUCATE_PORT_PARA port(&Profile());
  EXPECT_EQ(port.m_iPort, 0);
  EXPECT_EQ(port.m_BaudRate, 9600);
  EXPECT_EQ(port.m_nDataBit, 8);
  EXPECT_EQ(port.m_parity, -1);
  EXPECT_EQ(port.m_nStopBit, 1);
  EXPECT_EQ(port.m_dwTimeOut, 10000u);
  EXPECT_EQ(port.m_bOpened, 0);
  EXPECT_FALSE(port.m_hComm.IsOpen());
  EXPECT_EQ(port.m_dwStartTick, 123456u);
}

TEST_F(PortParaTest, SavedValuesAreBroughtIntoTheirLimits) {
  struct Case {
    int port, baud, dataBits, stopBits, parity;
    int wantPort, wantBaud, wantDataBits, wantStopBits, wantParity;
  };
  const Case cases[] = {
      {12, 100, 3, 5, 2, 6, 110, 5, 2, 1},
      {-1, 200000, 10, -1, -3, 0, 128000, 8, 1, -1},
      {3, 19200, 7, 2, 255, 3, 19200, 7, 2, -1},
  };
  for (const Case& c : cases) {
    Store(u"m_iPort", c.port);
    Store(u"m_BaudRate", c.baud);
    Store(u"m_nDataBit", c.dataBits);
    Store(u"m_nStopBit", c.stopBits);
    Store(u"m_parity", c.parity);
    const tagCOMMIUCATE_PORT_PARA port(&Profile());
    EXPECT_EQ(port.m_iPort, c.wantPort);
    EXPECT_EQ(port.m_BaudRate, c.wantBaud);
    EXPECT_EQ(port.m_nDataBit, c.wantDataBits);
    EXPECT_EQ(port.m_nStopBit, c.wantStopBits);
    EXPECT_EQ(port.m_parity, c.wantParity);
  }
}

TEST_F(PortParaTest, TimeOutAcrossTheTickWrap) {
  m_clock.SetTickCount(0xFFFFFF00u);
  tagCOMMIUCATE_PORT_PARA port;
  EXPECT_EQ(port.TimeoutElapsed(0), 0);
  m_clock.SetTickCount(0xFFFFFF00u + 9999u);  // wrapped past zero
  EXPECT_EQ(port.TimeoutElapsed(0), 0);
  m_clock.SetTickCount(0xFFFFFF00u + 10000u);
  EXPECT_EQ(port.TimeoutElapsed(0), 1);
  EXPECT_EQ(port.TimeoutElapsed(1), 1);
  EXPECT_EQ(port.TimeoutElapsed(0), 0);
}

TEST_F(PortParaTest, AnOpenPortIsClosedWithTheRecord) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  {
    tagCOMMIUCATE_PORT_PARA port;
    ASSERT_TRUE(port.m_hComm.Open(slave, plat::SerialSettings{}));
    port.m_bOpened = 1;
    port.Close();
    EXPECT_FALSE(port.m_hComm.IsOpen());
    EXPECT_EQ(port.m_bOpened, 0);
    port.Close();  // a closed port is left alone
    EXPECT_FALSE(port.m_hComm.IsOpen());
  }
  {
    tagCOMMIUCATE_PORT_PARA never;
    EXPECT_FALSE(never.m_hComm.IsOpen());
  }
  close(master);
}

}  // namespace
}  // namespace plintor
