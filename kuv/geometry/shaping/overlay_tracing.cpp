#include "kuv/geometry/shaping/overlay_tracing.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace kuv {

namespace {

constexpr WORD kShapedOutline = WORD(kGroupFromShaping) << 8 | 1;
constexpr WORD kPlainOutline = 1;

// One kept part in the direction the result runs along it.
struct Step {
  int outline;
  int edge;
  bool reversed;
  int from;
  int to;
};

// Consecutive steps along one piece: written as one piece from parameter ta to tb.
struct Span {
  int outline;
  int piece;
  bool reversed;
  double ta;
  double tb;
  int from;
  int to;
};

class OverlayTracer {
 public:
  OverlayTracer(const OutlineOverlay& overlay, OverlayOperation operation, int first)
      : overlay_(overlay), operation_(operation), first_(first) {}

  void Run(DesignPointList& path, GroupIndexList& groups) {
    SelectSteps();
    LinkSteps();
    std::vector<std::vector<Span>> outlines;
    for (const std::vector<int>& loop : loops_) {
      if (!Keeps(loop)) continue;
      outlines.push_back(SpansOf(loop));
    }
    // The first operand's outlines in its own order, each from its earliest part, then the others.
    std::stable_sort(outlines.begin(), outlines.end(),
                     [&](const std::vector<Span>& x, const std::vector<Span>& y) { return Key(x[0]) < Key(y[0]); });
    for (const std::vector<Span>& spans : outlines) Write(spans, path, groups);
  }

 private:
  const OverlayEdge& EdgeOf(const Step& s) const { return overlay_.Edges(s.outline)[std::size_t(s.edge)]; }
  tagxypoint Direction(const Step& s) const {
    const tagxypoint& a = overlay_.Vertex(s.from);
    const tagxypoint& b = overlay_.Vertex(s.to);
    return {b.x - a.x, b.y - a.y};
  }

  void SelectSteps() {
    const int second = 1 - first_;
    for (std::size_t k = 0; k < overlay_.Edges(first_).size(); ++k) {
      const OverlayEdge& e = overlay_.Edges(first_)[k];
      bool keep = false;
      switch (operation_) {
        case OverlayOperation::kUnion: keep = e.side == EdgeSide::kOutside || e.side == EdgeSide::kSharedSame; break;
        case OverlayOperation::kIntersection:
          keep = e.side == EdgeSide::kInside || e.side == EdgeSide::kSharedSame;
          break;
        case OverlayOperation::kDifference:
          keep = e.side == EdgeSide::kOutside || e.side == EdgeSide::kSharedOpposite;
          break;
      }
      if (keep) steps_.push_back({first_, int(k), false, e.from, e.to});
    }
    // The second outline's parts run the way the first one runs, reversed for the difference.
    const EdgeSide kept = operation_ == OverlayOperation::kUnion ? EdgeSide::kOutside : EdgeSide::kInside;
    const bool reversed = (operation_ == OverlayOperation::kDifference) == overlay_.SameOrientation();
    for (std::size_t k = 0; k < overlay_.Edges(second).size(); ++k) {
      const OverlayEdge& e = overlay_.Edges(second)[k];
      if (e.side != kept) continue;
      steps_.push_back({second, int(k), reversed, reversed ? e.to : e.from, reversed ? e.from : e.to});
    }
  }

