#include "kuv/stitch/columnengine/branch_paths.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/curve_stepping.h"
#include "kuv/stitch/columnengine/path_stepping.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kJunction = 1;
constexpr int kNone = -1;

const tagBranchLink* LinkOf(const tagGROUP_INDEX& group) {
  return GroupKindOf(group) == kGroupReference ? static_cast<const tagBranchLink*>(group.attached) : nullptr;
}

POSITION After(const DesignPointList& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}

bool StartsStraightPiece(BYTE kind) { return kind == kPointLine || kind == kPointSpline || kind == kPointSpline2; }
bool StartsBezierPiece(BYTE kind) { return kind == kPointBezier || kind == kPointBezierInRun; }

// The end of the piece that starts at `pos`; null when the piece misses points or the kind starts none. Points that
// the groups refer to (ends and junctions) are never inside a piece, as the inner points give way to new ones.
POSITION PieceEnd(const DesignPointList& points, POSITION pos, POSITION last,
                  const std::unordered_set<POSITION>& kept) {
  const BYTE kind = points.GetAt(pos).kind;
  if (StartsStraightPiece(kind)) return After(points, pos);
  if (kind == kPointArcStart) {
    const POSITION middle = After(points, pos);
    if (middle == nullptr || middle == last || kept.contains(middle)) return middle;
    return After(points, middle);
  }
  if (!StartsBezierPiece(kind)) return nullptr;
  // A Bezier run goes on over its control points and inner joints, up to a junction or the branch's end.
  for (POSITION q = After(points, pos); q != nullptr; q = After(points, q)) {
    const tagsu_dPOINT& p = points.GetAt(q);
    if (q == last || kept.contains(q) || (p.kind != kPointBezierControl && p.kind != kPointBezierInRun)) return q;
  }
  return nullptr;
}

void StepPiece(const DesignPointList& piece, bool curved, const tagStitchParamBlock& parameters,
               DesignPointList& stepped) {
  const tagRunParm& run = parameters.m_Run;
  const double length = 10 * run.m_dLength;
  if (curved && run.m_bVariableLength != 0) {
    StepPathAdaptive(piece, stepped, 10 * run.m_dMinStep, length, 10 * run.m_dChordHeight);
  } else {
    StepPathAtLength(piece, 0, stepped, length, length);
  }
}

// One branch of the working lists: its points in order, its parent and where it hangs.
struct Branch {
  std::vector<POSITION> nodes;
  bool closed = false;
  int parent = kNone;
  POSITION junction = nullptr;
};

// The stitches of the route through the branches.
class BranchRoute {
 public:
  BranchRoute(const DesignPointList& points, const GroupIndexList& groups, StitchPointList& out, int repeats);

  int BranchOf(POSITION group) const {
    const auto found = m_byGroup.find(group);
    return found == m_byGroup.end() ? kNone : found->second;
  }

  void Sew(const std::vector<int>& startChain, POSITION startPoint, const std::vector<int>& endChain,
           POSITION endPoint);

 private:
  struct Excluded {
    int a = kNone, b = kNone;
    bool Has(int branch) const { return branch == a || branch == b; }
  };

  size_t IndexIn(int branch, POSITION point) const;
  void Emit(POSITION point, int repeats);
  void SewHanging(POSITION point, Excluded excluded, int repeats);
  // Stitches the points from index `from` (left out) to `to` (included) one way, with the hanging branches of the
  // points reached when `sides` is set.
  void Walk(int branch, size_t from, size_t to, int repeats, bool sides, Excluded excluded);
  // Round a closed branch (its last point stands on its first) from `from` to a different `to`, without hanging
  // branches.
  void WalkLoopForward(int branch, size_t from, size_t to, int repeats);
  void WalkLoopBackward(int branch, size_t from, size_t to, int repeats);
  // The shorter way round a closed branch (forward on a tie), without hanging branches.
  void WalkLoopShorter(int branch, size_t from, size_t to, int repeats);
  size_t LoopIndex(int branch, size_t index) const { return index + 1 == m_branches[branch].nodes.size() ? 0 : index; }

  void StitchBranchOutAndBack(int branch, int repeats);
  void StitchAncestorsOutAndBack(int branch);

  void SewStartChain(const std::vector<int>& chain, size_t meeting, POSITION startPoint);
  void SewMeetingBranch(int branch, POSITION arrival, POSITION leaving, Excluded children);
  void SewEndChain(const std::vector<int>& chain, size_t meeting, POSITION endPoint);

