// Two outlines laid over each other: both polygons cut at every point where they meet, and every part told as
// lying inside the other outline, outside it, or on its edge. Where the outlines touch, run along each other or
// meet at a vertex, the parts share one vertex, so the decision is made once for both and never depends on where
// or in which direction either outline starts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kuv/geometry/shaping/shaping_outline.h"

namespace kuv {

enum class EdgeSide : std::uint8_t {
  kOutside,
  kInside,
  kSharedSame,      // on the other outline's edge, both insides on the same side
  kSharedOpposite,  // on the other outline's edge, the insides on opposite sides
};

// A part of one polygon edge between two meeting points (or the edge's own ends).
struct OverlayEdge {
  int from = 0;  // overlay vertices
  int to = 0;
  int piece = 0;  // of the outline, with the parameters of the part's ends on it
  double t0 = 0;
  double t1 = 0;
  EdgeSide side = EdgeSide::kOutside;
};

class OutlineOverlay {
 public:
  // Both outlines must outlive the overlay.
  OutlineOverlay(const ShapingOutline& a, const ShapingOutline& b);

  const ShapingOutline& Outline(int which) const { return *outlines_[which]; }
  // The parts of outline 0 or 1 in the outline's own order.
  const std::vector<OverlayEdge>& Edges(int which) const { return edges_[which]; }
  const tagxypoint& Vertex(int v) const { return vertices_[std::size_t(v)]; }
  std::size_t VertexCount() const { return vertices_.size(); }
  // Whether the outlines run the same way round.
  bool SameOrientation() const { return sameOrientation_; }
  // Two points closer than this are one vertex of the overlay.
  double Tolerance() const { return tolerance_; }

  // Whether some part of the outline lies outside the other one (not inside, not on its edge).
  bool HasPartOutside(int which) const;

 private:
  struct Cut {
    int outline;
    int edge;
    double along;  // 0 at the edge's start, 1 at its end
    int vertex;
    double t;  // on the edge's piece
  };
  // A crossing of the polygons: its cut of A's edge, followed by that of B's.
  struct Crossing {
    std::size_t cutOfA;
    int vertex;
    tagxypoint exact;
    bool refined;
  };

  int Root(int v);
  void Join(int a, int b);
  int FirstVertex(int which) const { return which == 0 ? 0 : int(outlines_[0]->VertexCount()); }
  double ParameterAt(int which, std::size_t edge, double along) const {
    const ShapingOutline& outline = *outlines_[which];
    const double t0 = outline.EdgeStartParameter(edge), t1 = outline.EdgeEndParameter(edge);
    return t0 + (t1 - t0) * along;
  }
  void MeetEdges(std::size_t edgeOfA, std::size_t edgeOfB, const tagxypoint& p0, const tagxypoint& p1,
                 const tagxypoint& q0, const tagxypoint& q1);
  void RefineCrossing(Crossing& crossing);
  void BuildEdges();
  void FindSharedEdges();
  void ClassifyRuns(int which, class SegmentGrid& grid);

  std::array<const ShapingOutline*, 2> outlines_;
  double tolerance_ = 0;
  bool sameOrientation_ = true;
  std::vector<tagxypoint> vertices_;  // the polygon vertices of A, then of B, then the crossings
  std::vector<int> parent_;           // vertices found to be one point, joined under the lowest index
  std::vector<Cut> cuts_;
  std::vector<Crossing> crossings_;
  std::vector<std::uint8_t> contact_;  // per vertex: bit 0 an edge of A ends there, bit 1 one of B
  std::array<std::vector<OverlayEdge>, 2> edges_;
};

}  // namespace kuv
