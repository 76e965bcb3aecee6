#include "kuv/geometry/fills/line_fill_walk.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_records.h"

namespace kuv {

namespace {

constexpr double kSameRecordTolerance = 0.01;
constexpr double kSameLineTolerance = 0.1;

struct XRange {
  double low, high;
  bool Contains(double x) const { return low <= x && x <= high; }
};

XRange RangeOf(const ScanLink* link) {
  const double a = link->first->point.x, b = link->second->point.x;
  return {std::min(a, b), std::max(a, b)};
}

tagxypoint MiddleOf(const ScanLink* link) {
  tagxypoint middle;
  MidPoint(link->first->point, link->second->point, middle);
  return middle;
}

double Distance(const tagsu_dPOINT& p, double x, double y) { return GetDistance(p.x, p.y, x, y); }

void AddConnection(BlockPlan& plan, const FillBlock& block, double x, double y, BYTE kind) {
  tagStitch_Fill record;
  record.x = x;
  record.y = y;
  record.kind = kind;
  record.blockSerial = block.serial;
  plan.records->AddTail(record);
}

void AddSegmentEnd(BlockPlan& plan, const FillBlock& block, const ScanLink* link, const ScanNode* end, BYTE marker,
                   int place, BYTE direction) {
  tagStitch_Fill record;
  record.x = end->point.x;
  record.y = end->point.y;
  record.lineMarker = marker;
  record.kind = kFillSegmentEnd;
  record.line = end->line;
  record.edge = end->edge;
  record.position = SHORT(end->position);
  record.linkSerial = link->linkSerial;
  record.order = place;
  record.direction = direction;
  record.blockSerial = block.serial;
  plan.records->AddTail(record);
}

// The link on the row whose serial is `serial`, or null.
const ScanLink* LinkWithSerial(const std::vector<ScanLink*>* row, int serial) {
  if (!row) return nullptr;
  for (const ScanLink* link : *row) {
    if (link->linkSerial == serial) return link;
  }
  return nullptr;
}

// Connection points from the last record onto the first link written in reverse order (towards smaller lines).
void ConnectReverse(BlockPlan& plan, const FillBlock& block, const ScanLink* link, const ScanNode* firstEnd,
                    const tagStitch_Fill& t, double spacing) {
  const int line = link->first->line;
  const std::vector<ScanLink*>* above = plan.Row(line + 1);
  if (!above) return;
  const XRange range = RangeOf(link);
  if (t.line == line && t.kind == kFillRunPoint) {
    const double y = t.y + spacing;
    AddConnection(plan, block, range.low > t.x ? range.low : range.high, y, kFillFromRunPoint);
    AddConnection(plan, block, firstEnd->point.x, y, kFillFromRunPoint);
  } else if (t.line == line) {
    const ScanLink* from = LinkWithSerial(plan.Row(t.line), t.linkSerial);
    if (!from) return;
    const XRange own = RangeOf(from);
    for (const ScanLink* m : *above) {
      const XRange r = RangeOf(m);
      double x;
      if (own.Contains(r.low)) {
        x = r.low;
      } else if (own.Contains(r.high)) {
        x = r.high;
      } else if (r.low <= own.low && own.high <= r.high) {
        x = own.low + (own.high - own.low) / 2;
      } else {
        continue;
      }
      AddConnection(plan, block, x, t.y, kFillLinkThrough);
      AddConnection(plan, block, x, t.y + spacing, kFillLinkThrough);
      AddConnection(plan, block, firstEnd->point.x, link->first->point.y + spacing, kFillLinkThrough);
      return;
    }
  } else if (t.line == line + 1) {
    AddConnection(plan, block, firstEnd->point.x, t.y, kFillLineBeyond);
  }
}

// Connection points from the last record onto the first link written in forward order, through the line before.
void ConnectForward(BlockPlan& plan, const FillBlock& block, const ScanLink* link, const ScanNode* firstEnd,
                    const tagStitch_Fill& t, double spacing) {
  const int line = link->first->line;
  const std::vector<ScanLink*>* below = plan.Row(line - 1);
  if (!below || RangeOf(link).Contains(t.x)) return;
  const double y = link->first->point.y - spacing;
  if (std::fabs(y - t.y) > kSameLineTolerance) AddConnection(plan, block, t.x, y, kFillLinkThrough);
  double x = firstEnd->point.x;
  for (const ScanLink* m : *below) {
    const XRange r = RangeOf(m);
    if (!r.Contains(t.x)) continue;
    if (!r.Contains(x)) x = std::fabs(x - r.low) <= std::fabs(x - r.high) ? r.low : r.high;
    break;
  }
  AddConnection(plan, block, x, y, kFillLinkThrough);
}

void AddRunPoint(BlockPlan& plan, const FillBlock& block, ScanLink* link, const tagxypoint& at, bool turning) {
  tagStitch_Fill record;
  record.x = at.x;
  record.y = at.y;
  record.kind = kFillRunPoint;
  record.line = link->first->line;
  record.linkSerial = link->linkSerial;
  record.blockSerial = block.serial;
  if (turning) {
    record.order = ++LineFillShared().turningPoints;
    if (plan.passInfo) {
      tagsu_dPOINT point;
      point.x = at.x;
      point.y = at.y;
      plan.passInfo->turningPoints.push_back(point);
      plan.passInfo->turningLinks.push_back(link);
    }
  }
  plan.records->AddTail(record);
}

// Before a forward run that starts beside the last record: points on the line before, leading round the run's
// first link.
void LeadIntoRun(BlockPlan& plan, const FillBlock& block, double spacing) {
  if (plan.records->IsEmpty()) return;
  const tagStitch_Fill t = plan.records->GetTail();
  const ScanLink* first = block.links.front();
  const int line = first->first->line;
  const std::vector<ScanLink*>* below = plan.Row(line - 1);
  if (t.line != line || !below || RangeOf(first).Contains(t.x)) return;
  const double y = t.y - spacing;
  AddConnection(plan, block, t.x, y, kFillRunLeadIn);
  const ScanNode* nearest = nullptr;
  double nearestDistance = 0;
  for (const ScanLink* m : *below) {
    for (const ScanNode* c : {m->first, m->second}) {
      const double d = Distance(c->point, t.x, t.y);
      if (!nearest || d < nearestDistance) {
        nearest = c;
        nearestDistance = d;
      }
    }
  }
  if (nearest) AddConnection(plan, block, nearest->point.x, y, kFillRunLeadIn);
  AddConnection(plan, block, MiddleOf(first).x, y, kFillRunLeadIn);
}

}  // namespace

void VisitFillBlock(BlockPlan& plan, FillBlock& block, int walkKind, BYTE direction, const tagStitch_Fill* previous) {
  const auto allVisited = [&plan] { return plan.visited >= int(plan.blocks.size()); };
  if (walkKind != 1) {
    for (auto& child : block.firstChildren) VisitFillBlock(plan, *child, 1, 1, nullptr);
  }
  if (block.links.empty()) return;
  ++plan.visited;
  EmitBlockSegments(plan, block, direction, previous);
  if (allVisited()) return;

  if (walkKind == 1) {
    if (block.firstChildren.empty()) {
      RunThroughBlock(plan, block, 0);
      if (block.secondChildren.empty()) return;
    } else {
      for (auto& child : block.firstChildren) VisitFillBlock(plan, *child, 1, 1, nullptr);
      RunThroughBlock(plan, block, 0);
    }
  } else if (block.firstChildren.empty() && block.secondChildren.empty()) {
    RunThroughBlock(plan, block, 1);
    return;
  }

  for (auto& child : block.secondChildren) VisitFillBlock(plan, *child, 2, 0, nullptr);
  if (walkKind != 1 && !allVisited()) RunThroughBlock(plan, block, 1);
}

void EmitBlockSegments(BlockPlan& plan, FillBlock& block, BYTE direction, const tagStitch_Fill* previous) {
  if (!plan.records || block.links.empty()) return;
  const LineFillState& shared = LineFillShared();
  const std::vector<ScanLink*>& links = block.links;
  const std::size_t n = links.size();

  // H: start each segment at its link's second crossing.
  bool h = false;
  const tagStitch_Fill* from = previous ? previous : (plan.records->IsEmpty() ? nullptr : &plan.records->GetTail());
  if (from) {
    const ScanLink* link = direction != 0 ? links.back() : links.front();
    h = Distance(link->second->point, from->x, from->y) < Distance(link->first->point, from->x, from->y);
  }
  const bool reverse = direction != 0 || (n >= 2 && block.startLink == links.back());
  const bool backwards = reverse && shared.mode != 12;

  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t index = backwards ? n - 1 - k : k;
    ScanLink* link = links[index];
    link->emitted = 1;
    const ScanNode* firstEnd = h ? link->second : link->first;
    const ScanNode* otherEnd = h ? link->first : link->second;
    if (k == 0 && !plan.records->IsEmpty()) {
      const tagStitch_Fill t = plan.records->GetTail();
      if (backwards) {
        ConnectReverse(plan, block, link, firstEnd, t, shared.lineSpacing);
      } else {
        ConnectForward(plan, block, link, firstEnd, t, shared.lineSpacing);
      }
    }
    AddSegmentEnd(plan, block, link, firstEnd, kLineMarkerStart, int(index) + 1, direction);
    AddSegmentEnd(plan, block, link, otherEnd, kLineMarkerEnd, int(index) + 1, direction);
    if (shared.mode != 10) h = !h;
  }
}

