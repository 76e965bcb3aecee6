// The silhouette of a design: for every degree of direction seen from the middle of its needle points the
// farthest point, narrow inward notches removed, pushed 10 units outwards and closed. The design menu turns it into
// a curve (the outline drawing of the design, the opening band).
#pragma once

#include <vector>

#include "platform/base/geometry.h"

namespace plintor {

struct STITCHPOSITION;

class COutLine {
 public:
  static constexpr int kSectors = 360;

  // Takes the run and jump records (kind 0 or 1) at (x, y) / scale, rounded half away from zero, with the
  // reference point likewise; its direction becomes the outline's first sector. Computes at once.
  COutLine(const STITCHPOSITION* records, int count, double scale, int xRef, int yRef);
  virtual ~COutLine() = default;
  COutLine(const COutLine&) = delete;
  COutLine& operator=(const COutLine&) = delete;

  // The outline into m_points; answers m_nCount (the closing copy of the first point included).
  int Compute();

  std::vector<POINT> m_input;
  // Room for every sector and the closing copy.
  POINT m_points[kSectors + 1] = {};
  double m_sectors[kSectors] = {};
  POINT m_centre{0, 0};
  POINT m_reference{0, 0};
  int m_nMinX = 0;
  int m_nMaxX = 0;
  int m_nMinY = 0;
  int m_nMaxY = 0;
  int m_nCount = 0;
  double m_dScale = 1.0;
};

}  // namespace plintor
