#include "kuv/geometry/shaping/clipped_contour_joining.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/shaping/contour_clipping.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

constexpr double kCoincident = 1e-6;
constexpr WORD kShapedOutline = WORD(kGroupFromShaping) << 8 | 1;
constexpr WORD kPlainOutline = 1;

bool Coincide(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::hypot(a.x - b.x, a.y - b.y) <= kCoincident;
}

bool IsControl(const tagsu_dPOINT& p) { return p.kind == kPointBezierControl; }
bool IsBezierStart(const tagsu_dPOINT& p) { return p.kind == kPointBezier || p.kind == kPointBezierInRun; }
bool IsCrossing(const tagsu_dPOINT& p) {
  return (p.mark == kClipMarkEnd || p.mark == kClipMarkStart) && !IsControl(p);
}

// Neighbours in a list read as a ring.
POSITION NextInRing(const DesignPointList& list, POSITION pos) {
  list.GetNext(pos);
  return pos != nullptr ? pos : list.GetHeadPosition();
}
POSITION PrevInRing(const DesignPointList& list, POSITION pos) {
  list.GetPrev(pos);
  return pos != nullptr ? pos : list.GetTailPosition();
}

struct WalkRules {
  bool nearestPartner;  // otherwise the first coinciding point from L2's tail
  bool forwards;        // direction along L2
  WORD closedAtJunction;
  WORD endedByList;
};

class JoiningWalk {
 public:
  JoiningWalk(DesignPointList& path, DesignPointList& first, const DesignPointList& second, GroupIndexList& groups,
              const WalkRules& rules)
      : path_(path), l1_(first), l2_(second), groups_(groups), rules_(rules) {}

  void Run() {
    POSITION passStart = l1_.GetHeadPosition();
    while (passStart != nullptr) {
      const Pass pass = WalkPass(passStart);
      if (outlineFirst_ != nullptr) CloseOutline(rules_.endedByList);
      // A pass that took nothing would only repeat itself.
      if (pass.closedAtBegin || !pass.tookAny) return;
      const POSITION next = NextUnused(lastBegin_ != nullptr ? lastBegin_ : passStart);
      if (next == nullptr || next == passStart) return;
      passStart = next;
    }
  }

 private:
  struct Pass {
    bool tookAny = false;
    bool closedAtBegin = false;  // the last event of the pass closed an outline where it began
  };

  // One walk from `p` to the tail of L1.
  Pass WalkPass(POSITION p) {
    Pass pass;
    bool junction = false;
    while (p != nullptr) {
      tagsu_dPOINT& point = l1_.GetAt(p);
      POSITION after = p;
      l1_.GetNext(after);
      if (point.mark == 0 || IsControl(point)) {
        p = after;
        continue;
      }
      if (point.kind == kPointLine) {
        junction = point.mark == kClipMarkEnd;
      } else if (IsBezierStart(point)) {
        junction = !IsControl(l1_.GetAt(NextInRing(l1_, p)));  // the curve was cut here
      }
      if (!junction) {
        p = TakeFromFirst(p);
        pass.tookAny = true;
        pass.closedAtBegin = false;
        continue;
      }

      const POSITION partner = rules_.nearestPartner ? NearestOnSecond(point) : CoincidingOnSecondFromTail(point);
      if (partner == nullptr) {
        p = after;
        continue;
      }
      // The piece that leaves the junction is the partner's: a curve for a crossing on a curve.
      const BYTE kind = IsBezierStart(l2_.GetAt(partner)) ? kPointBezier : kPointLine;
      Emit(point, kind, p);
      point.mark = 0;
      point.kind = kind;
      pass.tookAny = true;
      pass.closedAtBegin = false;

      const POSITION crossing = rules_.forwards ? FollowForwards(partner) : FollowBackwards(partner);
      const POSITION match = crossing != nullptr ? CoincidingOnFirst(l2_.GetAt(crossing)) : nullptr;
      if (match == nullptr) {
        p = after;
      } else if (l1_.GetAt(match).mark != 0) {
        p = TakeFromFirst(match);
      } else {  // back where an outline was taken: it is closed
        pass.closedAtBegin = match == lastBegin_;
        CloseOutline(rules_.closedAtJunction);
        p = after;
      }
    }
    return pass;
  }

  void Emit(const tagsu_dPOINT& source, BYTE kind, POSITION fromFirst) {
    tagsu_dPOINT copy = source;
    copy.mark = 0;
    copy.kind = kind;
    const POSITION at = path_.AddTail(copy);
    if (outlineFirst_ == nullptr) {
      outlineFirst_ = at;
      lastBegin_ = fromFirst;
    }
  }

