#include "kuv/model/design_header.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/design_file_info.h"
#include "kuv/model/design_images.h"
#include "kuv/model/drawing/scratch_image.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/resources/lang.h"
#include "kuv/resources/program_version.h"
#include "platform/base/timex.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/io/archive_text.h"
#include "platform/ui/message_box.h"

namespace kuv {

using namespace archive_io;

namespace {

constexpr double kMarkerFrom = 8.58;
constexpr double kRefusedFrom = 20.0;  // versions from here to kRefusedUpTo are refused even by quiet reads
constexpr double kRefusedUpTo = 30.0;
constexpr double kDefaultsFrom = 2.843;
constexpr double kFileInfoFrom = 8.68;
constexpr double kStampFrom = 2.95;
constexpr int kInfoCodePage = 936;
constexpr UINT kVersionRefusedText = 35432;
constexpr INT kEmbroideryTitle = 6342;
constexpr INT kQuiltingTitle = 6343;
const char16_t kMarker[] = u"EMFFile100";

void ShowVersionRefused() {
  CString text = GetLangText(INT(kVersionRefusedText));
  if (text.IsEmpty()) text = u"文件版本读取失败!";
  AfxMessageBox(text, MB_OK);
}

// ---- file information ----

void WriteFileInfo(CArchive& ar, const tagDesignFileInfo& info) {
  ar << 1.0f << info.nValue0 << info.nValue1 << info.nValue2;
  for (const CString* text : {&info.strName, &info.strDesigner, &info.strText3, &info.strNumber, &info.strPrice,
                              &info.strText6, &info.strText7}) {
    plat::WriteNarrowText(ar, *text, kInfoCodePage);
  }
  const INT dataBytes = info.pData ? std::max(info.nDataBytes, 0) : 0;
  ar << info.nValue3 << dataBytes;
  if (dataBytes > 0) ar.Write(info.pData.get(), UINT(dataBytes));
}

void ReadFileInfo(CArchive& ar, tagDesignFileInfo& info) {
  float one = 0;
  ar >> one >> info.nValue0 >> info.nValue1 >> info.nValue2;
  for (CString* text : {&info.strName, &info.strDesigner, &info.strText3, &info.strNumber, &info.strPrice,
                        &info.strText6, &info.strText7}) {
    plat::ReadText(ar, *text, kInfoCodePage);
  }
  INT dataBytes = 0;
  ar >> info.nValue3 >> dataBytes;
  if (dataBytes == 0) return;
  // A length the file cannot hold (or below zero) is a damaged file, not an allocation.
  CheckStoredCount(ar, dataBytes, 1);
  auto data = std::make_unique<BYTE[]>(std::size_t(dataBytes));
  ar.EnsureRead(data.get(), UINT(dataBytes));
  info.pData = std::move(data);
  info.nDataBytes = dataBytes;
}

// ---- the block ----

void WriteHeader(CArchive& ar, tagDocEditState* state, tagDesignFileHeader& header, double* pVersion) {
  header.pPreview.reset();
  header.nPreviewBytes = 0;
  header.dWidth = 210.0;
  header.dHeight = 165.0;
  if (state != nullptr && state->m_pCanvas != nullptr) RenderDesignPreview(*state, *state->m_pCanvas, header);

  double version = g_dDesignFileVersion;
  if (pVersion != nullptr) *pVersion = version;
  ar << version;
  if (Within(version, kMarkerFrom)) ar << CString(kMarker);
  const INT previewBytes = header.pPreview ? std::max(header.nPreviewBytes, 0) : 0;
  ar << header.nColorChanges << header.nStitches << header.dHeight << header.dWidth << previewBytes;
  if (previewBytes > 0) ar.Write(header.pPreview.get(), UINT(previewBytes));

  if (From(version, kDefaultsFrom)) {
    tagStitchParmDefaultTable* defaults = state != nullptr ? state->m_pDocDefaults.get() : nullptr;
    ar << BYTE(defaults != nullptr ? 1 : 0);
    // The table is written in the form its reader takes at this version, so a save in an older version reads back.
    if (defaults != nullptr) SerializeSequinFormTable(&defaults->m_SequinForms, ar, version);
  }
  if (Within(version, kFileInfoFrom)) {
    const tagDesignFileInfo* info = state != nullptr ? state->m_pFileInfo : nullptr;
    ar << BYTE(info != nullptr ? 1 : 0);
    if (info != nullptr) WriteFileInfo(ar, *info);
  }
  if (From(version, kStampFrom)) ar << FormatDesignFileStamp(version);
}

int ReadHeader(CArchive& ar, tagDocEditState* state, tagDesignFileHeader& header, double* pVersion, bool bQuiet) {
  double version = 0;
  ar >> version;
  if (pVersion != nullptr) *pVersion = version;
  // A version that is no number, or below zero, is no file of this program.
  if (!std::isfinite(version) || version < 0) {
    if (!bQuiet) ShowVersionRefused();
    return 0;
  }
  if (Within(version, kMarkerFrom)) {
    CString marker;
    ar >> marker;
  }
  if (version >= kRefusedFrom && version < kRefusedUpTo) {
    ShowVersionRefused();
    return 0;
  }
  if (version > kCurrentDesignFileVersion) {
    if (!bQuiet) ShowVersionRefused();
    return 0;
  }

  INT previewBytes = 0;
  ar >> header.nColorChanges >> header.nStitches >> header.dHeight >> header.dWidth >> previewBytes;
  // The old picture goes first, so a failing read leaves none behind.
  header.pPreview.reset();
  header.nPreviewBytes = std::min(previewBytes, 0);
  if (previewBytes >= 1) {
    CheckStoredCount(ar, previewBytes, 1);
    auto preview = std::make_unique<BYTE[]>(std::size_t(previewBytes));
    ar.EnsureRead(preview.get(), UINT(previewBytes));
    header.pPreview = std::move(preview);
    header.nPreviewBytes = previewBytes;
  }

  if (From(version, kDefaultsFrom)) {
    BYTE flag = 0;
    ar >> flag;
    if (flag == 1) {
      // Without a state (a header read for its picture alone) the table is read past.
      tagSequinFormTable scratch;
      tagSequinFormTable* table = &scratch;
      if (state != nullptr) {
        if (!state->m_pDocDefaults) state->m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
        table = &state->m_pDocDefaults->m_SequinForms;
      }
      SerializeSequinFormTable(table, ar, version);
    }
  }
  if (Within(version, kFileInfoFrom)) {
    BYTE flag = 0;
    ar >> flag;
    tagDesignFileInfo scratch;
    tagDesignFileInfo* info = &scratch;
    if (state != nullptr) {
      delete state->m_pFileInfo;
      state->m_pFileInfo = nullptr;
      if (flag == 1) info = state->m_pFileInfo = new tagDesignFileInfo;
    }
    if (flag == 1) ReadFileInfo(ar, *info);
  }
  if (From(version, kStampFrom)) {
    CString stamp;
    ar >> stamp;
  }
  return 1;
}

// The colour count of a picture: its used-colour field, or 2 to its bit count when that is 0.
ULONGLONG ColorCount(const BITMAPINFOHEADER& info) {
  return info.biClrUsed != 0 ? ULONGLONG(info.biClrUsed) : ULONGLONG(1) << info.biBitCount;
}

}  // namespace

int SerializeDesignHeader(CArchive& ar, tagDocEditState* state, tagDesignFileHeader* header, double* pVersion,
                          bool bQuiet) {
  if (header == nullptr) throw CInvalidArgException();
  if (ar.IsStoring()) {
    WriteHeader(ar, state, *header, pVersion);
    return 1;
  }
  return ReadHeader(ar, state, *header, pVersion, bQuiet);
}

CString FormatDesignFileStamp(double version) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const CString versionText = ApplicationVersionText();
  CString title = GetLangText(g_RunningMode == 1 ? kQuiltingTitle : kEmbroideryTitle);
  title += u" V";
  title += versionText.Left(3);
  title += u"[N]";
  CString stamp;
  stamp.Format(u"[Ver:%d][%d-%d-%d]:[%d:%d][%s][%g][\n%s]", INT(ApplicationVariantNumber()), INT(now.wYear),
               INT(now.wMonth), INT(now.wDay), INT(now.wHour), INT(now.wMinute), versionText, version, title);
  return stamp;
}

