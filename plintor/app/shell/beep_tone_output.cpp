#include "plintor/app/shell/beep_tone_output.h"

#include "platform/ui/shell.h"

namespace plintor {

void CBeepToneOutput::Tone(DWORD frequencyHz, DWORD durationMs) { ::Beep(frequencyHz, durationMs); }

}  // namespace plintor
