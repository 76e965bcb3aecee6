// The execution log: a start and an exit line per run in Option\ExeInfo.opt, numbered by a running counter. The
// log is on only while that file exists; the program never creates it.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// The program's edition, recorded in the start line (0 unless something sets it).
inline BYTE g_byProgramEdition = 0;
// Minute x 60 + second of this run's start, telling apart runs started in the same hour; 0 before the start line.
inline INT g_nExecutionStartStamp = 0;

enum : BYTE { kLogStart = 1, kLogExit = 2 };

// kLogStart counts a new run and writes its start line, kLogExit writes the exit line of the run counted last;
// any other kind writes nothing.
void WriteExecutionLog(BYTE kind);

}  // namespace kuv