  void LinkSteps() {
    const std::size_t vertices = overlay_.VertexCount();
    leaving_.assign(vertices + 1, 0);
    for (const Step& s : steps_) ++leaving_[std::size_t(s.from) + 1];
    for (std::size_t v = 0; v < vertices; ++v) leaving_[v + 1] += leaving_[v];
    byVertex_.resize(steps_.size());
    std::vector<std::size_t> fill(leaving_.begin(), leaving_.end() - 1);
    for (std::size_t k = 0; k < steps_.size(); ++k) byVertex_[fill[std::size_t(steps_[k].from)]++] = int(k);

    // The result lies left of every step when the first outline runs counter-clockwise.
    regionLeft_ = overlay_.Outline(first_).SignedArea() >= 0;
    used_.assign(steps_.size(), false);
    for (std::size_t s0 = 0; s0 < steps_.size(); ++s0) {
      if (used_[s0]) continue;
      std::vector<int> loop = {int(s0)};
      used_[s0] = true;
      bool closed = false;
      for (std::size_t guard = steps_.size(); guard > 0 && !closed; --guard) {
        const int next = NextStep(loop.back(), int(s0));
        if (next < 0) break;
        closed = next == int(s0);
        if (closed) break;
        used_[std::size_t(next)] = true;
        loop.push_back(next);
      }
      // A chain that ends nowhere comes only from outlines that touch or cross themselves: it is no outline.
      if (closed) loops_.push_back(std::move(loop));
    }
  }

  // Of the unused steps leaving the vertex where `current` ends (and the loop's first step), the one that turns
  // most towards the result's side: outlines that meet at a point stay apart there.
  int NextStep(int current, int loopFirst) const {
    const Step& in = steps_[std::size_t(current)];
    int best = -1;
    double bestAngle = 0;
    const tagxypoint din = Direction(in);
    for (std::size_t k = leaving_[std::size_t(in.to)]; k < leaving_[std::size_t(in.to) + 1]; ++k) {
      const int candidate = byVertex_[k];
      if (used_[std::size_t(candidate)] && candidate != loopFirst) continue;
      const tagxypoint d = Direction(steps_[std::size_t(candidate)]);
      // Measured from the way back along the incoming step, towards the result's side.
      const double cross = -din.x * d.y + din.y * d.x, dot = -din.x * d.x - din.y * d.y;
      double angle = std::atan2(regionLeft_ ? -cross : cross, dot);
      if (angle <= 0) angle += 2 * kPi;
      if (best < 0 || angle < bestAngle) {
        best = candidate;
        bestAngle = angle;
      }
    }
    return best;
  }

  // Whether the loop is a result outline: it encloses an area, and it takes a part of the first operand unless
  // the operation is the union.
  bool Keeps(const std::vector<int>& loop) const {
    const bool hasFirst = std::any_of(loop.begin(), loop.end(),
                                      [&](int s) { return steps_[std::size_t(s)].outline == first_; });
    if (!hasFirst && operation_ != OverlayOperation::kUnion) return false;
    double twice = 0, perimeter = 0;
    const tagxypoint& o = overlay_.Vertex(steps_[std::size_t(loop[0])].from);
    for (const int s : loop) {
      const tagxypoint& a = overlay_.Vertex(steps_[std::size_t(s)].from);
      const tagxypoint& b = overlay_.Vertex(steps_[std::size_t(s)].to);
      twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
      perimeter += std::hypot(b.x - a.x, b.y - a.y);
    }
    return std::fabs(twice) / 2 > overlay_.Tolerance() * perimeter;
  }

  static bool Continues(const Span& span, const Span& next) {
    return span.outline == next.outline && span.piece == next.piece && span.reversed == next.reversed &&
           span.tb == next.ta;
  }

  std::vector<Span> SpansOf(const std::vector<int>& loop) const {
    std::vector<Span> spans;
    for (const int s : loop) {
      const Step& step = steps_[std::size_t(s)];
      const OverlayEdge& e = EdgeOf(step);
      const Span span = {step.outline, e.piece, step.reversed, step.reversed ? e.t1 : e.t0,
                         step.reversed ? e.t0 : e.t1, step.from, step.to};
      if (!spans.empty() && Continues(spans.back(), span)) {
        spans.back().tb = span.tb;
        spans.back().to = span.to;
      } else {
        spans.push_back(span);
      }
    }
    if (spans.size() > 1 && Continues(spans.back(), spans.front())) {
      spans.front().ta = spans.back().ta;
      spans.front().from = spans.back().from;
      spans.pop_back();
    }
    const auto earliest = std::min_element(spans.begin(), spans.end(),
                                           [&](const Span& x, const Span& y) { return Key(x) < Key(y); });
    std::rotate(spans.begin(), earliest, spans.end());
    return spans;
  }

