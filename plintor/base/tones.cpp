#include "plintor/base/tones.h"

#include "platform/base/timex.h"

namespace plintor {
namespace {

CToneOutput* g_toneOutput = nullptr;

constexpr int kSpeakerTimerClock = 1193180;

// Hertz of the notes "1".."7" of the rows L, M and H.
constexpr int kNotes[3][7] = {
    {131, 147, 165, 175, 196, 220, 247},
    {262, 294, 330, 349, 392, 440, 494},
    {523, 588, 660, 698, 784, 880, 988},
};

// The row of an octave letter, -1 for a rest or any other letter.
int NoteRow(char octave) {
  switch (octave) {
    case 'L':
    case 'l':
      return 0;
    case 'M':
    case 'm':
      return 1;
    case 'H':
    case 'h':
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void InstallToneOutput(CToneOutput* output) { g_toneOutput = output; }

int PlayNote(char octave, char digit, int units) {
  const int row = NoteRow(octave);
  if (row < 0 || digit < '0' || digit > '7') return 0;
  // "0" is the note just below "1": the last note of the row beneath.
  if (digit == '0' && row == 0) return 0;
  const int frequency = digit == '0' ? kNotes[row - 1][6] : kNotes[row][digit - '1'];
  const DWORD duration = units > 0 ? DWORD(units * 12.5) : 0;
  if (kPlatformId == kPlatformNT) {
    // The system tone takes hertz: the note an octave up, as the speaker's divisor would sound it.
    if (g_toneOutput) g_toneOutput->Tone(DWORD(2 * frequency), duration);
  } else {
    SpeakerOn(kSpeakerTimerClock / (2 * frequency));
    Sleep(duration);
    SpeakerOff();
  }
  return 1;
}

}  // namespace plintor