  void CloseOutline(WORD flags) {
    tagGROUP_INFO group;
    group.first = outlineFirst_;
    group.last = path_.GetTailPosition();
    group.flags = flags;
    groups_.AddTail(group);
    outlineFirst_ = nullptr;
  }

  // Emits an L1 point (with its control points when a kept curve starts there) and marks it taken; answers the
  // L1 position after what was emitted.
  POSITION TakeFromFirst(POSITION at) {
    tagsu_dPOINT& point = l1_.GetAt(at);
    Emit(point, point.kind, at);
    point.mark = 0;
    POSITION after = at;
    l1_.GetNext(after);
    if (IsBezierStart(point) && IsControl(l1_.GetAt(NextInRing(l1_, at)))) {
      POSITION control = NextInRing(l1_, at);
      for (int i = 0; i < 2; ++i) {
        const tagsu_dPOINT& c = l1_.GetAt(control);
        Emit(c, c.kind, nullptr);
        after = control;
        l1_.GetNext(after);
        control = NextInRing(l1_, control);
      }
    }
    return after;
  }

  POSITION NearestOnSecond(const tagsu_dPOINT& p) const {
    double best = 1e100;
    POSITION found = nullptr;
    for (POSITION pos = l2_.GetHeadPosition(); pos != nullptr;) {
      const POSITION at = pos;
      const tagsu_dPOINT& q = l2_.GetNext(pos);
      if (IsControl(q)) continue;
      const double d = std::hypot(q.x - p.x, q.y - p.y);
      if (d <= best) {  // equal distances: the later point
        best = d;
        found = at;
      }
    }
    return found;
  }

  // Control points are never partners or matches: a split near a curve's end may put one on a crossing.
  POSITION CoincidingOnSecondFromTail(const tagsu_dPOINT& p) const {
    for (POSITION pos = l2_.GetTailPosition(); pos != nullptr;) {
      const POSITION at = pos;
      const tagsu_dPOINT& q = l2_.GetPrev(pos);
      if (!IsControl(q) && Coincide(q, p)) return at;
    }
    return nullptr;
  }

  POSITION CoincidingOnFirst(const tagsu_dPOINT& p) const {
    for (POSITION pos = l1_.GetHeadPosition(); pos != nullptr;) {
      const POSITION at = pos;
      const tagsu_dPOINT& q = l1_.GetNext(pos);
      if (!IsControl(q) && Coincide(q, p)) return at;
    }
    return nullptr;
  }

  // Emits L2 from after the partner up to the next crossing, which it answers (null when none comes round).
  // Control points are written just before the on-curve point that follows them.
  POSITION FollowForwards(POSITION partner) {
    pending_.clear();
    POSITION q = partner;
    for (INT_PTR steps = l2_.GetCount(); steps > 0; --steps) {
      q = NextInRing(l2_, q);
      const tagsu_dPOINT& point = l2_.GetAt(q);
      if (IsControl(point)) {
        pending_.push_back(q);
        continue;
      }
      const bool crossing = IsCrossing(point);
      if (!crossing || point.kind == kPointBezier) {
        for (const POSITION c : pending_) Emit(l2_.GetAt(c), kPointBezierControl, nullptr);
      }
      pending_.clear();
      if (crossing) return q;
      Emit(point, point.kind, nullptr);
    }
    return nullptr;
  }

  // Emits L2 backwards from before the partner up to the previous crossing, which it answers (null when none
  // comes round). Each point gets the kind of the piece that now leaves it; a curve's control points are written
  // in reverse when its start is reached.
  POSITION FollowBackwards(POSITION partner) {
    POSITION q = partner;
    for (INT_PTR steps = l2_.GetCount(); steps > 0; --steps) {
      q = PrevInRing(l2_, q);
      const tagsu_dPOINT& point = l2_.GetAt(q);
      if (IsControl(point)) continue;
      if (IsCrossing(point)) {
        if (point.kind == kPointBezier) EmitControlsReversed(q);
        return q;
      }
      const bool curveBefore = IsControl(l2_.GetAt(PrevInRing(l2_, q)));
      if (IsBezierStart(point)) {
        EmitControlsReversed(q);
        Emit(point, curveBefore ? point.kind : BYTE(kPointLine), nullptr);
      } else {
        Emit(point, curveBefore ? kPointBezier : kPointLine, nullptr);
      }
    }
    return nullptr;
  }

