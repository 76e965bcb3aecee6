// Notes the library sounds, as the tablet reader acknowledges cursor buttons. This system belongs to the NT
// platform family, where the notes go through the system's tone call: the application installs a tone output that
// reaches it.
#pragma once

#include "platform/base/types.h"

namespace plintor {

// The platform identifier the application keeps from start-up: this system is always of the NT family, which has
// no port access and sounds through the system's tone call.
constexpr int kPlatformNT = 2;
constexpr int kPlatformId = kPlatformNT;

class CToneOutput {
 public:
  virtual ~CToneOutput() = default;
  virtual void Tone(DWORD frequencyHz, DWORD durationMs) = 0;
};

// The output is not owned; null (the start) sounds nothing.
void InstallToneOutput(CToneOutput* output);

// One note: octave "L", "M" or "H" (either case) with a digit "1".."7" (or "0", the note below "1" in rows M and
// H), sounded an octave above the row's note for units x 12.5 ms. 1 when a tone was sounded; 0 for a rest ("S")
// or any other letter or digit.
int PlayNote(char octave, char digit, int units);

// The PC speaker driven directly through its timer channel and gate ports: on with a timer divisor, and off. Both
// do nothing on the NT platform family. They live with the port access (plintor/stitch/speaker.cpp).
void SpeakerOn(int divisor);
void SpeakerOff();

}  // namespace plintor
