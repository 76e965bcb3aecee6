#include "kuv/model/parm/list_functions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/control_point_paths.h"

namespace kuv {

namespace {

// The positions of a list, so that indexes resolve without walking the list once per lookup.
template <class List>
std::vector<POSITION> PositionsOf(const List& list) {
  std::vector<POSITION> positions;
  positions.reserve(std::size_t(list.GetCount()));
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr; list.GetNext(pos)) positions.push_back(pos);
  return positions;
}

// The position at base + index; null for a negative index or one past the list.
POSITION Rebased(const std::vector<POSITION>& positions, std::size_t base, INT index) {
  if (index < 0) return nullptr;
  const std::size_t at = base + std::size_t(index);
  return at < positions.size() ? positions[at] : nullptr;
}

bool IsEmptyRect(const RECT& r) { return r.left == r.top && r.top == r.right && r.right == r.bottom; }

}  // namespace

void AppendSuPointRange(DesignPointList& target, const DesignPointList& source, INT first, INT last) {
  if (first < 0 || first >= source.GetCount()) return;
  const DesignPointList copy = &target == &source ? source : DesignPointList();
  const DesignPointList& from = &target == &source ? copy : source;
  INT index = first;
  for (POSITION pos = from.FindIndex(first); pos != nullptr; ++index) {
    target.AddTail(from.GetNext(pos));
    if (index == last) break;
  }
}

void AppendSuPointsUntil(DesignPointList& target, const DesignPointList& source, POSITION start, POSITION end) {
  if (&target == &source) {
    const DesignPointList copy = source;
    POSITION mappedStart = nullptr;
    POSITION mappedEnd = nullptr;
    for (POSITION s = source.GetHeadPosition(), c = copy.GetHeadPosition(); s != nullptr;
         source.GetNext(s), copy.GetNext(c)) {
      if (s == start) mappedStart = c;
      if (s == end) mappedEnd = c;
    }
    AppendSuPointsUntil(target, copy, mappedStart, mappedEnd);
    return;
  }
  for (POSITION pos = start; pos != nullptr;) {
    const POSITION here = pos;
    target.AddTail(source.GetNext(pos));
    if (here == end) break;
  }
}

void ScaleSuPointList(const DesignPointList& pathPoints, const GroupIndexList& pathGroups, DesignPointList& points,
                      double factor) {
  tagsu_dBOX box;
  GetPathBoundingBox(box, pathPoints, pathGroups);
  for (tagsu_dPOINT& p : points) {
    p.x = box.min.x + (p.x - box.min.x) * factor;
    p.y = box.min.y + (p.y - box.min.y) * factor;
  }
}

void AppendPathWithSegments(const DesignPointList& sourcePoints, const GroupIndexList& sourceGroups,
                            DesignPointList& targetPoints, GroupIndexList& targetGroups) {
  const std::size_t a = std::size_t(targetPoints.GetCount());
  const std::size_t b = std::size_t(targetGroups.GetCount());
  const DesignPointList pointCopy = &sourcePoints == &targetPoints ? sourcePoints : DesignPointList();
  const DesignPointList& points = &sourcePoints == &targetPoints ? pointCopy : sourcePoints;
  for (const tagsu_dPOINT& p : points) targetPoints.AddTail(p);
  const std::vector<POSITION> pointAt = PositionsOf(targetPoints);

  // The groups go in first, so that a reference to a later group of the source finds its copy.
  std::vector<const tagGROUP_INDEX*> sources;
  sources.reserve(std::size_t(sourceGroups.GetCount()));
  for (const tagGROUP_INDEX& g : sourceGroups) sources.push_back(&g);
  std::vector<POSITION> added;
  added.reserve(sources.size());
  for (const tagGROUP_INDEX* g : sources) {
    tagGROUP_INDEX copy;
    copy.first = Rebased(pointAt, a, SlotToOrdinal(g->first));
    copy.last = Rebased(pointAt, a, SlotToOrdinal(g->last));
    copy.flags = g->flags;
    copy.value = g->value;
    added.push_back(targetGroups.AddTail(copy));
  }
  const std::vector<POSITION> groupAt = PositionsOf(targetGroups);

  for (std::size_t i = 0; i < sources.size(); ++i) {
    const tagGROUP_INDEX& from = *sources[i];
    tagGROUP_INDEX& to = targetGroups.GetAt(added[i]);
    if (from.attached == nullptr) continue;
    if (GroupKindOf(from) == kGroupConnection) {
      const auto& shape = *static_cast<const tagDirection_Info*>(from.attached);
      auto* copy = new tagDirection_Info(shape);
      copy->firstGroup = Rebased(groupAt, b, SlotToOrdinal(shape.firstGroup));
      copy->secondGroup = Rebased(groupAt, b, SlotToOrdinal(shape.secondGroup));
      copy->firstPiece = Rebased(pointAt, a, SlotToOrdinal(shape.firstPiece));
      copy->secondPiece = Rebased(pointAt, a, SlotToOrdinal(shape.secondPiece));
      to.attached = copy;
    } else if (GroupKindOf(from) == kGroupReference) {
      const auto& pair = *static_cast<const tagGroupPair*>(from.attached);
      to.attached = new tagGroupPair{Rebased(groupAt, b, SlotToOrdinal(pair.group)),
                                     Rebased(pointAt, a, SlotToOrdinal(pair.point))};
    }
  }
}

void UnionRectangles(const RECT& a, RECT& out, const RECT& b) {
  const bool aEmpty = IsEmptyRect(a);
  const bool bEmpty = IsEmptyRect(b);
  if (aEmpty && bEmpty) {
    out = RECT{0, 0, 0, 0};
  } else if (bEmpty) {
    out = a;
  } else if (aEmpty) {
    out = b;
  } else {
    out = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
  }
}

void BytePairsToValues(const BYTE* bytes, ValueList& values, INT byteCount) {
  if (bytes == nullptr) return;
  for (INT i = 0; i + 1 < byteCount; i += 2) values.AddTail((100.0 * bytes[i] + bytes[i + 1]) / 100.0);
}

void ValuesToBytePairs(const ValueList& values, std::unique_ptr<BYTE[]>& buffer, INT& byteCount) {
  const INT count = INT(values.GetCount());
  buffer = std::make_unique<BYTE[]>(std::size_t(2 * count + 1));
  INT at = 0;
  for (const double v : values) {
    const double scaled = v * 100.0;
    const long long k = std::isfinite(scaled) && std::fabs(scaled) < 9.0e18 ? static_cast<long long>(scaled) : 0;
    const long long whole = k / 100;
    buffer[at++] = BYTE(whole);
    buffer[at++] = BYTE(k - 100 * whole);
  }
  byteCount = 2 * count;
}

}  // namespace kuv
