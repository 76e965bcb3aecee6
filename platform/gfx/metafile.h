// Metafiles: enhanced metafiles (EMF) held as their checked bytes, Windows metafiles (WMF) and their conversion to
// EMF, enumeration of the records as the published format lays them out, and playing them onto any CDC. A file or
// block whose records do not hold together (a size below 8 or not a multiple of 4, a record past the end, a header
// that lies about the length, a count that does not fit its record) is refused as a whole: the functions answer
// null and plat::LastMetafileError() says why; nothing of it is played.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/gfx/gdi_objects.h"

class CDC;
using HDC = CDC*;

struct RECTL {
  LONG left, top, right, bottom;
};
struct SIZEL {
  LONG cx, cy;
};

// A record as it lies in the metafile's bytes: dParm holds (nSize - 8) / 4 words.
struct ENHMETARECORD {
  DWORD iType;
  DWORD nSize;
  DWORD dParm[1];
};

// The header record (108 bytes; files may end it after szlMillimeters, at 88).
struct ENHMETAHEADER {
  DWORD iType;
  DWORD nSize;
  RECTL rclBounds;  // device units of the reference device, inclusive
  RECTL rclFrame;   // 0.01 mm, inclusive
  DWORD dSignature;
  DWORD nVersion;
  DWORD nBytes;
  DWORD nRecords;
  WORD nHandles;
  WORD sReserved;
  DWORD nDescription;
  DWORD offDescription;
  DWORD nPalEntries;
  SIZEL szlDevice;       // the reference device in pixels
  SIZEL szlMillimeters;  // ... and in millimetres
  DWORD cbPixelFormat;
  DWORD offPixelFormat;
  DWORD bOpenGL;
  SIZEL szlMicrometers;
};
static_assert(sizeof(ENHMETAHEADER) == 108);

// The objects a metafile creates, by the index its records give them (slot 0 stands for the metafile itself).
struct HANDLETABLE {
  HGDIOBJ objectHandle[1];
};
using LPHANDLETABLE = HANDLETABLE*;

struct HENHMETAFILE__;
using HENHMETAFILE = HENHMETAFILE__*;
struct HMETAFILE__;
using HMETAFILE = HMETAFILE__*;

struct METAFILEPICT {
  LONG mm;    // mapping mode the picture is drawn in
  LONG xExt;  // its size: 0.01 mm in MM_ISOTROPIC / MM_ANISOTROPIC (negative or 0: no size suggested)
  LONG yExt;
  HMETAFILE hMF;
};

// Called for every record by EnumEnhMetaFile; answers non-zero to go on.
using ENHMFENUMPROC = int (*)(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, int handles, LPARAM data);

namespace plat {

// Thrown by the metafile readers and kept as the last error of the GDI-shaped functions.
class MetafileError : public CException {
 public:
  explicit MetafileError(CString message) : m_message(std::move(message)) {}
  CString GetMessage() const override { return m_message; }

 private:
  CString m_message;
};

// Why the last metafile function of this thread that answered null or FALSE failed (empty after a success).
CString LastMetafileError();

// An enhanced metafile from its bytes, checked (MetafileError otherwise); bytes past the header's length are
// dropped.
HENHMETAFILE MakeEnhMetaFile(std::vector<BYTE> bytes);
// The bytes of an enhanced metafile (null handle: empty).
std::span<const BYTE> EnhMetaFileBytes(HENHMETAFILE metafile);

// The records of a Windows metafile (no placeable header) turned into an enhanced metafile: the picture's own
// calls recorded in its own logical coordinates, under the mapping `picture` asks for; MetafileError when the
// Windows metafile does not hold together.
std::vector<BYTE> ConvertWindowsMetafile(std::span<const BYTE> wmf, const METAFILEPICT* picture);

// The size GDI+ reported for a metafile image: the frame in pixels of the reference device, and that device's
// resolution.
struct MetafileImageSize {
  double dpiX = 96.0, dpiY = 96.0;
  UINT width = 0, height = 0;
};
MetafileImageSize ImageSizeOf(HENHMETAFILE metafile);

}  // namespace plat

// ---- enhanced metafiles ----
HENHMETAFILE GetEnhMetaFileW(const char16_t* path);
inline HENHMETAFILE GetEnhMetaFile(const char16_t* path) { return GetEnhMetaFileW(path); }
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data);
// With a null buffer the size needed; else the bytes copied (0 when the buffer is too small).
UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* data);
UINT GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header);
// The description (application and title, each ended by a zero); the count of units, or with a null buffer the
// count needed.
UINT GetEnhMetaFileDescriptionW(HENHMETAFILE metafile, UINT count, char16_t* description);
// A copy in memory (null path) or written to `path`.
HENHMETAFILE CopyEnhMetaFileW(HENHMETAFILE metafile, const char16_t* path);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
// Hands every record, the header first and EMR_EOF last, to `proc` with the handle table of the objects created
// so far (records are not played unless the procedure plays them with PlayEnhMetaFileRecord). `rect` (in hdc's
// logical units) is where the picture's frame would go; it may be null when no DC is given.
BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE metafile, ENHMFENUMPROC proc, void* data, const RECT* rect);
// Draws the picture onto `hdc` with its frame stretched over `rect` (logical units of hdc). The DC's objects and
// settings are the same afterwards.
BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect);
// Plays one record, inside an EnumEnhMetaFile call.
BOOL PlayEnhMetaFileRecord(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, UINT handles);

// ---- Windows metafiles ----
// A Windows metafile from its bytes (starting with the 18-byte metafile header, no placeable header).
HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data);
UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, void* data);
BOOL DeleteMetaFile(HMETAFILE metafile);
// Plays a Windows metafile's records onto the DC; its objects and settings are the same afterwards.
BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile);
// Converts Windows-metafile bytes to an enhanced metafile (`reference` may be null: the screen).
HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* data, HDC reference, const METAFILEPICT* picture);
