// Checks an enhanced metafile before anything is played or handed out: each record's size, and the counts and
// offsets inside the records that have them, must fit.
#include <string>

#include "platform/gfx/dib.h"
#include "platform/gfx/emf_records.h"
#include "platform/gfx/metafile.h"

namespace plat::emf {
namespace {

bool Fits(std::uint64_t end, std::size_t size) { return end <= size; }

// A block at `offset` of `bytes` inside the record (an absent block has 0 bytes).
bool BlockFits(const BYTE* r, std::size_t size, std::size_t offsetAt, std::size_t bytesAt) {
  const DWORD bytes = U32(r + bytesAt);
  return bytes == 0 || Fits(std::uint64_t(U32(r + offsetAt)) + bytes, size);
}

// A bitmap header at offBmi (cbBmi bytes) whose colour table and pixels (`rows` rows, -1: the header's height)
// lie within their blocks, as the blits read them. An absent header (cbBmi 0) fits.
bool BitmapFits(const BYTE* r, std::size_t size, std::size_t offBmiAt, std::size_t cbBmiAt, std::size_t offBitsAt,
                std::size_t cbBitsAt, std::int64_t rows = -1) {
  if (!BlockFits(r, size, offBmiAt, cbBmiAt) || !BlockFits(r, size, offBitsAt, cbBitsAt)) return false;
  const DWORD cbBmi = U32(r + cbBmiAt), cbBits = U32(r + cbBitsAt);
  if (cbBmi == 0) return true;
  if (cbBmi < 40) return false;
  const BYTE* h = r + U32(r + offBmiAt);
  const DWORD headerSize = U32(h);
  const std::int64_t width = I32(h + 4), height = I32(h + 8);
  const WORD bitCount = U16(h + 14);
  const DWORD compression = U32(h + 16), sizeImage = U32(h + 20), used = U32(h + 32);
  if (headerSize < 40 || headerSize > cbBmi || width <= 0 || height == 0) return false;
  const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height < 0 ? -height : height);
  if (pixels > kMaxDibPixels) return false;
  std::uint64_t colours = used ? used : (bitCount <= 8 ? (std::uint64_t(1) << bitCount) : 0);
  if (compression == 3 && headerSize == 40) colours += 3;  // BI_BITFIELDS masks
  if (headerSize + colours * 4 > cbBmi) return false;
  if (compression == 1 || compression == 2) return sizeImage > 0 && sizeImage <= cbBits;  // run lengths
  const std::uint64_t stride = ((std::uint64_t(width) * bitCount + 31) / 32) * 4;
  const std::uint64_t lines = rows >= 0 ? std::uint64_t(rows) : std::uint64_t(height < 0 ? -height : height);
  return stride * lines <= cbBits;
}

}  // namespace

