// One outline of a shaping command: its straight and cubic Bezier pieces, read as closed, and the polygon they
// flatten to. Every polygon vertex remembers the piece and the parameter it lies at, so that whatever is found on
// the polygon can be cut from the pieces themselves.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

struct OutlinePiece {
  bool curve = false;
  // The records of the path: start, the two control points (curves only) and the end, which starts the next piece.
  std::array<const tagsu_dPOINT*, 4> points{};

  tagxypoint Start() const { return {points[0]->x, points[0]->y}; }
  tagxypoint End() const { return {points[3]->x, points[3]->y}; }
  tagxypoint At(double t) const;
  // The derivative with respect to the parameter.
  tagxypoint Tangent(double t) const;
  // The four points of the part of the curve between the parameters (t0 < t1).
  std::array<tagxypoint, 4> CurvePart(double t0, double t1) const;
};

class ShapingOutline {
 public:
  // The group's points from its first to its last position; the last piece ends on the first point. Kinds 1 and 2
  // start a curve that takes the next two points as control points; a stray control point starts nothing; every
  // other kind starts a straight piece.
  ShapingOutline(const DesignPointList& path, const tagGROUP_INFO& group);

  const std::vector<OutlinePiece>& Pieces() const { return pieces_; }

  // Polygon vertex i starts the polygon edge that runs to vertex i + 1 (the last one back to vertex 0).
  std::size_t VertexCount() const { return vertices_.size(); }
  const tagxypoint& Vertex(std::size_t i) const { return vertices_[i]; }
  int PieceOfEdge(std::size_t i) const { return piece_[i]; }
  // The parameters of edge i's ends on its piece.
  double EdgeStartParameter(std::size_t i) const { return t_[i]; }
  double EdgeEndParameter(std::size_t i) const;

  // Positive when the polygon runs counter-clockwise (+x towards +y).
  double SignedArea() const;

 private:
  void Flatten(int index);

  std::vector<OutlinePiece> pieces_;
  std::vector<tagxypoint> vertices_;
  std::vector<int> piece_;
  std::vector<double> t_;
};

}  // namespace kuv