bool MeasureHeaderPreview(const tagDesignFileHeader& header, tagPreviewLayout& layout) {
  const BYTE* bytes = header.pPreview.get();
  if (bytes == nullptr || header.nPreviewBytes < kBitmapFileHeaderSize + kBitmapInfoHeaderSize) return false;
  if (bytes[0] != 'B' || bytes[1] != 'M') return false;
  const ULONGLONG infoBytes = ULONGLONG(header.nPreviewBytes) - kBitmapFileHeaderSize;
  const BITMAPINFOHEADER info =
      plat::ReadInfoHeader(std::span<const BYTE>(bytes + kBitmapFileHeaderSize, kBitmapInfoHeaderSize));
  // The bits are looked for right behind a 40-byte header: any other header size would misplace them.
  if (info.biSize != DWORD(kBitmapInfoHeaderSize)) return false;
  const WORD bits = info.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  const bool bitFields = info.biCompression == BI_BITFIELDS;
  if (info.biCompression != BI_RGB && !(bitFields && (bits == 16 || bits == 32))) return false;
  if (info.biWidth <= 0 || info.biHeight == 0 || info.biHeight == LONG(0x80000000)) return false;
  const ULONGLONG width = ULONGLONG(info.biWidth);
  const ULONGLONG height = ULONGLONG(std::abs(info.biHeight));
  if (width * height > plat::kMaxDibPixels) return false;

  const ULONGLONG colors = ColorCount(info);
  const ULONGLONG tableBytes = bits <= 8 ? colors * 4 : ULONGLONG(info.biClrUsed) * 4 + (bitFields ? 12 : 0);
  const ULONGLONG rowBytes = (width * bits + 31) / 32 * 4;
  const ULONGLONG offset = kBitmapInfoHeaderSize + tableBytes;
  if (offset > infoBytes || rowBytes * height > infoBytes - offset) return false;

  layout.nWidth = INT(width);
  layout.nHeight = INT(height);
  layout.nColors = colors;
  layout.bPalette = colors <= 256;
  layout.nBitsOffset = DWORD(offset);
  return true;
}