void RunThroughBlock(BlockPlan& plan, FillBlock& block, BYTE direction) {
  if (!plan.records || block.links.empty()) return;
  const std::vector<ScanLink*>& links = block.links;
  const int n = int(links.size());
  const bool backwards = direction != 0 && (n == 1 || block.startLink != links.back());

  if (backwards) {
    const std::optional<double> adjusted = AdjustRunEnd(n - 1, plan, block);
    for (int i = n - 1; i >= 0; --i) {
      tagxypoint at = MiddleOf(links[std::size_t(i)]);
      if (i == n - 2 && adjusted) at.x = *adjusted;
      AddRunPoint(plan, block, links[std::size_t(i)], at, i == 0 || i == n - 2);
    }
    return;
  }

  const std::optional<double> adjusted = AdjustRunEnd(1, plan, block);
  for (int i = 0; i < n; ++i) {
    if (i == 0) LeadIntoRun(plan, block, LineFillShared().lineSpacing);
    tagxypoint at = MiddleOf(links[std::size_t(i)]);
    if (i == 1 && adjusted) at.x = *adjusted;
    AddRunPoint(plan, block, links[std::size_t(i)], at, i == 1 || i == n - 1);
  }
}

std::optional<double> AdjustRunEnd(int linkIndex, BlockPlan& plan, FillBlock& block) {
  if (!plan.records || plan.records->IsEmpty() || !plan.passInfo || plan.passInfo->turningPoints.empty() ||
      linkIndex < 0 || linkIndex >= int(block.links.size())) {
    return std::nullopt;
  }
  tagStitch_Fill& last = plan.records->GetTail();
  const tagsu_dPOINT& turn = plan.passInfo->turningPoints.back();
  if (std::fabs(last.x - turn.x) > kSameRecordTolerance || std::fabs(last.y - turn.y) > kSameRecordTolerance) {
    return std::nullopt;
  }
  const XRange before = RangeOf(plan.passInfo->turningLinks.back());
  const ScanLink* link = block.links[std::size_t(linkIndex)];
  const XRange here = RangeOf(link);
  if (before.low < here.low && here.low < before.high && before.low < here.high && here.high < before.high) {
    last.x = MiddleOf(link).x;
  } else if (here.low < before.low && here.high > before.high) {
    return last.x;
  }
  return std::nullopt;
}

}  // namespace kuv
