// The PC speaker through the I/O ports; declared with the note player.
#include "plintor/base/tones.h"
#include "plintor/stitch/ports.h"

namespace plintor {
namespace {

constexpr WORD kPortSpeakerGate = 0x61;
constexpr WORD kPortTimerControl = 0x43;
constexpr WORD kPortTimerChannel2 = 0x42;
constexpr BYTE kTimerChannel2SquareWave = 0xB6;  // channel 2, low byte then high byte, square wave
constexpr BYTE kSpeakerOnBits = 0x03;            // gate and data

}  // namespace

void SpeakerOn(int divisor) {
  if (kPlatformId == kPlatformNT) return;
  PortWriteByte(kPortSpeakerGate, BYTE(PortReadByte(kPortSpeakerGate) | kSpeakerOnBits));
  PortWriteByte(kPortTimerControl, kTimerChannel2SquareWave);
  PortWriteByte(kPortTimerChannel2, BYTE(divisor & 0xFF));
  PortWriteByte(kPortTimerChannel2, BYTE((divisor >> 8) & 0xFF));
}

void SpeakerOff() {
  if (kPlatformId == kPlatformNT) return;
  PortWriteByte(kPortSpeakerGate, BYTE(PortReadByte(kPortSpeakerGate) & ~kSpeakerOnBits));
}

}  // namespace plintor
