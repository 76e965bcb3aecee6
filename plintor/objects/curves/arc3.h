// The arc object (kind 14): a curve whose points form a chain of circular arcs P0 M1 P1 M2 P2 ..., each running
// from an end point through a middle point to the next end point; two end points in a row are a straight piece.
// An arc type chosen on the input template turns the finished arc once into an S-line, a wave line or a single
// arch, then falls back to the plain arc.
#pragma once

#include "plintor/objects/curves/curve.h"

namespace plintor {

class CGroup;

// The parameters of one arc type: sampling step (mm), bump height per piece length, side of the bumps.
struct tagARC_LINE_PARA {
  double dLength = 0.0;
  double dRatio = 0.0;
  int nForward = 1;
};

enum ArcType : int { ARC_PLAIN = 0, ARC_S_LINE = 1, ARC_WAVE = 2, ARC_ARCH = 3 };

class CArc3 : public CCurve {
  PLAT_DECLARE_SERIAL(CArc3)

 public:
  CArc3();
  // Defaults, then the template's type and parameters (no points).
  explicit CArc3(const CArc3& style);

  // ---- curve slots the arc overrides ----
  ~CArc3() override;
  void Serialize(CArchive& ar) override;
  void CopyFrom(const CCurve* src) override;
  int FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end) override;
  void DrawPath(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) override;
  void DrawOutline(tagDRAW_CONTEXT* dc, int direct) override;
  // The type follows the position: even counts above 1 make the pending middle point.
  void AddPoint(int x, int y, BYTE type, BYTE flags) override;
  // Only x and y change.
  void ReplaceLastPoint(int x, int y, BYTE type, BYTE flags) override;
  int IsLastNodeLine() override;
  int InsertTangentArcPoint(tagDRAW_CONTEXT* dc, int mode) override;
  int UpdateTangentArcPoint(tagDRAW_CONTEXT* dc, int mode) override;

  // ---- per-kind operations ----
  CArc3* Clone() const;
  // The curve's attribute copy, then the type and the current type's parameters; nonzero when anything changed.
  int CopyAttributesFrom(const CArc3* src, int apply = 1);
  void Transform(const tagMATRIX3& matrix, int refX, int refY, int setRef);
  void AddStatistics(tagDESIGN_STATS* stats) const;
  // The arc cut at fraction x (0 < x < 1) or into trunc(x) equal pieces (x >= 2), as a new group the caller owns;
  // null for anything else or when the arc cannot be cut there. The arc itself is left as it is.
  CGroup* Divide(double x);
  // Bounds from the arcs' own extents, centre, and with withRef the reference point.
  void RecalcBounds(int withRef);

  // ---- input and drawing ----
  // Completes the point list after input (an odd count), applies the arc type once and resets it.
  void FinishArc();
  // Points about `step` mm apart along the arc, both ends included; empty when the arc cannot be sampled.
  void SampleArc(CCurvePointList& out, double step);
  void DrawOutlineRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last);
  // Draws the segment around the last point (with marks its node mark); 0 when that piece is straight.
  int DrawLastSegment(tagDRAW_CONTEXT* dc, int marks);
  void DropLastPoint();
  // -1 none, 0 straight piece, else the middle points' type; `end` the end point that closes the piece.
  int NextSegmentType(POSITION pos, POSITION& end) const;

  double GetTypeLength() const;
  double GetTypeRatio() const;
  int GetTypeForward() const;

  int m_nArcType = ARC_PLAIN;
  tagARC_LINE_PARA m_SLinePara;
  tagARC_LINE_PARA m_WavePara;
  tagARC_LINE_PARA m_ArchPara;

 private:
  void InitArcDefaults();
  const tagARC_LINE_PARA* TypePara() const;
  void ApplySLine();
  void ApplyWave();
  void ApplyArch();
};

}  // namespace plintor
