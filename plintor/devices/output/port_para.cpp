#include "plintor/devices/output/port_para.h"

#include <algorithm>

#include "platform/base/timex.h"
#include "plintor/base/settings_profile.h"

namespace plintor {

namespace {

constexpr const char16_t* kSection = u"COMMIUCATE_PORT_PARA_DEFAULT";

template <class T>
T Clamp(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

}  // namespace

tagCOMMIUCATE_PORT_PARA::tagCOMMIUCATE_PORT_PARA(CSettingsProfile* profile) {
  if (profile)
    LoadSettings(*profile);
  else
    CheckSettings();
  TimeoutElapsed(1);
}

tagCOMMIUCATE_PORT_PARA::~tagCOMMIUCATE_PORT_PARA() {
  m_bOpened = 0;
  Close();
}

int tagCOMMIUCATE_PORT_PARA::LoadSettings(CSettingsProfile& profile) {
  m_iPort = GetIniInt(profile, kSection, u"m_iPort", m_iPort);
  m_BaudRate = GetIniInt(profile, kSection, u"m_BaudRate", m_BaudRate);
  // Data and stop bits are brought into their small ranges as read, so a stored -1 is not taken as 255.
  m_nDataBit = static_cast<BYTE>(Clamp(GetIniInt(profile, kSection, u"m_nDataBit", m_nDataBit), 5, 8));
  m_nStopBit = static_cast<BYTE>(Clamp(GetIniInt(profile, kSection, u"m_nStopBit", m_nStopBit), 1, 2));
  // No parity is stored as -1 or as the byte 255: the low 8 bits read back as -1 either way.
  m_parity = static_cast<signed char>(GetIniInt(profile, kSection, u"m_parity", m_parity) & 0xFF);
  return CheckSettings();
}

int tagCOMMIUCATE_PORT_PARA::CheckSettings() {
  m_iPort = Clamp(m_iPort, 0, 6);
  m_BaudRate = Clamp(m_BaudRate, 110, 128000);
  m_nDataBit = Clamp<BYTE>(m_nDataBit, 5, 8);
  m_parity = m_parity < 0 ? -1 : std::min<signed char>(m_parity, 1);
  m_nStopBit = Clamp<BYTE>(m_nStopBit, 1, 2);
  m_dwTimeOut = Clamp<DWORD>(m_dwTimeOut, 1000, 300000);
  return 1;
}

int tagCOMMIUCATE_PORT_PARA::TimeoutElapsed(int restart) {
  if (restart) {
    m_dwStartTick = GetTickCount();
    return 1;
  }
  return static_cast<DWORD>(GetTickCount() - m_dwStartTick) >= m_dwTimeOut ? 1 : 0;
}

void tagCOMMIUCATE_PORT_PARA::Close() {
  if (m_hComm.IsOpen()) m_hComm.Close();
  m_bOpened = 0;
}

}  // namespace plintor
