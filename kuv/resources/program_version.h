// The program's file and product versions, fixed when it is built, and their texts as About and the execution
// log show them.
#pragma once

#include <array>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

using ProgramVersion = std::array<WORD, 4>;

inline constexpr ProgramVersion kFileVersion = {1, 0, 0, 1};
inline constexpr ProgramVersion kProductVersion = {1, 0, 0, 1};

// "a.b.c.d", with a "0" put after the last dot when the last part has fewer than four digits
// (3.1.0.7 reads "3.1.0.07", 3.1.0.2468 stays).
CString FormatVersionText(const ProgramVersion& version);

// The texts of the file and the product version.
void GetFileVersions(CString& fileVersion, CString& productVersion);

// The application's variant number (0 unless set) and its version text, as the design file stamp names them.
BYTE ApplicationVariantNumber();
CString ApplicationVersionText();

}  // namespace kuv
