// The art-text arc layout: the letters of a text stay rigid and are set along an ellipse or circle arc, each
// turned to the arc's direction at its place and scaled so that the text fills the arc. Built from the text
// rectangle, the handle (moved onto the arc's start) and the letters' boxes; a local object of one call.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// Where one letter box goes on the arc.
struct tagCHAR_PLACE {
  int x, y;           // the box centre's place
  int width, height;  // the box size on the arc
  double angle;       // the arc's direction there, in [0, 2 pi)
};

class CArtTextArcLayout {
 public:
  CArtTextArcLayout() = default;
  ~CArtTextArcLayout() { Release(); }
  CArtTextArcLayout(const CArtTextArcLayout&) = delete;
  CArtTextArcLayout& operator=(const CArtTextArcLayout&) = delete;

  // Kinds 8 and 9 run along the inscribed ellipse, 10 and 11 along the largest centred circle, the even kinds
  // with increasing angle. Mode places the boxes below (0), on (1) or above (2) the arc; keepSize keeps their
  // own size instead of stretching the text over the arc.
  CArtTextArcLayout& Build(int kind, int left, int top, int right, int bottom, POINT& handle, const RECT* boxes,
                           int boxCount, int reset, int mode, int keepSize);
  // The point (x, y) of letter i at its place; unchanged for a letter outside the layout or without an arc.
  tagDPOINT MapPoint(int x, int y, int i) const;
  // The arc's point count, with the points when there are any.
  int GetPath(POINT*& points) const;
  void Release();

  // The envelope's ellipse arc, but an increasing arc is at least one 10 degree step long.
  static int EllipseArcPoints(POINT* out, int l, int t, int r, int b, POINT start, POINT end, int direction);
  // The point of the arc standing for x of the text's baseline, and the arc's direction there.
  POINT PathPointAt(int x, double& angle) const;
  void PlaceBoxes(const RECT* boxes, int count, int mode, int keepSize);
  // A new[] array of the count - 1 segment lengths.
  static double* SegmentLengths(const POINT* points, int count);

  int m_nPathCount = 0;
  int m_nBoxCount = 0;
  POINT m_ptStart{0, 0};
  POINT m_ptEnd{0, 0};
  POINT* m_pPath = nullptr;
  double m_dBaseLength = 0;
  double m_dPathLength = 0;
  double* m_pLengths = nullptr;
  RECT* m_pBoxes = nullptr;
  tagCHAR_PLACE* m_pPlaces = nullptr;
};

}  // namespace plintor
