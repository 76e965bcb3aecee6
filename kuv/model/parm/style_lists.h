// The two lists an input style keeps besides its option record and its default table: the sequin settings (one
// entry per sequin device code with the sequin thread it uses) and the style's option values.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

// One sequin device code with its sequin thread. Stored: the code (int), the thread name (wide string) and, from
// version 8.0, the used flag (byte); older entries read as used.
struct tagSequinSetting {
  INT nCode = 0;
  CString strThreadName;
  BYTE bUsed = 1;
};
using SequinSettingList = CList<tagSequinSetting, const tagSequinSetting&>;

// The standard entry codes: the single devices 16 to 1024, then the combined devices 4097 to 4104.
inline constexpr INT kStandardSequinCodes[] = {16, 32, 64, 128, 256, 512, 1024, 4097, 4098, 4100, 4104};

// One option value of a style. Stored: the id (int), the value (double).
struct tagStyleOption {
  INT nId = 0;
  double dValue = 0;
};
using StyleOptionList = CList<tagStyleOption, const tagStyleOption&>;

// Both store an int count and then the entries; loading empties the list first. A count the rest of the file
// cannot hold raises CArchiveException(endOfFile). A null list is skipped.
void SerializeSequinSettingList(SequinSettingList* list, const double* version, CArchive& ar);
void SerializeStyleOptionList(StyleOptionList* list, CArchive& ar);

}  // namespace kuv