  const DesignPointList& m_points;
  StitchPointList& m_out;
  const int m_repeats;
  std::vector<Branch> m_branches;
  std::vector<bool> m_sewnOut;
  std::unordered_map<POSITION, int> m_byGroup;
  std::unordered_map<POSITION, std::vector<int>> m_hanging;  // junction point -> branches, in group order
};

BranchRoute::BranchRoute(const DesignPointList& points, const GroupIndexList& groups, StitchPointList& out, int repeats)
    : m_points(points), m_out(out), m_repeats(repeats) {
  for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const tagGROUP_INDEX& group = groups.GetNext(pos);
    Branch& branch = m_branches.emplace_back();
    branch.closed = GroupLowByte(group) != 0;
    for (POSITION p = group.first; p != nullptr;) {
      branch.nodes.push_back(p);
      if (p == group.last) break;
      points.GetNext(p);
    }
    m_byGroup.emplace(at, int(m_branches.size()) - 1);
  }
  int index = 0;
  for (const tagGROUP_INDEX& group : groups) {
    if (const tagBranchLink* link = LinkOf(group); link != nullptr && link->group != nullptr) {
      m_branches[index].parent = BranchOf(link->group);
      m_branches[index].junction = link->point;
    }
    ++index;
  }
  // Links that run round in a circle reach no main path: such branches hang nowhere.
  for (Branch& branch : m_branches) {
    int up = branch.parent;
    size_t steps = 0;
    while (up != kNone && steps++ <= m_branches.size()) up = m_branches[up].parent;
    if (up != kNone) branch.parent = kNone;
  }
  for (size_t i = 0; i < m_branches.size(); ++i) {
    if (m_branches[i].parent != kNone) m_hanging[m_branches[i].junction].push_back(int(i));
  }
  m_sewnOut.assign(m_branches.size(), false);
}

size_t BranchRoute::IndexIn(int branch, POSITION point) const {
  const std::vector<POSITION>& nodes = m_branches[branch].nodes;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i] == point) return i;
  }
  return 0;
}

void BranchRoute::Emit(POSITION point, int repeats) {
  const tagsu_dPOINT& p = m_points.GetAt(point);
  const tagSTITCH_PT stitch = StitchPointAt(p.x, p.y);
  if (repeats > 0 && !m_out.IsEmpty()) {
    const tagSTITCH_PT previous = m_out.GetTail();
    for (int i = 0; i < repeats; ++i) {
      m_out.AddTail(stitch);
      m_out.AddTail(previous);
    }
  }
  m_out.AddTail(stitch);
}

void BranchRoute::SewHanging(POSITION point, Excluded excluded, int repeats) {
  if (m_points.GetAt(point).mark != kJunction) return;
  const auto found = m_hanging.find(point);
  if (found == m_hanging.end()) return;
  for (const int child : found->second) {
    if (!excluded.Has(child)) StitchBranchOutAndBack(child, repeats);
  }
}

void BranchRoute::Walk(int branch, size_t from, size_t to, int repeats, bool sides, Excluded excluded) {
  const std::vector<POSITION>& nodes = m_branches[branch].nodes;
  while (from != to) {
    from = from < to ? from + 1 : from - 1;
    Emit(nodes[from], repeats);
    if (sides) SewHanging(nodes[from], excluded, repeats);
  }
}

void BranchRoute::WalkLoopForward(int branch, size_t from, size_t to, int repeats) {
  if (to < from) {
    Walk(branch, from, m_branches[branch].nodes.size() - 1, repeats, false, {});
    from = 0;
  }
  Walk(branch, from, to, repeats, false, {});
}

void BranchRoute::WalkLoopBackward(int branch, size_t from, size_t to, int repeats) {
  const size_t last = m_branches[branch].nodes.size() - 1;
  if (to > from) {
    Walk(branch, from, 0, repeats, false, {});
    from = last;
  }
  Walk(branch, from, to, repeats, false, {});
}

void BranchRoute::WalkLoopShorter(int branch, size_t from, size_t to, int repeats) {
  const size_t span = m_branches[branch].nodes.size() - 1;
  from = LoopIndex(branch, from);
  to = LoopIndex(branch, to);
  if (from == to || span == 0) return;
  const size_t forward = to > from ? to - from : span - from + to;
  if (forward <= span - forward) {
    WalkLoopForward(branch, from, to, repeats);
  } else {
    WalkLoopBackward(branch, from, to, repeats);
  }
}