std::size_t FixedSize(DWORD type) {
  switch (type) {
    case EMR_HEADER: return kMinHeaderSize;
    case EMR_EOF: case EMR_SETPIXELV: case EMR_SETPALETTEENTRIES: return 20;
    case EMR_SETWINDOWEXTEX: case EMR_SETWINDOWORGEX: case EMR_SETVIEWPORTEXTEX: case EMR_SETVIEWPORTORGEX:
    case EMR_SETBRUSHORGEX: case EMR_OFFSETCLIPRGN: case EMR_MOVETOEX: case EMR_LINETO: case EMR_RESIZEPALETTE:
    case EMR_CREATEPALETTE: case EMR_EXTSELECTCLIPRGN: return 16;
    case EMR_SETMAPPERFLAGS: case EMR_SETMAPMODE: case EMR_SETBKMODE: case EMR_SETPOLYFILLMODE: case EMR_SETROP2:
    case EMR_SETSTRETCHBLTMODE: case EMR_SETTEXTALIGN: case EMR_SETTEXTCOLOR: case EMR_SETBKCOLOR:
    case EMR_RESTOREDC: case EMR_SELECTOBJECT: case EMR_DELETEOBJECT: case EMR_SELECTPALETTE:
    case EMR_SETARCDIRECTION: case EMR_SETMITERLIMIT: case EMR_SELECTCLIPPATH: case EMR_GDICOMMENT: return 12;
    case EMR_SETMETARGN: case EMR_SAVEDC: case EMR_REALIZEPALETTE: case EMR_BEGINPATH: case EMR_ENDPATH:
    case EMR_CLOSEFIGURE: case EMR_FLATTENPATH: case EMR_WIDENPATH: case EMR_ABORTPATH: return 8;
    case EMR_EXCLUDECLIPRECT: case EMR_INTERSECTCLIPRECT: case EMR_SCALEVIEWPORTEXTEX: case EMR_SCALEWINDOWEXTEX:
    case EMR_CREATEBRUSHINDIRECT: case EMR_ELLIPSE: case EMR_RECTANGLE: case EMR_EXTFLOODFILL: case EMR_FILLPATH:
    case EMR_STROKEANDFILLPATH: case EMR_STROKEPATH: return 24;
    case EMR_CREATEPEN: case EMR_ANGLEARC: case EMR_INVERTRGN: case EMR_PAINTRGN: return 28;
    case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
    case EMR_POLYDRAW: case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16: case EMR_POLYDRAW16: return kPolyPoints;
    case EMR_SETWORLDTRANSFORM: case EMR_ROUNDRECT: case EMR_SETCOLORADJUSTMENT: case EMR_FILLRGN:
    case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16:
    case EMR_CREATEMONOBRUSH: case EMR_CREATEDIBPATTERNBRUSHPT: return 32;
    case EMR_MODIFYWORLDTRANSFORM: return 36;
    case EMR_ARC: case EMR_CHORD: case EMR_PIE: case EMR_ARCTO: case EMR_FRAMERGN: case EMR_POLYTEXTOUTA:
    case EMR_POLYTEXTOUTW: return 40;
    case EMR_EXTCREATEPEN: return kExtCreatePenSize;
    case EMR_SETDIBITSTODEVICE: case EMR_EXTTEXTOUTA: case EMR_EXTTEXTOUTW: return kTextRecordSize;
    case EMR_STRETCHDIBITS: return kStretchDibSize;
    case EMR_BITBLT: return kBitBltSize;
    case EMR_STRETCHBLT: return 108;
    case EMR_MASKBLT: return 128;
    case EMR_PLGBLT: return 140;
    case EMR_EXTCREATEFONTINDIRECTW: return 8 + 4 + kLogFontSize;
    default: return 0;
  }
}

