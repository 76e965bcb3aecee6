#include "kuv/stitch/regionfill/texture_outline.h"

#include <array>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/paths/stitch_length_division.h"

namespace kuv::regionfill {

namespace {

constexpr double kCurveTolerance = 1.0;
// The kind the walk gives the previous point after a group that closed the outline itself.
constexpr BYTE kClosedByCurve = kPointBezier;

class OutlineWalk {
 public:
  OutlineWalk(const DesignPointList& outline, POSITION first, POSITION last, DesignPointList& output)
      : m_outline(outline), m_first(first), m_last(last), m_output(output) {}

  void Run() {
    bool firstPoint = true;
    for (POSITION pos = m_first; pos;) {
      const POSITION used = Step(pos, firstPoint);
      firstPoint = false;
      if (!used || used == m_last) break;
      pos = Next(used);
    }
    if (m_mode != Mode::kStart && m_prev.kind == kPointLine) EmitStraight(m_outline.GetAt(m_last), m_outline.GetAt(m_first));
  }

 private:
  enum class Mode { kStart, kStraight, kAfterCurve };

  // The node after `pos` within the range; null past `last` or at the list's end.
  POSITION Next(POSITION pos) const {
    if (pos == m_last) return nullptr;
    m_outline.GetNext(pos);
    return pos;
  }
  const tagsu_dPOINT& At(POSITION pos) const { return m_outline.GetAt(pos); }

  // One piece from the node at `pos`; answers the node used last, null to end the walk. A group leaves its end
  // node unused, so that the walk continues there.
  POSITION Step(POSITION pos, bool firstPoint) {
    const tagsu_dPOINT& q = At(pos);
    if (q.kind != kPointLine) {
      if (m_mode == Mode::kStraight && m_prev.kind == kPointLine) {
        EmitStraight(m_prev, q);
        m_prev = q;
        return pos;
      }
      return m_mode == Mode::kStraight ? GroupFromPrevious(pos) : GroupFrom(pos);
    }
    if (m_afterGroup) {  // the group's end, emitted already
      pos = Next(pos);
      if (!pos) return nullptr;
    }
    if (firstPoint) {
      m_prev = At(pos);
      pos = Next(pos);
      if (!pos) return nullptr;
    }
    EmitStraight(m_prev, At(pos));
    m_prev = At(pos);
    m_mode = Mode::kStraight;
    m_afterGroup = false;
    return pos;
  }

  // The group {previous, Q, next, after}: the curve begins at the point the straight part led to.
  POSITION GroupFromPrevious(POSITION pos) {
    const POSITION second = Next(pos);
    if (!second) return nullptr;
    if (second == m_last) {
      EmitGroup({m_prev, At(pos), At(second), At(m_first)}, true);
      return second;
    }
    const POSITION end = Next(second);
    if (!end) return nullptr;
    EmitGroup({m_prev, At(pos), At(second), At(end)}, false);
    return second;
  }

  // The group {Q and the three points after it}.
  POSITION GroupFrom(POSITION pos) {
    const POSITION second = Next(pos);
    const POSITION third = second ? Next(second) : nullptr;
    if (!third) return nullptr;
    if (third == m_last) {
      EmitGroup({At(pos), At(second), At(third), At(m_first)}, true);
      return third;
    }
    const POSITION end = Next(third);
    if (!end) return nullptr;
    EmitGroup({At(pos), At(second), At(third), At(end)}, false);
    return third;
  }

  void EmitGroup(const std::array<tagsu_dPOINT, 4>& group, bool closesOutline) {
    DesignPointList curve;
    SubdivideBezierPath(group.data(), curve, 4, kCurveTolerance);
    Emit(curve);
    m_prev = group[3];  // where the divided curve ends
    m_prev.kind = closesOutline ? kClosedByCurve : group[3].kind;
    m_mode = Mode::kAfterCurve;
    m_afterGroup = true;
  }

  void EmitStraight(const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
    DesignPointList piece;
    piece.AddTail(from);
    piece.AddTail(to);
    Emit(piece);
  }

  void Emit(const DesignPointList& piece) {
    DesignPointList divided;
    DividePolylineByLength(piece, divided, kTextureOutlineStep);
    AppendPointList(divided, m_output);
  }

  const DesignPointList& m_outline;
  const POSITION m_first;
  const POSITION m_last;
  DesignPointList& m_output;
  tagsu_dPOINT m_prev{};
  Mode m_mode = Mode::kStart;
  bool m_afterGroup = false;
};

}  // namespace

void FlattenOutline(const DesignPointList& outline, POSITION first, POSITION last, DesignPointList& output) {
  if (outline.IsEmpty() || !first || !last || first == last) return;
  OutlineWalk(outline, first, last, output).Run();
}

}  // namespace kuv::regionfill