void BranchRoute::StitchBranchOutAndBack(int branch, int repeats) {
  // A branch is sewn out and back once, also where links read from a file hang it inside itself.
  if (m_sewnOut[branch]) return;
  m_sewnOut[branch] = true;
  const Branch& b = m_branches[branch];
  SewHanging(b.nodes.front(), {}, repeats);
  const size_t last = b.nodes.size() - 1;
  Walk(branch, 0, last, repeats, true, {});
  if (!b.closed && last > 0) Walk(branch, last, 0, 0, false, {});
}

void BranchRoute::StitchAncestorsOutAndBack(int branch) {
  const int parent = m_branches[branch].parent;
  if (parent == kNone) return;
  const Branch& p = m_branches[parent];
  const size_t junction = IndexIn(parent, m_branches[branch].junction);
  const size_t last = p.nodes.size() - 1;
  Walk(parent, junction, last, 0, true, {branch});
  if (!p.closed) Walk(parent, last, 0, 0, false, {});
  StitchAncestorsOutAndBack(parent);
  if (p.closed) SewHanging(p.nodes.front(), {branch}, 0);
  Walk(parent, 0, junction, 0, true, {branch});
}

void BranchRoute::SewStartChain(const std::vector<int>& chain, size_t meeting, POSITION startPoint) {
  for (size_t i = 0; i < meeting; ++i) {
    const int branch = chain[i];
    const Branch& b = m_branches[branch];
    const int cameFrom = i == 0 ? kNone : chain[i - 1];
    const size_t entry = IndexIn(branch, i == 0 ? startPoint : m_branches[cameFrom].junction);
    const size_t last = b.nodes.size() - 1;
    if (i == 0) Emit(b.nodes[entry], 0);
    SewHanging(b.nodes[entry], {cameFrom}, 0);
    if (!b.closed) {
      Walk(branch, entry, last, 0, true, {cameFrom});
      Walk(branch, last, entry, 0, false, {});
      Walk(branch, entry, 0, 0, true, {cameFrom});
    } else {
      // Once round from the entry back to it, then the shorter way to the first point.
      Walk(branch, entry, last, 0, true, {cameFrom});
      if (entry != 0) {
        SewHanging(b.nodes.front(), {cameFrom}, 0);
        Walk(branch, 0, entry, 0, true, {cameFrom});
      }
      WalkLoopShorter(branch, entry, 0, 0);
    }
  }
}

void BranchRoute::SewMeetingBranch(int branch, POSITION arrival, POSITION leaving, Excluded children) {
  const Branch& b = m_branches[branch];
  const size_t e = IndexIn(branch, arrival);
  const size_t x = IndexIn(branch, leaving);
  const size_t t = b.nodes.size() - 1;
  if (b.closed) {
    // Once round from the arrival with the branches on the loop, then on to the leaving point the shorter way.
    Walk(branch, e, t, 0, true, children);
    StitchAncestorsOutAndBack(branch);
    if (e != 0) {
      SewHanging(b.nodes.front(), children, 0);
      Walk(branch, 0, e, 0, true, children);
    }
    WalkLoopShorter(branch, e, x, m_repeats);
    return;
  }
  if (e < x) {
    Walk(branch, e, 0, m_repeats, true, children);
    StitchAncestorsOutAndBack(branch);
    Walk(branch, 0, e, 0, false, {});
    Walk(branch, e, t, m_repeats, true, children);
    Walk(branch, t, x, 0, false, {});
  } else {
    Walk(branch, e, t, m_repeats, true, children);
    Walk(branch, t, e, 0, false, {});
    Walk(branch, e, 0, m_repeats, true, children);
    StitchAncestorsOutAndBack(branch);
    Walk(branch, 0, x, 0, false, {});
  }
}

void BranchRoute::SewEndChain(const std::vector<int>& chain, size_t meeting, POSITION endPoint) {
  for (size_t j = meeting; j-- > 0;) {
    const int branch = chain[j];
    const Branch& b = m_branches[branch];
    const int next = j == 0 ? kNone : chain[j - 1];
    const size_t target = IndexIn(branch, j == 0 ? endPoint : m_branches[next].junction);
    const size_t last = b.nodes.size() - 1;
    SewHanging(b.nodes.front(), {next}, 0);
    if (!b.closed) {
      Walk(branch, 0, last, m_repeats, true, {next});
      Walk(branch, last, target, 0, false, {});
    } else {
      Walk(branch, 0, last, 0, true, {next});
      WalkLoopShorter(branch, 0, target, m_repeats);
    }
  }
}