  void EmitControlsReversed(POSITION start) {
    const POSITION c1 = NextInRing(l2_, start);
    const POSITION c2 = NextInRing(l2_, c1);
    if (!IsControl(l2_.GetAt(c1)) || !IsControl(l2_.GetAt(c2))) return;
    Emit(l2_.GetAt(c2), kPointBezierControl, nullptr);
    Emit(l2_.GetAt(c1), kPointBezierControl, nullptr);
  }

  // The next L1 point not yet taken, from `from` round the ring.
  POSITION NextUnused(POSITION from) const {
    POSITION pos = from;
    for (INT_PTR steps = l1_.GetCount(); steps > 0; --steps) {
      const tagsu_dPOINT& point = l1_.GetAt(pos);
      if (point.mark != 0 && !IsControl(point)) return pos;
      pos = NextInRing(l1_, pos);
    }
    return nullptr;
  }

  DesignPointList& path_;
  DesignPointList& l1_;
  const DesignPointList& l2_;
  GroupIndexList& groups_;
  WalkRules rules_;

  POSITION outlineFirst_ = nullptr;  // path position of the open outline's first point
  POSITION lastBegin_ = nullptr;     // L1 position where the latest outline began
  std::vector<POSITION> pending_;
};

void Walk(DesignPointList& path, DesignPointList& first, const DesignPointList& second, GroupIndexList& groups,
          const WalkRules& rules) {
  JoiningWalk(path, first, second, groups, rules).Run();
}

}  // namespace

void RotateToKeptPoint(DesignPointList& first) {
  const auto isMarked = [](const tagsu_dPOINT& p) { return p.mark == kClipMarkEnd || p.mark == kClipMarkStart; };
  if (first.IsEmpty() || !isMarked(first.GetHead())) return;
  POSITION kept = first.GetHeadPosition();
  while (kept != nullptr && isMarked(first.GetAt(kept))) first.GetNext(kept);
  if (kept == nullptr) return;
  while (first.GetHeadPosition() != kept) first.MoveToTail(first.GetHeadPosition());
}

void OrientMarkedContour(const tagxypoint* polygon, int n, const DesignPointList& first, DesignPointList& second) {
  tagsu_dPOINT start;  // (0, 0) when L1 has no crossing
  for (const tagsu_dPOINT& p : first) {
    if (IsCrossing(p)) {
      start = p;
      break;
    }
  }
  tagxypoint probe;
  bool leadsIn = false;
  for (POSITION pos = second.GetHeadPosition(); pos != nullptr && !leadsIn; second.GetNext(pos)) {
    const tagsu_dPOINT& n0 = second.GetAt(pos);
    if (!Coincide(n0, start)) continue;
    const POSITION at1 = NextInRing(second, pos);
    const tagsu_dPOINT& n1 = second.GetAt(at1);
    if (n0.kind == kPointLine) {
      probe = {(n0.x + n1.x) / 2, (n0.y + n1.y) / 2};
    } else if (IsBezierStart(n0)) {
      const POSITION at2 = NextInRing(second, at1);
      const tagsu_dPOINT& n2 = second.GetAt(at2);
      const tagsu_dPOINT& n3 = second.GetAt(NextInRing(second, at2));
      probe = {(n0.x + 3 * n1.x + 3 * n2.x + n3.x) / 8, (n0.y + 3 * n1.y + 3 * n2.y + n3.y) / 8};
    }  // other kinds test the previous probe again
    leadsIn = IsPointInPolygon(polygon, n, probe.x, probe.y) >= 0;
  }
  if (!leadsIn) return;
  POSITION pos = second.GetHeadPosition();
  second.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    second.GetNext(pos);
    second.MoveToHead(at);
  }
}

void TraceUnionContours(DesignPointList& path, DesignPointList& first, const DesignPointList& second,
                        GroupIndexList& groups) {
  Walk(path, first, second, groups, {true, true, kShapedOutline, kPlainOutline});
}

void TraceIntersectionContours(DesignPointList& path, DesignPointList& first, const DesignPointList& second,
                               GroupIndexList& groups) {
  Walk(path, first, second, groups, {true, true, kShapedOutline, kShapedOutline});
}

void TraceDifferenceContours(DesignPointList& path, DesignPointList& first, const DesignPointList& second,
                             GroupIndexList& groups) {
  Walk(path, first, second, groups, {false, false, kPlainOutline, kPlainOutline});
}

}  // namespace kuv