bool DrawHeaderPreview(const tagDesignFileHeader* header, CDC* pDC, int x, int y, int cx, int cy) {
  tagPreviewLayout layout;
  if (header == nullptr || pDC == nullptr || !MeasureHeaderPreview(*header, layout)) return false;
  // The information header, colour table and bits, copied to a block aligned for the header's fields.
  const std::size_t infoBytes = std::size_t(header->nPreviewBytes) - kBitmapFileHeaderSize;
  std::vector<DWORD> block((infoBytes + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::memcpy(block.data(), header->pPreview.get() + kBitmapFileHeaderSize, infoBytes);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(block.data());
  const BYTE* bits = reinterpret_cast<const BYTE*>(block.data()) + layout.nBitsOffset;

  // A palette only matters on a palette device.
  CPalette palette;
  CPalette* oldPalette = nullptr;
  const bool paletteDevice = (pDC->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
  if (layout.bPalette && paletteDevice) {
    const auto count = WORD(layout.nColors);
    std::vector<BYTE> logBytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * count);
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(logBytes.data());
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = count;
    for (WORD i = 0; i < count; ++i) {
      const RGBQUAD& c = info->bmiColors[i];
      logPalette->palPalEntry[i] = PALETTEENTRY{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    }
    if (palette.CreatePalette(logPalette)) {
      oldPalette = pDC->SelectPalette(&palette, FALSE);
      pDC->RealizePalette();
    }
  }

  bool drawn = false;
  {
    tagScratchImage surface;
    PrepareImageScratch(pDC, surface, layout.nWidth, layout.nHeight, RGB(255, 255, 255));
    if (surface.Width == layout.nWidth && surface.Height == layout.nHeight) {
      surface.Dc.SetDIBitsToDevice(0, 0, DWORD(layout.nWidth), DWORD(layout.nHeight), 0, 0, 0,
                                   UINT(layout.nHeight), bits, info, DIB_RGB_COLORS);
      pDC->StretchBlt(x, y, cx, cy, &surface.Dc, 0, 0, layout.nWidth, layout.nHeight, SRCCOPY);
      drawn = true;
    }
  }
  if (oldPalette != nullptr) pDC->SelectPalette(oldPalette, FALSE);
  return drawn;
}

}  // namespace kuv
