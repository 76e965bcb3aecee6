// The files of the cross-stitch pattern library: a path (narrow text in code page 936) and an open C runtime
// stream that the caller's record owns (null while the file is not open).
#pragma once

#include <cstdio>

#include "platform/base/types.h"

namespace kuv {

// Each open does nothing while the handle is set; otherwise the handle becomes the stream opened for reading
// ("rb"), writing ("wb") or update ("rb+"), or null when the file cannot be opened (a later open tries again).
void OpenLibFileForRead(const char* path, std::FILE*& handle);
void OpenLibFileForWrite(const char* path, std::FILE*& handle);
void OpenLibFileForUpdate(const char* path, std::FILE*& handle);
// The same for update with a wide path.
void OpenWideNamedFileForUpdate(std::FILE*& handle, const char16_t* path);

// Closes the stream (a failing close is ignored) and clears the handle; nothing while it is clear.
void CloseLibFile(std::FILE*& handle);

// 1 when the file was removed (at the first or a second try), 0 otherwise (also for a file that does not exist).
INT DeleteLibFile(const char* path);

}  // namespace kuv
