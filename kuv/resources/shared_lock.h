// The one lock around the resource libraries and option files, and the profile value operations their file
// formats are built on. Every caller holds the lock around exactly one library or option-file operation; the
// operations themselves take no lock. The lock is re-entrant for the thread that holds it and keeps the threads
// of one running program apart, not two running programs.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/sys/shared_lock.h"

namespace kuv {

// SharedLock::Guard holds the lock for its lifetime; waits have no time limit.
using SharedLock = plat::SharedLock;

// Profile values: each reads or writes one key of a section of the profile file at `path`. Reads never fail: a
// missing file or key reads as the default text, a text that is not a number as 0. Numbers are read through the
// buffer sizes of the file formats, so a longer number text is cut before it is converted.

// Up to 15 characters, leading digits count.
int ReadProfileInt(CString section, CString key, CString path);
// Section "Object"; a missing key gives the value of `defaultText`.
int ReadObjectProfileInt(CString key, CString path, CString defaultText);
// Up to 15 characters.
double ReadProfileDouble(CString section, CString key, CString path);
// Up to 11 characters.
LONG ReadProfileLong(CString section, CString key, CString path);
// At most 298 characters come back.
CString ReadProfileText(CString section, CString key, CString path);

// Writes create a missing file (not its folder); the result says whether the value was written.
BOOL WriteProfileInt(CString section, CString key, CString path, int value);
// Six decimals ("%f").
BOOL WriteProfileDouble(CString section, CString key, CString path, double value);
// FALSE also for a text holding a line break, which a profile line cannot hold.
BOOL WriteProfileText(CString section, CString key, CString path, CString text);

}  // namespace kuv