  // Where a span starts in the order of the outlines: the first operand's pieces first.
  std::tuple<int, int, double> Key(const Span& span) const {
    return {span.outline == first_ ? 0 : 1, span.piece, std::min(span.ta, span.tb)};
  }

  WORD FlagsOf(const std::vector<Span>& spans) const {
    switch (operation_) {
      case OverlayOperation::kIntersection: return kShapedOutline;
      case OverlayOperation::kDifference: return kPlainOutline;
      case OverlayOperation::kUnion: break;
    }
    const bool second = std::any_of(spans.begin(), spans.end(), [&](const Span& s) { return s.outline != first_; });
    return second ? kShapedOutline : kPlainOutline;
  }

  void Write(const std::vector<Span>& spans, DesignPointList& path, GroupIndexList& groups) const {
    tagGROUP_INFO group;
    for (const Span& span : spans) {
      const POSITION at = WriteSpan(span, path);
      if (group.first == nullptr) group.first = at;
    }
    group.last = path.GetTailPosition();
    group.flags = FlagsOf(spans);
    groups.AddTail(group);
  }

  // Writes the span's start point, and its control points when it is a curve; answers the start's position.
  POSITION WriteSpan(const Span& span, DesignPointList& path) const {
    const OutlinePiece& piece = overlay_.Outline(span.outline).Pieces()[std::size_t(span.piece)];
    const tagxypoint& start = overlay_.Vertex(span.from);
    const tagxypoint& end = overlay_.Vertex(span.to);
    // The piece's own start, or for a reversed span its end: that record's bytes go along.
    const tagsu_dPOINT* own = nullptr;
    if (!span.reversed && span.ta == 0) own = piece.points[0];
    if (span.reversed && span.ta == 1) own = piece.points[3];
    tagsu_dPOINT p = own != nullptr ? *own : tagsu_dPOINT{};
    p.x = start.x;
    p.y = start.y;
    p.mark = 0;
    const bool keepsKind = own != nullptr && !span.reversed;
    if (!piece.curve) {
      if (!keepsKind) p.kind = kPointLine;
      return path.AddTail(p);
    }
    if (!keepsKind) p.kind = kPointBezier;
    const POSITION at = path.AddTail(p);

    const double lo = std::min(span.ta, span.tb), hi = std::max(span.ta, span.tb);
    std::array<tagxypoint, 4> part = piece.CurvePart(lo, hi);
    if (span.reversed) std::reverse(part.begin(), part.end());
    // The curve is cut where the polygons meet, a hair from where the part ends: the handles move with the ends.
    const tagxypoint controls[2] = {{part[1].x + start.x - part[0].x, part[1].y + start.y - part[0].y},
                                    {part[2].x + end.x - part[3].x, part[2].y + end.y - part[3].y}};
    const bool whole = !span.reversed && lo == 0 && hi == 1;
    for (int c = 0; c < 2; ++c) {
      tagsu_dPOINT control = whole ? *piece.points[std::size_t(c) + 1] : tagsu_dPOINT{};
      control.x = controls[c].x;
      control.y = controls[c].y;
      control.mark = 0;
      control.kind = kPointBezierControl;
      path.AddTail(control);
    }
    return at;
  }

  const OutlineOverlay& overlay_;
  OverlayOperation operation_;
  int first_;
  bool regionLeft_ = true;
  std::vector<Step> steps_;
  std::vector<std::size_t> leaving_;  // per vertex, into byVertex_ (one more at the end)
  std::vector<int> byVertex_;         // steps by the vertex they leave
  std::vector<bool> used_;
  std::vector<std::vector<int>> loops_;
};

}  // namespace

void TraceOverlayOutlines(const OutlineOverlay& overlay, OverlayOperation operation, int first,
                          DesignPointList& path, GroupIndexList& groups) {
  OverlayTracer(overlay, operation, first).Run(path, groups);
}

}  // namespace kuv