// What is wrong with the variable part of a record whose size passed FixedSize; null when it is sound.
const char* CheckRecordBody(const BYTE* r, std::size_t size) {
  const DWORD type = U32(r);
  switch (type) {
    case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
    case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16: case EMR_POLYDRAW: case EMR_POLYDRAW16: {
      const bool small = type >= EMR_POLYBEZIER16;
      const std::uint64_t n = U32(r + kPolyCount);
      const std::uint64_t pointBytes = n * (small ? 4 : 8) + ((type == EMR_POLYDRAW || type == EMR_POLYDRAW16) ? n : 0);
      return Fits(kPolyPoints + pointBytes, size) ? nullptr : "its point count does not fit the record";
    }
    case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16: {
      const bool small = type >= EMR_POLYPOLYLINE16;
      const std::uint64_t figures = U32(r + kPolyPolyCount), total = U32(r + kPolyPolyTotal);
      if (!Fits(kPolyPolyCounts + figures * 4 + total * (small ? 4 : 8), size))
        return "its figure and point counts do not fit the record";
      std::uint64_t sum = 0;
      for (std::uint64_t i = 0; i < figures; ++i) sum += U32(r + kPolyPolyCounts + 4 * i);
      return sum <= total ? nullptr : "its figures hold more points than the record";
    }
    case EMR_EXTTEXTOUTA: case EMR_EXTTEXTOUTW: {
      const std::uint64_t chars = U32(r + 44);
      if (chars == 0) return nullptr;
      const std::uint64_t unit = type == EMR_EXTTEXTOUTW ? 2 : 1;
      if (!Fits(std::uint64_t(U32(r + 48)) + chars * unit, size)) return "its text does not fit the record";
      const DWORD offDx = U32(r + 72);
      const std::uint64_t dxBytes = chars * ((U32(r + 52) & 0x2000) ? 8 : 4);  // ETO_PDY: x and y advances
      return offDx == 0 || Fits(offDx + dxBytes, size) ? nullptr : "its advances do not fit the record";
    }
    case EMR_STRETCHDIBITS:
      return BitmapFits(r, size, 48, 52, 56, 60) ? nullptr : "its bitmap does not fit the record";
    case EMR_SETDIBITSTODEVICE:
      return BitmapFits(r, size, 48, 52, 56, 60, U32(r + 72)) ? nullptr : "its bitmap does not fit the record";
    case EMR_BITBLT: case EMR_STRETCHBLT:
      return BitmapFits(r, size, 84, 88, 92, 96) ? nullptr : "its bitmap does not fit the record";
    case EMR_CREATEDIBPATTERNBRUSHPT: case EMR_CREATEMONOBRUSH:
      return BitmapFits(r, size, 16, 20, 24, 28) ? nullptr : "its bitmap does not fit the record";
    case EMR_EXTCREATEPEN:
      if (!BlockFits(r, size, 12, 16) || !BlockFits(r, size, 20, 24)) return "its bitmap does not fit the record";
      return Fits(kExtCreatePenSize + std::uint64_t(U32(r + 48)) * 4, size) ? nullptr
                                                                            : "its style entries do not fit the record";
    case EMR_EXTSELECTCLIPRGN:
      return Fits(16 + std::uint64_t(U32(r + 8)), size) ? nullptr : "its region does not fit the record";
    case EMR_FILLRGN:
      return Fits(32 + std::uint64_t(U32(r + 24)), size) ? nullptr : "its region does not fit the record";
    case EMR_FRAMERGN:
      return Fits(40 + std::uint64_t(U32(r + 24)), size) ? nullptr : "its region does not fit the record";
    case EMR_INVERTRGN: case EMR_PAINTRGN:
      return Fits(28 + std::uint64_t(U32(r + 24)), size) ? nullptr : "its region does not fit the record";
    case EMR_GDICOMMENT:
      return Fits(12 + std::uint64_t(U32(r + 8)), size) ? nullptr : "its data does not fit the record";
    case EMR_CREATEPALETTE:
      return Fits(16 + std::uint64_t(U16(r + 14)) * 4, size) ? nullptr : "its entries do not fit the record";
    default:
      return nullptr;
  }
}

std::size_t CheckEnhMetafile(std::span<const BYTE> bytes) {
  auto refuse = [](const std::string& why) { throw MetafileError(CString::FromUtf8("Enhanced metafile: " + why)); };
  if (bytes.size() < kMinHeaderSize || U32(bytes.data()) != EMR_HEADER)
    refuse("the data does not start with a metafile header");
  const BYTE* h = bytes.data();
  const DWORD headerSize = U32(h + 4), total = U32(h + 48);
  if (U32(h + 40) != kSignature) refuse("the header lacks the EMF signature");
  if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > total)
    refuse("the header's size " + std::to_string(headerSize) + " is not sound");
  if (total > bytes.size())
    refuse("the header claims " + std::to_string(total) + " bytes but there are " + std::to_string(bytes.size()));
  const DWORD descChars = U32(h + 60);
  if (descChars > 0 && !Fits(std::uint64_t(U32(h + 64)) + 2ull * descChars, headerSize))
    refuse("the header's description does not fit it");

  std::size_t at = 0;
  for (std::size_t index = 0;; ++index) {
    auto where = [&] { return "record " + std::to_string(index) + " at byte " + std::to_string(at); };
    if (total - at < 8) refuse("the data ends without an end-of-file record");
    const BYTE* r = bytes.data() + at;
    const DWORD type = U32(r), size = U32(r + 4);
    if (size < 8) refuse(where() + ": size " + std::to_string(size) + " is below 8");
    if (size % 4 != 0) refuse(where() + ": size " + std::to_string(size) + " is not a multiple of 4");
    if (size > total - at) refuse(where() + ": size " + std::to_string(size) + " runs past the end");
    if (index == 0 && size != headerSize) refuse("the header record's size is not sound");
    if (index > 0 && type == EMR_HEADER) refuse(where() + ": a second header");
    if (size < FixedSize(type)) refuse(where() + ": size " + std::to_string(size) + " is too small for type " +
                                       std::to_string(type));
    if (const char* fault = CheckRecordBody(r, size)) refuse(where() + " (type " + std::to_string(type) + "): " + fault);
    at += size;
    if (type == EMR_EOF) return total;
  }
}

}  // namespace plat::emf
