// The header block at the start of a design file: the file's version, a preview picture with the design's size and
// counts, the document's default form table, the design file information and the stamp of the saving program.
// The version read decides how the rest of the file is read.
#pragma once

#include <memory>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CArchive;
class CDC;

namespace kuv {

struct tagDocEditState;

struct tagDesignFileHeader {
  INT nPreviewBytes = 0;             // length of pPreview
  std::unique_ptr<BYTE[]> pPreview;  // the preview picture: a complete BMP file image
  double dWidth = 210.0;   // the preview's width in pixels while it is rendered; afterwards the design's in mm
  double dHeight = 165.0;  // likewise the height
  INT nStitches = 0;
  INT nColorChanges = 0;
};

// Writes the block (at g_dDesignFileVersion, rendering a fresh preview when the state has a canvas) or reads it;
// *pVersion receives the version. 1 when the rest of the file may follow; 0 when a load refuses the version, with
// message 35432 unless `bQuiet` (always for 20 <= V < 30). Archive exceptions pass to the caller: a preview or
// data block longer than the bytes left ends in the end-of-file exception, the old preview already freed.
int SerializeDesignHeader(CArchive& ar, tagDocEditState* state, tagDesignFileHeader* header, double* pVersion,
                          bool bQuiet);

// The stamp a save writes: "[Ver:variant][y-m-d]:[h:min][version text][V][\n<title> V<first three of the
// version text>[N]]" in local time.
CString FormatDesignFileStamp(double version);

// Where the parts of a preview picture lie.
struct tagPreviewLayout {
  INT nWidth = 0;
  INT nHeight = 0;           // rows, whatever their order
  ULONGLONG nColors = 0;     // the used-colour count, or 2 to the bit count when it is 0
  bool bPalette = false;     // a logical palette is built from the colour table (at most 256 colours)
  DWORD nBitsOffset = 0;     // the pixel bits, counted from the information header
};

// False unless the preview is a "BM" picture whose 40-byte information header, colour table and pixel bits (BI_RGB,
// or bit fields at 16 or 32 bits) all lie inside nPreviewBytes.
bool MeasureHeaderPreview(const tagDesignFileHeader& header, tagPreviewLayout& layout);

// Draws the preview stretched into (x, y, cx, cy); false when there is none or it does not measure up.
bool DrawHeaderPreview(const tagDesignFileHeader* header, CDC* pDC, int x, int y, int cx, int cy);

}  // namespace kuv
