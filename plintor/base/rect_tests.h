// Rectangle tests on design bounds (union, overlap, nearness, inclusion), whether a design rectangle needs drawing
// in a drawing context (the machine copies included), and the four-corner record of a rectangle mapped through a
// matrix. Stateless; nothing allocates.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/geom.h"

namespace plintor {

// Four corners (from the top-left, clockwise on screen) and a centre. After a mapping the corners may form any
// quadrilateral.
struct tagRECT_QUAD {
  POINT m_pt[4];
  POINT m_ptCenter;
};

// R grows to cover S. A null rectangle (all four values 0) counts as none; two rectangles with positive width and
// height unite as UnionRect does, otherwise by min and max, so lines and points still count.
void UnionBoundsRect(RECT& r, const RECT& s);
// Touching counts as overlapping.
int IsRectsOverlap(const RECT& a, const RECT& b);
// `def` when A or B has no width and no height (both 0 or less); else IsRectsOverlap.
int RectsOverlapOrDefault(const RECT& a, const RECT& b, int def);
// `def` when R has no width and no height; else 1 when (x, y) lies within `tol` of R.
int IsRectNearPoint(const RECT& r, int x, int y, int tol, int def);
// Both corners of A pass PtInRect of B (right and bottom edges outside), so a rectangle is not inside itself.
int IsRectInsideRect(const RECT& a, const RECT& b);
int IsPointOnRectBorder(const RECT& r, int x, int y);
// The unrounded centre.
void GetRectCenterD(tagDPOINT& out, const RECT& r);

// The corners of R, centre CenterPoint (integer halves).
void RectToQuad(tagRECT_QUAD& out, const RECT& r);
// The mean of the four corners.
void QuadCentroid(tagDPOINT& out, const tagRECT_QUAD& q);
// The centre becomes the rounded centroid of the corners; answers it.
POINT UpdateQuadCenter(tagRECT_QUAD& q);
// RectToQuad with the corners mapped by M; the centre is the rounded centroid, which can differ by one unit from
// RectToQuad's centre.
void TransformRectToQuad(const RECT& r, const tagMATRIX3& m, tagRECT_QUAD& out);
// Edges 0-1 and 2-3 lengthened by w / 2 at both ends, then edges 0-3 and 1-2 by h / 2; answers the new centre's y.
int InflateQuad(tagRECT_QUAD& q, int w, int h);

// Whether the design rectangle needs drawing in the context: the client and clip areas, and with `withCopies`
// the copies the view shows of a multi-head, schiffli or quilting layout.
int IsRectVisibleInContext(const tagDRAW_CONTEXT& ctx, const RECT& r, int withCopies);

}  // namespace plintor
