#include "kuv/stitch/regionfill/span_operations.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace kuv::regionfill {

void AppendSpanPoints(const su_CalcList& spans, su_CalcList& pointDestination, su_CalcList& spanDestination) {
  for (const su_CalcNode* node = spans.head; node; node = node->next) {
    const auto& span = *static_cast<const su_CalcSpan*>(node->data);
    auto copy = std::make_unique<su_CalcSpan>(span);
    copy->first = copy->last = nullptr;
    for (const su_CalcNode* at = span.first; at; at = at->next) {
      copy->last = AppendPointCopy(pointDestination, *PointOf(at));
      if (!copy->first) copy->first = copy->last;
      if (at == span.last) break;
    }
    CalcListAddTail(spanDestination, copy.get());
    copy.release();
  }
}

int CopySpanSet(const su_CalcList& sourcePoints, const su_CalcList& sourceSpans, su_CalcList& pointDestination,
                su_CalcList& spanDestination) {
  CalcListDeleteAll(pointDestination);
  CalcListDeleteAll<su_CalcSpan>(spanDestination);
  if (!sourcePoints.head) return 0;
  AppendSpanPoints(sourceSpans, pointDestination, spanDestination);
  return 1;
}

void CopySpanPoints(const su_CalcSpan& span, su_CalcList& destination) {
  CalcListDeleteAll(destination);
  for (const su_CalcNode* node = span.first; node; node = node->next) {
    AppendPointCopy(destination, *PointOf(node));
    if (node == span.last) break;
  }
}

int ReplaceSpanInterior(su_CalcList& refined, su_CalcList& crossings, const su_CalcSpan& span, su_CalcNode* spanLast,
                        su_CalcList& shared) {
  if (!refined.indexValid) CalcListBuildIndex(refined);
  // The anchors are the refined list as it was: the insertions below do not move them.
  su_CalcNode** const anchors = refined.index;
  const INT anchorCount = refined.count;

  su_CalcNode* previousAnchor = nullptr;
  su_CalcNode* previousInserted = nullptr;
  INT inserted = 0;
  for (su_CalcNode* node = crossings.head; node; node = node->next) {
    su_CalcPoint& crossing = *PointOf(node);
    su_CalcNode* anchor =
        crossing.position >= 0 && crossing.position < anchorCount ? anchors[crossing.position] : nullptr;
    if (!anchor) {
      crossing.link = nullptr;
      continue;
    }
    su_CalcNode* after = anchor == previousAnchor ? previousInserted : anchor;
    previousInserted = InsertPointCopyAfter(after, refined, crossing);
    previousAnchor = anchor;
    crossing.position += inserted + 1;
    crossing.link = previousInserted;
    ++inserted;
  }

  // The span's interior goes; a one-point span has none.
  for (su_CalcNode* node = span.first && span.first != spanLast ? span.first->next : nullptr;
       node && node != spanLast;) {
    su_CalcNode* next = node->next;
    DeletePointAt(node, shared);
    node = next;
  }
  if (refined.head && span.first && spanLast) {
    CopyCalcPoint(*PointOf(span.first), *PointOf(refined.head));
    CopyCalcPoint(*PointOf(spanLast), *PointOf(refined.tail));
    PointOf(refined.head)->link = PointOf(span.first)->link = span.first;
    PointOf(refined.tail)->link = PointOf(spanLast)->link = spanLast;
    su_CalcNode* at = span.first;
    for (su_CalcNode* node = refined.head->next; node && node != refined.tail; node = node->next) {
      at = InsertPointCopyAfter(at, shared, *PointOf(node));
      PointOf(node)->link = PointOf(at)->link = at;
    }
  }

  for (su_CalcNode* node = crossings.head; node; node = node->next) {
    su_CalcPoint& crossing = *PointOf(node);
    if (crossing.link) crossing.link = PointOf(crossing.link)->link;
  }
  return 1;
}

namespace {

void SortRunInterior(const su_CalcNode* first, const su_CalcNode* last) {
  const su_CalcPoint& f = *PointOf(first);
  const su_CalcPoint& e = *PointOf(last);
  const bool alongX = std::fabs(e.y - f.y) < std::fabs(e.x - f.x);
  const bool ascending = alongX ? e.x > f.x : e.y > f.y;

  std::vector<su_CalcPoint*> interior;
  for (const su_CalcNode* node = first->next; node && node != last; node = node->next)
    interior.push_back(PointOf(node));
  std::vector<std::pair<double, double>> xy;
  xy.reserve(interior.size());
  for (const su_CalcPoint* p : interior) xy.emplace_back(p->x, p->y);
  const auto key = [alongX](const std::pair<double, double>& p) { return alongX ? p.first : p.second; };
  // Stable, as the insertion sort it stands for: equal keys keep their order.
  std::stable_sort(xy.begin(), xy.end(),
                   [&](const auto& a, const auto& b) { return ascending ? key(a) < key(b) : key(a) > key(b); });
  for (size_t i = 0; i < interior.size(); ++i) {
    interior[i]->x = xy[i].first;
    interior[i]->y = xy[i].second;
  }
}

}  // namespace

int SortSpanPoints(su_CalcList& runs) {
  for (const su_CalcNode* node = runs.head; node; node = node->next) {
    const auto& run = *static_cast<const su_StitchRun*>(node->data);
    if (run.kind != kRunRow || !run.first || !run.last || run.first == run.last) continue;
    SortRunInterior(run.first, run.last);
  }
  return 0;
}

}  // namespace kuv::regionfill
