// The settings of the communication port that plot output leaves through (COM1..COM4, LPT1..LPT3) with the open
// port itself. Built with the port settings page, it loads the saved settings, brings them into their limits and
// starts its time-out clock; destroying it closes the port.
#pragma once

#include "platform/base/types.h"
#include "platform/sys/serial_port.h"

namespace plintor {

class CSettingsProfile;

struct tagCOMMIUCATE_PORT_PARA {
  // Defaults, then the values saved in `profile` (none: the defaults stay), then the limits; the clock starts.
  explicit tagCOMMIUCATE_PORT_PARA(CSettingsProfile* profile = nullptr);
  ~tagCOMMIUCATE_PORT_PARA();
  tagCOMMIUCATE_PORT_PARA(const tagCOMMIUCATE_PORT_PARA&) = delete;
  tagCOMMIUCATE_PORT_PARA& operator=(const tagCOMMIUCATE_PORT_PARA&) = delete;

  // Reads the five saved fields (each defaulting to its current value) and checks them; answers the check.
  int LoadSettings(CSettingsProfile& profile);
  // Every field brought to the nearer of its limits; 1.
  int CheckSettings();
  void SetTimeout(DWORD milliseconds) { m_dwTimeOut = milliseconds; }
  // With restart the clock starts again and 1 is answered; otherwise 1 once the time-out has passed since the
  // start (the tick count may wrap between).
  int TimeoutElapsed(int restart);
  // Closes the port when it is open; the record ends closed in any case.
  void Close();

  int m_iPort = 0;  // 0..3 COM1..COM4, 4..6 LPT1..LPT3
  int m_BaudRate = 9600;
  BYTE m_nDataBit = 8;
  signed char m_parity = -1;  // -1 none (stored as the byte 255), 0 odd, 1 even
  BYTE m_nStopBit = 1;
  DWORD m_dwTimeOut = 10000;  // milliseconds
  int m_bOpened = 0;
  DWORD m_dwStartTick = 0;
  plat::SerialPort m_hComm;  // closed: descriptor -1
};

// The port page's name for the same record.
using CCommunicatePort = tagCOMMIUCATE_PORT_PARA;

}  // namespace plintor
