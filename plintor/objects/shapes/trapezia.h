// The fan (kind 20): the flat pattern of a cap panel, the unrolled side of a truncated cone. It is placed, rounded,
// handled, flattened and hit like the rectangle it is built on; what it adds is the arch drawn at rounding 0: a top
// arc over a chord A-B of the top edge and a bottom arc over the bottom edge, both about the cone's apex. The cap
// values (top radius r1, bottom radius r2, height h) are derived from the first rectangle drawn and from then on
// place the top chord.
#pragma once

#include "plintor/objects/shapes/rect_shape.h"

class CArchive;

namespace plintor {

// The derived arch values; only the valid flag is stored.
struct tagTRAPEZIA_ARC {
  POINT m_pt[4] = {};  // A, B, H6, H5
  tagDPOINT m_topMid{0.0, 0.0};
  tagDPOINT m_bottomMid{0.0, 0.0};
  tagDPOINT m_apex{0.0, 0.0};
  double m_dChordDistance = 0.0;
  double m_dTopChord = 0.0;
  double m_dBottomChord = 0.0;
  double m_dSlant = 0.0;
  double m_dSideAngle = 0.0;
  int m_bValid = 0;  // set: the top chord is placed from the cap values
};

class CTrapezia : public CRectShape {
  PLAT_DECLARE_SERIAL(CTrapezia)

 public:
  CTrapezia();
  // The template's attributes, link-line byte and rounding, no geometry.
  explicit CTrapezia(const CTrapezia* pTemplate);
  CTrapezia(int left, int top, int right, int bottom);
  CTrapezia(int left, int top, int right, int bottom, const tagOBJ_ATTR& attr);

  // Version 0; another version stops the load. The arch is recomputed after loading.
  void Serialize(CArchive& ar) override;

  // As the rectangle's, then the arch and its record.
  void SetFromPoints(int x0, int y0, int x1, int y1, int square);
  // Corners and handles, then the arch (kept when rounded corners meet a side shorter than one unit).
  void RecalcHandles() override;
  // The handles and arch, then the arch record, which from then on lets the cap values place the top chord; 1.
  int Update();
  void RecalcArch();
  void RecalcArchRecord();

  // A and B in window coordinates for the drawing under way.
  void ArchPointsToScreen(const tagDRAW_CONTEXT& ctx);

  // ---- shape operations that differ from the rectangle's ----
  void Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) override;
  void Move(int dx, int dy) override;
  // At rounding 0 the fan with its two arcs, else the rounded outline.
  void DrawPath(tagDRAW_CONTEXT& ctx) override;
  // Every stored field, the arch-valid flag included, so a copy keeps its cap.
  void CopyFrom(const CObject* source) override;
  CTrapezia* Clone() const;
  // Counted as a rectangle and as a fan.
  void AddStatistics(tagDESIGN_STATS* stats) const;

  // ---- cap formulas (also on millimetre values) ----
  // The angle opposite side q in the triangle of sides p, q, r; 0.00005 when p or r is below 0.0001.
  static double AngleFromSides(double p, double q, double r);
  // The top and bottom chords of the unrolled cone; 0 (nothing computed) when r2 - r1 or r1 is below 0.0001.
  static int CapChords(double r1, double r2, double h, double& c1, double& c2);
  // The distance between the two chords; the same guard.
  static int CapChordDistance(double r1, double r2, double h, double& distance);
  // The point on the ray from X through Y at distance |XY| + x from X; 0 when X and Y are nearer than 0.0001.
  static int ExtendSegment(tagDPOINT from, tagDPOINT through, double x, tagDPOINT& out);
  // P turned about O by phi when that takes it farther from (closer 0) or nearer to (closer 1) ref; else by
  // 2 pi - phi.
  static tagDPOINT RotateAbout(tagDPOINT o, tagDPOINT p, double phi, tagDPOINT ref, int closer);
  // The rectangles of the top and bottom circles for Arc, from window points; 0 when the fan has no apex.
  static int GetArcRects(POINT a, POINT b, POINT h6, POINT h5, RECT& top, RECT& bottom);

  POINT m_ptArch[2] = {};        // A and B, the ends of the top arc
  POINT m_ptArchScreen[2] = {};  // scratch of the drawing
  tagTRAPEZIA_ARC m_arc;
  double m_dCapHeight = 0.0;    // h
  double m_dTopRadius = 0.0;    // r1
  double m_dBottomRadius = 0.0;  // r2

 protected:
  int IsDrawingSuppressed() const override;
};

}  // namespace plintor
