// What a curve hands to the rest of the library as it is: its nodes as typed records, the stitch records of its
// outline, and its end points.
#include <algorithm>
#include <vector>

#include "plintor/base/workpool.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {

CCurvePoint* CCurve::GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) {
  closed = m_byClosed;
  count = static_cast<int>(m_points.GetCount());
  if (count == 0) return nullptr;
  auto* records = reinterpret_cast<CCurvePoint*>(pool.AllocLow(count, sizeof(CCurvePoint)));
  std::copy(m_points.begin(), m_points.end(), records);
  return records;
}

void* CCurve::WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                                int* recordCount, int* fileCounter, int flags) {
  return WriteRecords(pool, target, blockCount, recordCount, fileCounter, flags, -1);
}

void* CCurve::WriteRecords(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount, int* recordCount,
                           int* fileCounter, int flags, int vertexMode) {
  if (!pool) return nullptr;
  const tagWORKMEM_STATE mark = pool->SaveState();
  int count = 0;
  int closed = 0;
  const CCurvePoint* nodes = GetFlatPoints(*pool, count, closed);
  if (!nodes) return nullptr;
  const int color = std::clamp(m_attr.m_nColorIndex, 0, 199);
  std::vector<STITCHPOSITION> records;
  records.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i < count; ++i) {
    STITCHPOSITION record;
    if (!SpFromCurvePoint(nodes[i], color, &record)) continue;
    if (vertexMode >= 0) {
      STITCHPOSITION function;
      if (SpMakePathEnd(vertexMode, nodes[i].x, nodes[i].y, &function, target)) record = function;
    }
    records.push_back(record);
  }
  pool->RestoreState(mark);
  if (records.empty()) return nullptr;
  STITCHPOSITION link;
  if (SpMakePathEnd(m_byLinkLine, records.back().x, records.back().y, &link, target)) records.push_back(link);
  return WritePointRecords(this, records.data(), static_cast<int>(records.size()), pool, target, blockCount,
                           recordCount, fileCounter, flags);
}

int CCurve::GetEndPoints(POINT* first, POINT* last) const {
  if (m_points.IsEmpty()) return 0;
  *first = POINT{m_points.GetHead().x, m_points.GetHead().y};
  *last = POINT{m_points.GetTail().x, m_points.GetTail().y};
  return 1;
}

void CCurve::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_CURVE); }

void CCurve::AddStatisticsAs(tagDESIGN_STATS* stats, int counter) const {
  const int points = static_cast<int>(m_points.GetCount());
  ++stats->nShapes;
  ++stats->nShapeKind[counter];
  ++stats->nCurves;
  stats->nShapePoints += points;
  if (points > stats->nMaxShapePoints) stats->nMaxShapePoints = points;
}

CObject* CCurve::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  return RunCommand(
      record, queryOnly, [](CCurve& curve, const tagMATRIX3& m) { curve.Transform(m, 0, 0, 0); },
      [](CCurve& curve, CObject* source) {
        if (const CCurve* from = DYNAMIC_DOWNCAST(CCurve, source)) curve.CopyAttributesFrom(from);
      });
}

CObject* CCurve::RunCommand(tagMODIFY_REQ* record, int queryOnly, void (*transform)(CCurve&, const tagMATRIX3&),
                            void (*copyAttributes)(CCurve&, CObject*)) {
  tagOBJECT_COMMAND_OPS ops;
  ops.transform = [&](const tagMATRIX3& m) { transform(*this, m); };
  ops.copyAttributes = [&](CObject* source) { copyAttributes(*this, source); };
  ops.copy = [&](const CObject* source) {
    if (const CCurve* from = DYNAMIC_DOWNCAST(CCurve, source)) CopyFrom(from);
  };
  return RunObjectCommand(this, m_head, record, queryOnly, ops);
}

}  // namespace plintor
