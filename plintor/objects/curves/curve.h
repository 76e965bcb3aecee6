// The curve object: a path of typed nodes (straight, spline, arc, quadratic and cubic pieces), open or closed.
//
// Only what the duplicate fill's outline copies need is declared so far: the node list, copying, closing and
// mapping through a matrix. The curve's shape, drawing, editing and storage come with its own build; the bodies in
// placeholders.cpp stand in until then and change nothing.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"

namespace plintor {

class CCurve : public CObject {
 public:
  CCurve() = default;
  CCurve(const CCurve&) = delete;
  CCurve& operator=(const CCurve&) = delete;

  // Copies head, attributes, closed and flag bytes and the nodes of the source.
  void InitFromInput(const CCurve& source);
  // Closes an open curve (appending the first node when needed) and answers its bounds.
  RECT CloseCurve();
  // Maps the curve through the matrix and recomputes its shape; with flag 0 the reference point is mapped too,
  // otherwise it becomes (refX, refY).
  void TransformByMatrix(const tagMATRIX3& m, int refX, int refY, int flag);
  // Maps every node through the matrix; nothing is recomputed.
  void TransformPointsByMatrix(const tagMATRIX3& m);

  CList<CCurvePoint, CCurvePoint> m_listPoint{10};
};

// A new curve filled from the given one (InitFromInput).
CCurve* CreateCurveFromInput(const CCurve* curve);

}  // namespace plintor
