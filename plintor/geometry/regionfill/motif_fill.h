// The motif fill: the region is split into units and walked like a plain fill, and every row of the walk is then
// covered by copies of a small stitch design (the motif) placed on a grid along the row. A motif either turns with
// the fill direction or keeps its own orientation; in the second case the rows hold anchors and references to
// motif points, resolved once the points are turned back.
#pragma once

#include <cstdint>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

// The motif and its grid along the rows, as the motif fill object stores them.
struct tagMOTIF_GRID {
  int32_t nWidth;
  int32_t nHeight;    // not read
  int32_t nRowPitch;  // not read: the builder sets the fill density to twice it
  int32_t nRowShift;  // x shift of the grid per row number
  int32_t nSpacing;   // period of the grid along a row
  int32_t nSpare;
  int32_t nOriginX;  // grid x of row number 0
  int32_t nOriginY;  // not read
  POINT* pPoints;    // relative to the motif's own origin, in engine units
  int32_t nCount;
};

// Kinds of the motif fill's output records (the first flag byte).
constexpr BYTE MOTIF_KIND_ANCHOR = 0;          // a motif placed left to right: its first point
constexpr BYTE MOTIF_KIND_ANCHOR_REVERSE = 1;  // placed right to left: its last point
constexpr BYTE MOTIF_KIND_REFERENCE = 2;       // x: index of a motif point of the last anchor's motif
constexpr BYTE MOTIF_KIND_PASSED = 255;        // a travel point or row end of the walk

class MotifFill : public CEED {
 public:
  MotifFill() = default;
  ~MotifFill() override;

  int Generate(tagCEED_POINT* input, tagCEED_POINT* work, int inputCount, double density) override;
  CEED* ScalePoints(double factor) override;
  void UnitRegionForePoint(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                           tagCEED_ENDS ends) override;
  void AddPoint(int x, int y) override;
  int FillRegion(tagCEED_POINT* points, int count) override;

  // Anchors and references turned into stitch points: every motif keeps its orientation and lands where its
  // anchor lands after the turn by the angle. Anchors outside the region are dropped; the number kept.
  int ResolveMotifPoints(tagCEED_POINT* points, int count, double angle);

  // ---- Placement along the rows ----

  // The motif points turned by the angle and moved so that their smallest x and y are 0, as (x, y) pairs.
  static void RotateMotif(const tagMOTIF_GRID& motif, double angle, double* out);
  // The motifs of the row from x1 to x2 at y appended to the output; their record count.
  int PlaceRowMotifs(int x1, int x2, int y);
  // One motif copy at grid position gx: every point (PlaceMotif) or those inside the region (clipped).
  int PlaceMotifClipped(int gx, int y, const tagMOTIF_GRID& motif, const double* rotated, bool inFillFrame,
                        bool reverse);
  int PlaceMotif(int gx, int y, const tagMOTIF_GRID& motif, const double* rotated, bool inFillFrame, bool reverse);

  // The first part holding the point, -1 for none.
  int FindPartAt(int x, int y) const;
  int FindPartAtReal(double x, double y) const;
  bool PartContains(int x, int y, const tagCEED_PART& part) const;
  bool PartContainsReal(double x, double y, const tagCEED_PART& part) const;
  // Inside the band of the unit, its end rows included.
  bool UnitContains(int x, int y, const tagCEED_UNIT& u) const;
  bool UnitContainsReal(double x, double y, const tagCEED_UNIT& u) const;
  // Between the edges L0-L1 and R0-R1 (L0, R0 on the lower row), ends included.
  static bool BetweenEdges(int x, int y, POINT l0, POINT r0, POINT l1, POINT r1);
  static bool BetweenEdgesReal(double x, double y, POINT l0, POINT r0, POINT l1, POINT r1);

  int m_bPoolArrays = 0;
  tagMOTIF_GRID m_motif{};
  BYTE m_spare[48] = {};
  int m_bClipMotifs = 0;
  int m_nSpare = 0;
  int m_bMotifInFillFrame = 1;
  double* m_pMotifRot = nullptr;

 private:
  // One record at the bottom of the block, behind the output.
  void AppendMotifRecord(int x, int y, BYTE kind, BYTE flag);
  int PlaceCopy(int gx, int y, bool clip, bool reverse);
  // The row number of the walk's row at y.
  int MotifRowNumber(int y) const;
};

}  // namespace plintor