void BranchRoute::Sew(const std::vector<int>& startChain, POSITION startPoint, const std::vector<int>& endChain,
                      POSITION endPoint) {
  size_t ms = 0, me = 0;
  bool met = false;
  for (ms = 0; ms < startChain.size() && !met; ++ms) {
    for (me = 0; me < endChain.size(); ++me) {
      if (endChain[me] == startChain[ms]) {
        met = true;
        break;
      }
    }
  }
  if (!met) return;
  --ms;
  const int meeting = startChain[ms];
  const int startChild = ms == 0 ? kNone : startChain[ms - 1];
  const int endChild = me == 0 ? kNone : endChain[me - 1];
  const POSITION arrival = ms == 0 ? startPoint : m_branches[startChild].junction;
  const POSITION leaving = me == 0 ? endPoint : m_branches[endChild].junction;

  SewStartChain(startChain, ms, startPoint);
  if (ms == 0) Emit(arrival, 0);
  const Excluded children{startChild, endChild};
  SewHanging(arrival, children, 0);
  SewMeetingBranch(meeting, arrival, leaving, children);
  SewEndChain(endChain, me, endPoint);
}

// Lengths from a design file that are not positive would leave the branches unstepped: such a path is not sewn.
bool HasUsableLengths(const tagRunParm& run) {
  const auto positive = [](double value) { return value > 0 && std::isfinite(value); };
  return positive(run.m_dLength) &&
         (run.m_bVariableLength == 0 || (positive(run.m_dMinStep) && positive(run.m_dChordHeight)));
}

// The repeat count of the passes: 3, 5, 7 and 9 sew every stitch of the route 3 to 9 times.
int RepeatsOf(BYTE passes) { return passes == 3 || passes == 5 || passes == 7 || passes == 9 ? passes / 2 : 0; }

}  // namespace

void CopyBranchGroups(const DesignPointList& points, const tagGroupParamBlock& geometry, DesignPointList& workPoints,
                      GroupIndexList& workGroups) {
  std::unordered_map<POSITION, POSITION> copyOf;
  for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    tagsu_dPOINT p = points.GetNext(pos);
    p.mark = 0;
    copyOf.emplace(at, workPoints.AddTail(p));
  }
  const auto copied = [&copyOf](POSITION source) {
    const auto found = copyOf.find(source);
    return found == copyOf.end() ? nullptr : found->second;
  };
  std::unordered_map<POSITION, POSITION> groupCopy;
  for (POSITION pos = geometry.m_GroupInfo.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const tagGROUP_INDEX& source = geometry.m_GroupInfo.GetNext(pos);
    tagGROUP_INDEX group;
    group.first = copied(source.first);
    group.last = copied(source.last);
    if (group.first == nullptr || group.last == nullptr) continue;
    group.flags = WORD(GroupLowByte(source) | (kGroupReference << 8));
    group.attached = new tagBranchLink;
    groupCopy.emplace(at, workGroups.AddTail(group));
  }
  for (POSITION pos = geometry.m_GroupInfo.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const tagBranchLink* link = LinkOf(geometry.m_GroupInfo.GetNext(pos));
    const auto made = groupCopy.find(at);
    if (link == nullptr || made == groupCopy.end()) continue;
    const auto parent = groupCopy.find(link->group);
    const POSITION junction = copied(link->point);
    if (parent == groupCopy.end() || junction == nullptr) continue;
    auto* workLink = static_cast<tagBranchLink*>(workGroups.GetAt(made->second).attached);
    workLink->group = parent->second;
    workLink->point = junction;
    workPoints.GetAt(junction).mark = kJunction;
  }
  for (tagGROUP_INDEX& group : workGroups) {
    if (GroupLowByte(group) == 0) continue;
    tagsu_dPOINT closing = workPoints.GetAt(group.first);
    closing.kind = kPointLine;
    closing.mark = 0;
    group.last = workPoints.InsertAfter(group.last, closing);
  }
}

