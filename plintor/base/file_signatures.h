// Recognising the library's design and font-library files by their first bytes.
#pragma once

#include "platform/base/cstring.h"

class CFile;

namespace plintor {

// Highest design file version this library reads.
constexpr int kMaxDesignFileVersion = 426;

// 1 with the file's version when `path` is a design file; 0 with version -1 for a file that is missing, empty,
// unreadable or not a design file.
int CheckDesignFile(const CString& path, int& version);
// The int version at the start (0 .. 426) and, for every version but 0, the 30-byte signature after it. 1 with
// the version, else 0 with version -1.
int ReadDesignFileVersion(CFile& file, int& version);
// 1 when the file has at least 44 bytes and begins with the 14-byte font-library signature.
int CheckFontFileSignature(CFile& file);

}  // namespace plintor
