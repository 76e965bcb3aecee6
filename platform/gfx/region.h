// Regions as y-x banded rectangle lists, built in memory with no display (global regions at static
// initialisation are fine).
//
// A region is a set of pixels. It is kept canonical: bands of rows [top, bottom) from top to bottom, each with
// sorted x runs [left, right) that neither overlap nor touch; vertically adjacent bands with identical runs are
// one band. So two regions with the same pixels have the same rectangles, and EqualRgn is a plain comparison.
#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

// Polygon fill modes.
constexpr int ALTERNATE = 1;  // even-odd
constexpr int WINDING = 2;    // non-zero

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// Region types, as the region calls return them.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

constexpr DWORD RDH_RECTANGLES = 1;

// The header GetRegionData writes; the rectangles follow it directly, in band order.
struct RGNDATAHEADER {
  DWORD dwSize;    // 32, the header's own size
  DWORD iType;     // RDH_RECTANGLES
  DWORD nCount;    // number of rectangles
  DWORD nRgnSize;  // bytes of rectangles (nCount * 16)
  RECT rcBound;
};
static_assert(sizeof(RGNDATAHEADER) == 32);

struct RGNDATA {
  RGNDATAHEADER rdh;
  char Buffer[1];  // the RECTs start here
};

class CRgn {
 public:
  CRgn() = default;

  // ---- Creation. Each replaces whatever the region held; on refused arguments it answers FALSE and keeps it. ----

  // Rectangles exclude their right and bottom edges; swapped corners are put in order.
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(const RECT* rect);
  // The pixels whose centres lie inside (or on) the ellipse inscribed in the rectangle. The system's own
  // rasteriser differed by a pixel here and there along the outline; callers do not depend on those pixels.
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(const RECT* rect);
  // Pixel (x, y) belongs when its centre (x + 0.5, y + 0.5) is inside the polygon under `mode` (ALTERNATE or
  // WINDING); a centre on an edge belongs when the edge is a left edge of the filled area. The outline is closed
  // implicitly. Fewer than three points give an empty region. FALSE for a negative count, missing points or an
  // unknown mode.
  BOOL CreatePolygonRgn(const POINT* points, int count, int mode);
  // Several polygons filled together as one outline (so with ALTERNATE an inner polygon cuts a hole).
  // `counts` gives the number of points of each polygon, which follow each other in `points`.
  BOOL CreatePolyPolygonRgn(const POINT* points, const int* counts, int polygons, int mode);
  // As CreatePolyPolygonRgn, for callers that want a value; refused arguments throw CInvalidArgException.
  static CRgn FromPolygons(const POINT* points, const int* counts, int polygons, int mode);

  // ---- Operations on a created region (others answer ERROR / FALSE and change nothing) ----

  // This region := src1 <mode> src2 (src2 unused for RGN_COPY). Either source may be this region itself.
  // Answers the resulting type, or ERROR when a region involved is not created or the mode is unknown.
  int CombineRgn(const CRgn* src1, const CRgn* src2, int mode);
  int CopyRgn(const CRgn* src) { return CombineRgn(src, nullptr, RGN_COPY); }
  // Moves the region; ERROR (and no move) when a coordinate would leave the 32-bit range.
  int OffsetRgn(int dx, int dy);
  int OffsetRgn(POINT offset) { return OffsetRgn(offset.x, offset.y); }
  // Makes this a rectangle region (created or not before).
  void SetRectRgn(int x1, int y1, int x2, int y2);
  void SetRectRgn(const RECT* rect);
  // Empties the region and marks it as not created; FALSE when it was not.
  BOOL DeleteObject();

  // ---- Queries ----

  // Non-null once created, null before and after DeleteObject.
  void* GetSafeHandle() const { return m_created ? const_cast<CRgn*>(this) : nullptr; }
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
  // TRUE when any pixel of the rectangle (corners put in order) is in the region.
  BOOL RectInRegion(const RECT* rect) const;
  // The bounding box (all zero for an empty region) and the region type.
  int GetRgnBox(RECT* box) const;
  // Same pixels; FALSE also when either region is not created.
  BOOL EqualRgn(const CRgn* other) const;
  // With data null: the bytes needed (header and rectangles). Otherwise fills `data` and answers dataSize when it
  // is large enough, 0 when it is not. 0 for a region not created.
  int GetRegionData(RGNDATA* data, int dataSize) const;
  // The band rectangles in order: bands top to bottom, rectangles of a band left to right.
  std::vector<RECT> GetRects() const;

 private:
  struct Span {
    LONG left, right;
    bool operator==(const Span&) const = default;
  };
  struct Band {
    LONG top, bottom;
    UINT firstSpan, spanCount;
    bool operator==(const Band&) const = default;
  };
  class Builder;
  class PolygonScanner;

  int Type() const;
  const Span* SpansOf(const Band& band) const { return m_spans.data() + band.firstSpan; }
  // The band holding row y, or null.
  const Band* FindBand(LONG y) const;

  bool m_created = false;
  std::vector<Band> m_bands;
  std::vector<Span> m_spans;
  RECT m_bound{};  // kept with the bands: all zero when empty
};