void RestepBranchGroups(DesignPointList& workPoints, const GroupIndexList& workGroups,
                        const tagStitchParamBlock& parameters) {
  std::unordered_set<POSITION> kept;
  for (const tagGROUP_INDEX& group : workGroups) {
    kept.insert(group.first);
    kept.insert(group.last);
    if (const tagBranchLink* link = LinkOf(group); link != nullptr && link->point != nullptr) kept.insert(link->point);
  }
  DesignPointList piece, stepped;
  for (const tagGROUP_INDEX& group : workGroups) {
    if (group.first == group.last) continue;
    for (POSITION pos = group.first; pos != nullptr && pos != group.last;) {
      const POSITION end = PieceEnd(workPoints, pos, group.last, kept);
      if (end == nullptr) {
        if (StartsStraightPiece(workPoints.GetAt(pos).kind) || StartsBezierPiece(workPoints.GetAt(pos).kind) ||
            workPoints.GetAt(pos).kind == kPointArcStart) {
          break;  // a piece missing its points ends the branch's walk
        }
        workPoints.GetNext(pos);
        continue;
      }
      piece.RemoveAll();
      for (POSITION q = pos; q != nullptr;) {
        const POSITION at = q;
        piece.AddTail(workPoints.GetNext(q));
        if (at == end) break;
      }
      // Two points make a straight piece whatever the first one's kind (a curve cut short by a kept point).
      const bool straight = piece.GetCount() == 2;
      if (straight) piece.GetHead().kind = kPointLine;
      piece.GetTail().kind = kPointLine;
      stepped.RemoveAll();
      StepPiece(piece, !straight, parameters, stepped);
      // The inner control points give way to the stepped positions; the piece's ends keep their nodes.
      for (POSITION q = After(workPoints, pos); q != end;) {
        const POSITION at = q;
        workPoints.GetNext(q);
        workPoints.RemoveAt(at);
      }
      POSITION s = stepped.GetHeadPosition();
      if (s != nullptr) stepped.GetNext(s);
      for (; s != nullptr && s != stepped.GetTailPosition();) {
        tagsu_dPOINT p = stepped.GetNext(s);
        p.mark = 0;
        p.kind = kPointLine;
        workPoints.InsertBefore(end, p);
      }
      pos = end;
    }
  }
}

void FindNearestBranchPoint(const DesignPointList& workPoints, const GroupIndexList& workGroups, POSITION& found,
                            GroupIndexList& routeGroups, double x, double y) {
  found = workPoints.GetHeadPosition();
  POSITION foundGroup = workGroups.GetHeadPosition();
  if (found == nullptr || foundGroup == nullptr) return;
  const tagsu_dPOINT& head = workPoints.GetHead();
  double best = GetDistance(head.x, head.y, x, y);
  for (POSITION g = workGroups.GetHeadPosition(); g != nullptr;) {
    const POSITION groupAt = g;
    const tagGROUP_INDEX& group = workGroups.GetNext(g);
    for (POSITION p = group.first; p != nullptr;) {
      const POSITION at = p;
      const tagsu_dPOINT& point = workPoints.GetNext(p);
      const double d = GetDistance(point.x, point.y, x, y);
      if (d < best) {
        best = d;
        found = at;
        foundGroup = groupAt;
      }
      if (at == group.last) break;
    }
  }
  for (size_t steps = 0; foundGroup != nullptr && steps <= size_t(workGroups.GetCount()); ++steps) {
    const tagGROUP_INDEX& group = workGroups.GetAt(foundGroup);
    routeGroups.AddTail(group);
    const tagBranchLink* link = LinkOf(group);
    foundGroup = link == nullptr ? nullptr : link->group;
  }
}

void GenerateStitchesKind10(tagGroupParamBlock& geometry, StitchPointList& stitches, const DesignPointList& points,
                            const tagStitchParamBlock& parameters) {
  if (points.IsEmpty() || geometry.m_GroupInfo.IsEmpty() || !HasUsableLengths(parameters.m_Run)) return;
  DesignPointList workPoints;
  GroupIndexList workGroups;
  CopyBranchGroups(points, geometry, workPoints, workGroups);
  if (!workGroups.IsEmpty()) {
    RestepBranchGroups(workPoints, workGroups, parameters);
    GroupIndexList startGroups, endGroups;
    POSITION startPoint = nullptr, endPoint = nullptr;
    const tagsu_dPOINT& start = geometry.m_Points[kGeometryStartPointSlot];
    const tagsu_dPOINT& end = geometry.m_Points[kGeometryEndPointSlot];
    FindNearestBranchPoint(workPoints, workGroups, startPoint, startGroups, start.x, start.y);
    FindNearestBranchPoint(workPoints, workGroups, endPoint, endGroups, end.x, end.y);

    BranchRoute route(workPoints, workGroups, stitches, RepeatsOf(parameters.m_Run.m_byBackForthCount));
    // The route lists hold copies of the groups: a branch is known by its first point.
    std::unordered_map<POSITION, int> byFirst;
    int index = 0;
    for (const tagGROUP_INDEX& group : workGroups) byFirst.emplace(group.first, index++);
    const auto chainOf = [&byFirst](const GroupIndexList& groups) {
      std::vector<int> chain;
      for (const tagGROUP_INDEX& group : groups) chain.push_back(byFirst.at(group.first));
      return chain;
    };
    route.Sew(chainOf(startGroups), startPoint, chainOf(endGroups), endPoint);
  }
  ClearGroupIndexList(&workGroups);
}

}  // namespace kuv::columnengine
