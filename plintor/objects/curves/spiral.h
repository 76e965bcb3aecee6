// The spiral (kind 9): a Bezier curve of quarter-ellipse arcs inside the rectangle of two corner points, rebuilt
// from its turns, type and growth whenever the rectangle changes. It is the working object of the spiral tool,
// which turns the finished spiral into a plain Bezier curve, and the spiral template among the object parameters.
#pragma once

#include "plintor/base/geom.h"
#include "plintor/objects/curves/tbezier.h"

namespace plintor {

// The ranges a spiral is generated with, whatever its members hold.
constexpr int SPIRAL_MIN_TURNS = 1;
constexpr int SPIRAL_MAX_TURNS = 100;
constexpr int SPIRAL_MIN_GROWTH = 1;
constexpr int SPIRAL_MAX_GROWTH = 100;

enum SpiralType : int { SPIRAL_EQUAL_SPACING = 0, SPIRAL_EXPANDING = 1 };

class CSpiral : public CTBezier {
  PLAT_DECLARE_SERIAL(CSpiral)

 public:
  CSpiral();
  // Defaults, then the template's parameters (the spiral tool).
  explicit CSpiral(const CSpiral* pTemplate);
  ~CSpiral() override;

  void Serialize(CArchive& ar) override;
  // The curve's copy and, from a spiral, turns, type, growth, corners and matrix.
  void CopyFrom(const CCurve* src) override;
  // The Bezier curve's attribute copy, then turns, type and growth; nonzero when anything changed.
  int CopyAttributesFrom(const CSpiral& source, BOOL apply = TRUE);

  // Stores the corners (the second one squared first with bSquare) and regenerates.
  void SetRect(int x1, int y1, int x2, int y2, BOOL bSquare);
  // SetRect, then bounds with the reference point and edit mode off.
  void SetFinalRect(int x1, int y1, int x2, int y2, BOOL bSquare);
  // Rebuilds the points from the members; without the frame's work buffer, or when it runs out, the points stay.
  void Regenerate();
  // A new Bezier curve (kind 13) with the spiral's bytes, head, attributes and points, selected and in edit mode
  // as the spiral is selected. The caller owns it.
  CTBezier* ConvertToBezier() const;

  // The quarter-ellipse Bezier from S (tangent along y) to E (tangent along x) into q[0..3].
  static void QuarterArc(POINT s, POINT e, POINT* q);
  // The growth rate x of the expanding type, and its angle offset b in steps of pi/72.
  static double GrowthRate(int growth);
  static int AngleOffsetSteps(double x);
  // The 12 t + 1 points of the spiral into out (room for that many); answers the count.
  int GeneratePoints(POINT* out, POINT* work) const;
  int GenerationTurns() const;
  int GenerationGrowth() const;

  int m_nTurns = 4;
  int m_nSpiralType = SPIRAL_EQUAL_SPACING;
  int m_nGrowth = 1;
  POINT m_ptFirst{0, 0};
  POINT m_ptSecond{0, 0};
  tagMATRIX3 m_matrix{};  // stored and copied; the generation does not use it

 private:
  void InitSpiral();
};

}  // namespace plintor
