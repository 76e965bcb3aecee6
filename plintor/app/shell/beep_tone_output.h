// The tone output the application installs for the library's notes: the system's tone call.
#pragma once

#include "plintor/base/tones.h"

namespace plintor {

class CBeepToneOutput : public CToneOutput {
 public:
  void Tone(DWORD frequencyHz, DWORD durationMs) override;
};

}  // namespace plintor
