#include "platform/io/wire.h"

#include "platform/io/archive.h"

void plat::wire::WriteBytes(CArchive& ar, const void* data, UINT count) { ar.Write(data, count); }

void plat::wire::ReadBytes(CArchive& ar, void* data, UINT count) { ar.EnsureRead(data, count); }
