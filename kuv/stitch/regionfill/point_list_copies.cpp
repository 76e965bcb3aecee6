#include "kuv/stitch/regionfill/point_list_copies.h"

#include <cmath>
#include <memory>
#include <vector>

namespace kuv::regionfill {

int CopyPointList(su_CalcList& destination, const su_CalcList& source) {
  CopyPointListUpTo(destination, source, nullptr);
  return 1;
}

void CopyPointListUpTo(su_CalcList& destination, const su_CalcList& source, const su_CalcNode* end) {
  CalcListDeleteAll(destination);
  for (const su_CalcNode* node = source.head; node; node = node->next) {
    AppendPointCopy(destination, *PointOf(node));
    if (node == end) break;
  }
}

void CopyPointListInto(const su_CalcList& source, su_CalcList& destination, su_CalcNode** outFirst,
                       su_CalcNode** outLast, BYTE atHead) {
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  if (atHead) {
    for (const su_CalcNode* node = source.tail; node; node = node->prev) {
      first = PrependPointCopy(destination, *PointOf(node));
      if (!last) last = first;
    }
  } else {
    for (const su_CalcNode* node = source.head; node; node = node->next) {
      last = AppendPointCopy(destination, *PointOf(node));
      if (!first) first = last;
    }
  }
  if (outFirst) *outFirst = first;
  if (outLast) *outLast = last;
}

int CopyIntList(su_CalcList& destination, const su_CalcList& source) {
  CalcListDeleteAll<INT>(destination);
  for (const su_CalcNode* node = source.head; node; node = node->next) {
    auto cell = std::make_unique<INT>(*static_cast<const INT*>(node->data));
    CalcListAddTail(destination, cell.get());
    cell.release();
  }
  return 1;
}

void AppendFillPointsCopy(const su_CalcList& source, su_CalcList& target, BYTE forward) {
  if (forward) {
    for (const su_CalcNode* node = source.head; node; node = node->next) AppendPointCopy(target, *PointOf(node));
  } else {
    for (const su_CalcNode* node = source.tail; node; node = node->prev) AppendPointCopy(target, *PointOf(node));
  }
}

namespace {

void AppendRing(const su_CalcList& ring, su_CalcList& target, const su_CalcNode* start, bool repeatHead) {
  if (!start) return;
  for (const su_CalcNode* node = start; node; node = node->next) AppendPointCopy(target, *PointOf(node));
  if (start == ring.head && !repeatHead) return;
  for (const su_CalcNode* node = ring.head; node; node = node->next) {
    AppendPointCopy(target, *PointOf(node));
    if (node == start) break;
  }
}

bool IsAtTarget(const su_CalcPoint& p, double x, double y) {
  return std::fabs(p.x - x) <= 1e-6 && std::fabs(p.y - y) <= 1e-6;
}

double StepLength(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void AppendFillPointsFrom(const su_CalcList& ring, su_CalcList& target, const su_CalcNode* start) {
  AppendRing(ring, target, start, false);
}

void CopyRingFromNode(const su_CalcList& ring, const su_CalcNode* start, su_CalcList& target) {
  AppendRing(ring, target, start, true);
}

void ShortestRingPath(const su_CalcList& ring, const su_CalcNode* start, su_CalcList& output, double targetX,
                      double targetY) {
  if (!ring.head || !start) return;
  // The closed sequence from the start point round to it again, as pointers: only the chosen way is copied.
  std::vector<const su_CalcPoint*> sequence;
  sequence.reserve(size_t(ring.count) + 1);
  for (const su_CalcNode* node = start; node; node = node->next) sequence.push_back(PointOf(node));
  if (start != ring.head) {
    for (const su_CalcNode* node = ring.head; node; node = node->next) {
      sequence.push_back(PointOf(node));
      if (node == start) break;
    }
  }

  const size_t last = sequence.size() - 1;
  size_t forwardEnd = 0;
  double forwardLength = 0;
  for (;; ++forwardEnd) {
    if (forwardEnd > 0) forwardLength += StepLength(*sequence[forwardEnd - 1], *sequence[forwardEnd]);
    if (IsAtTarget(*sequence[forwardEnd], targetX, targetY) || forwardEnd == last) break;
  }
  size_t backwardEnd = last;
  double backwardLength = 0;
  for (;; --backwardEnd) {
    if (backwardEnd < last) backwardLength += StepLength(*sequence[backwardEnd + 1], *sequence[backwardEnd]);
    if (IsAtTarget(*sequence[backwardEnd], targetX, targetY) || backwardEnd == 0) break;
  }

  // Built aside first: the output may be the ring itself.
  su_CalcList chosen;
  if (forwardLength < backwardLength) {
    for (size_t i = 0; i <= forwardEnd; ++i) AppendPointCopy(chosen, *sequence[i]);
  } else {
    for (size_t i = last + 1; i-- > backwardEnd;) AppendPointCopy(chosen, *sequence[i]);
  }
  CalcListDeleteAll(output);
  CalcListAppendNodes(output, chosen);
}

}  // namespace kuv::regionfill
