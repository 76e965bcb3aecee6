// Enhanced metafile records as the published EMF format lays them out: every record starts with its 32-bit type
// and its 32-bit size in bytes (a multiple of 4, at least 8); all numbers are little-endian. The offsets below
// count from the start of the record.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/base/types.h"

namespace plat::emf {

enum : DWORD {
  EMR_HEADER = 1, EMR_POLYBEZIER = 2, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYBEZIERTO = 5,
  EMR_POLYLINETO = 6, EMR_POLYPOLYLINE = 7, EMR_POLYPOLYGON = 8, EMR_SETWINDOWEXTEX = 9, EMR_SETWINDOWORGEX = 10,
  EMR_SETVIEWPORTEXTEX = 11, EMR_SETVIEWPORTORGEX = 12, EMR_SETBRUSHORGEX = 13, EMR_EOF = 14, EMR_SETPIXELV = 15,
  EMR_SETMAPPERFLAGS = 16, EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19, EMR_SETROP2 = 20,
  EMR_SETSTRETCHBLTMODE = 21, EMR_SETTEXTALIGN = 22, EMR_SETCOLORADJUSTMENT = 23, EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25, EMR_OFFSETCLIPRGN = 26, EMR_MOVETOEX = 27, EMR_SETMETARGN = 28, EMR_EXCLUDECLIPRECT = 29,
  EMR_INTERSECTCLIPRECT = 30, EMR_SCALEVIEWPORTEXTEX = 31, EMR_SCALEWINDOWEXTEX = 32, EMR_SAVEDC = 33,
  EMR_RESTOREDC = 34, EMR_SETWORLDTRANSFORM = 35, EMR_MODIFYWORLDTRANSFORM = 36, EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ANGLEARC = 41, EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43, EMR_ROUNDRECT = 44, EMR_ARC = 45, EMR_CHORD = 46, EMR_PIE = 47, EMR_SELECTPALETTE = 48,
  EMR_CREATEPALETTE = 49, EMR_SETPALETTEENTRIES = 50, EMR_RESIZEPALETTE = 51, EMR_REALIZEPALETTE = 52,
  EMR_EXTFLOODFILL = 53, EMR_LINETO = 54, EMR_ARCTO = 55, EMR_POLYDRAW = 56, EMR_SETARCDIRECTION = 57,
  EMR_SETMITERLIMIT = 58, EMR_BEGINPATH = 59, EMR_ENDPATH = 60, EMR_CLOSEFIGURE = 61, EMR_FILLPATH = 62,
  EMR_STROKEANDFILLPATH = 63, EMR_STROKEPATH = 64, EMR_FLATTENPATH = 65, EMR_WIDENPATH = 66,
  EMR_SELECTCLIPPATH = 67, EMR_ABORTPATH = 68, EMR_GDICOMMENT = 70, EMR_FILLRGN = 71, EMR_FRAMERGN = 72,
  EMR_INVERTRGN = 73, EMR_PAINTRGN = 74, EMR_EXTSELECTCLIPRGN = 75, EMR_BITBLT = 76, EMR_STRETCHBLT = 77,
  EMR_MASKBLT = 78, EMR_PLGBLT = 79, EMR_SETDIBITSTODEVICE = 80, EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTA = 83, EMR_EXTTEXTOUTW = 84, EMR_POLYBEZIER16 = 85,
  EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87, EMR_POLYBEZIERTO16 = 88, EMR_POLYLINETO16 = 89,
  EMR_POLYPOLYLINE16 = 90, EMR_POLYPOLYGON16 = 91, EMR_POLYDRAW16 = 92, EMR_CREATEMONOBRUSH = 93,
  EMR_CREATEDIBPATTERNBRUSHPT = 94, EMR_EXTCREATEPEN = 95, EMR_POLYTEXTOUTA = 96, EMR_POLYTEXTOUTW = 97,
};

constexpr DWORD kSignature = 0x464D4520;  // " EMF"
constexpr DWORD kVersion = 0x00010000;
constexpr DWORD kStockObject = 0x80000000;  // SELECTOBJECT of a stock object: this bit | the stock index
constexpr std::size_t kMinHeaderSize = 88;  // up to szlMillimeters
constexpr std::size_t kHeaderSize = 108;    // with the pixel format fields and szlMicrometers

// Layout of the records with a fixed part (offsets in bytes).
constexpr std::size_t kPolyCount = 24, kPolyPoints = 28;                      // EMR_POLY*: bounds, count, points
constexpr std::size_t kPolyPolyCount = 24, kPolyPolyTotal = 28, kPolyPolyCounts = 32;
constexpr std::size_t kTextRecordSize = 76;  // EMR_EXTTEXTOUTW up to offDx
constexpr std::size_t kStretchDibSize = 80;  // EMR_STRETCHDIBITS fixed part
constexpr std::size_t kBitBltSize = 100;     // EMR_BITBLT fixed part
constexpr std::size_t kExtCreatePenSize = 52;
constexpr std::size_t kLogFontSize = 92;

// World transform: x' = x * eM11 + y * eM21 + eDx, y' = x * eM12 + y * eM22 + eDy.
struct XFORM {
  float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};
enum : DWORD { GM_COMPATIBLE = 1, GM_ADVANCED = 2 };
enum : DWORD { MWT_IDENTITY = 1, MWT_LEFTMULTIPLY = 2, MWT_RIGHTMULTIPLY = 3, MWT_SET = 4 };

// Reading fields of a record whose size was checked.
inline DWORD U32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
inline LONG I32(const BYTE* p) { return LONG(U32(p)); }
inline SHORT I16(const BYTE* p) { return SHORT(WORD(p[0] | p[1] << 8)); }
inline WORD U16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }
inline float F32(const BYTE* p) { return std::bit_cast<float>(U32(p)); }

// The smallest size of a record of `type` before its variable part (8 for records without fields, 0 for types
// this layer does not know).
std::size_t FixedSize(DWORD type);
// What is wrong with the counts and offsets of a record of `size` bytes that is at least FixedSize of its type;
// null when they fit.
const char* CheckRecordBody(const BYTE* record, std::size_t size);
// Checks a whole enhanced metafile: the header, then every record up to EMR_EOF. Answers the picture's length (the
// header's nBytes); throws plat::MetafileError saying what is wrong.
std::size_t CheckEnhMetafile(std::span<const BYTE> bytes);

}  // namespace plat::emf
