// The art-text envelope: up to three bands, each between an upper and a lower edge curve, into which the points of
// a text's letters are bent. Built from a shape kind, the text rectangle and the shape's handle, which the build
// clamps back onto the shape. Always a local object of one call; arrays are new[] and freed by Release.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// One edge curve; a count of 0 means the curve is absent.
struct tagENVELOPE_CURVE {
  POINT* pPoints = nullptr;
  double* pLengths = nullptr;  // count - 1 segment lengths, once computed
  double dTotal = 0;
  int nCount = 0;
};

class CArtTextEnvelope {
 public:
  CArtTextEnvelope() = default;
  ~CArtTextEnvelope() { Release(); }
  CArtTextEnvelope(const CArtTextEnvelope&) = delete;
  CArtTextEnvelope& operator=(const CArtTextEnvelope&) = delete;

  // The curves of shape `kind` over the rectangle; reset puts the handle at the kind's default first. Kinds 8 to
  // 11 (arc layouts) and unknown kinds build nothing and leave the handle.
  CArtTextEnvelope& Build(int kind, int left, int top, int right, int bottom, POINT& handle, int reset);
  // The point of the text bent into band 1, 2 or 3; unchanged through a band without curves.
  tagDPOINT MapPoint(int x, int y, int band) const;
  // Curve k (1 to 6: upper and lower edge of bands 1, 2, 3) into points, answering its count; -1 for another k.
  int GetCurve(int k, POINT*& points) const;
  int GetCurveCount(int k) const;
  void Release();

  // ---- generators: called without an array for the count, then with an array of that many points ----

  // The quadratic Bezier curve in 17 points (always 17).
  static int BezierPoints(POINT* out, POINT p0, POINT p1, POINT p2);
  // The arc of the ellipse in the rectangle from the direction of start to that of end, in 10 degree steps,
  // increasing angle (direction 1) or decreasing (0); equal directions give the whole ellipse. 0 at 1000 steps.
  // With atLeastOneStep an increasing arc of no whole step becomes one step long.
  static int EllipseArcPoints(POINT* out, int l, int t, int r, int b, POINT start, POINT end, int direction,
                              int atLeastOneStep = 0);
  // A sine wave across the rectangle, 36 steps per period; 0 at 1000 steps.
  static int SinePoints(POINT* out, int l, int t, int r, int b, int period, double phase);

  // Segment lengths into lengths (count - 1 of them); answers their sum.
  static double CurveLengths(const POINT* points, int count, double* lengths);
  // The point at fraction f of the curve's length.
  static tagDPOINT PointAtFraction(double f, double total, const POINT* points, const double* lengths, int count);
  static int Round(double x);
  static double Distance(POINT a, POINT b);

  tagENVELOPE_CURVE m_curves[6];
  RECT m_rect{0, 0, 0, 0};
  double m_dBandTop[3] = {0, 0, 0};
  double m_dBandHeight = 0;
};

}  // namespace plintor
