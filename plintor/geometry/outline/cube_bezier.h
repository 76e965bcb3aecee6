// Cubic Bezier flattening by midpoint subdivision of the control polygon. Callers build one on the stack, either
// with a tolerance (then run Flatten and walk the point list, x then y, in order along the curve) or with out
// parameters, which flattens at 1.0 and hands back the rounded polygon at once.
//
// The list holds groups of four points (end, control, control, end) that share their ends, so 3k + 1 points hold
// k pieces. Subdivision halves every piece that is not flat until all are: a piece is flat when both inner
// control points lie within the tolerance of the chord measured as half their distance from it (the triangle
// area over the chord), and a piece whose ends coincide is flat.
#pragma once

#include "platform/base/containers.h"
#include "platform/base/geometry.h"

namespace plintor {

class CubeBezier {
 public:
  struct dBPoint {
    double x;
    double y;
    int flag;   // 0 for every point made here
    int spare;  // copied along, never read

    dBPoint Set(double px, double py, int pflag) {
      x = px;
      y = py;
      flag = pflag;
      return *this;
    }
    bool operator==(const dBPoint& other) const { return x == other.x && y == other.y && flag == other.flag; }
  };

  // The four control points go into the list in order, as doubles.
  CubeBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tolerance);
  // Flattens at tolerance 1.0 and answers the refined polygon through GetPoints: the array (the caller frees it
  // with delete[]) and its count.
  CubeBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, CPoint*& points, int& count);
  CubeBezier(const CubeBezier&) = delete;
  CubeBezier& operator=(const CubeBezier&) = delete;

  // Refines the list until every piece is flat; 1 when the list ends as 3k + 1 points, 0 (list unchanged) when
  // it holds fewer than 4 points or a count not of that form, or when the tolerance is not a finite positive
  // number (no piece could ever become flat).
  int Flatten();
  // The list in order as a new[] array of points rounded with RoundToInt (null for an empty list); its count.
  int GetPoints(CPoint*& points) const;

  // Half the distance of w from the line through u and v; -1 when u and v coincide.
  static double ControlDistance(const dBPoint& u, const dBPoint& v, const dBPoint& w);
  static double TriangleArea(const dBPoint& u, const dBPoint& v, const dBPoint& w);
  int IsFlat(const dBPoint* group) const;

  // The control polygon, refined by Flatten. Callers read it with GetCount, GetHeadPosition and GetNext.
  CList<dBPoint, dBPoint&> m_points{10};
  // Scratch in which one piece is refined.
  CList<dBPoint, dBPoint&> m_work{10};
  double m_dTolerance;

 private:
  // Replaces the piece after the node at `after` (its inner points already removed) by its flat sub-pieces.
  void SubdivideGroup(const dBPoint* group, POSITION after);
  // Inserts the five de Casteljau midpoints of the group after the work-list node at `at`.
  void SplitHalf(const dBPoint* group, POSITION at);
};

}  // namespace plintor
