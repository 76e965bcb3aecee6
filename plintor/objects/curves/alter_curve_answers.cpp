// The alteration curve's answers to the kind dispatchers: curve copies, counts, the object stream, offsetting,
// the object command record, and the rungs that stitch objects take as direction lines.
#include <cstring>

#include "platform/io/file.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/kernel/kernel_records.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/curve_set.h"

namespace plintor {

namespace {

constexpr int kCurveKind = 4;

// Control points (quadratic and cubic) lie off the curve and face nothing.
bool OnCurve(const CCurvePoint& p) { return p.byType <= NODE_ARC; }

}  // namespace

int CAlterCurve::AddCurveCopies(CCurveSet* set) const {
  if (!set) return 0;
  int added = 0;
  for (const CCurve* edge : {&m_FirstEdge, &m_SecondEdge}) {
    if (CCurve* copy = CCurve::Clone(edge)) {
      set->m_curves.AddTail(copy);
      added = 1;
    }
  }
  return added;
}

int CAlterCurve::GetPointCount() const {
  return static_cast<int>(m_FirstEdge.m_points.GetCount() + m_SecondEdge.m_points.GetCount());
}

int CAlterCurve::WriteCurves(CWorkMemPool& pool) {
  const int kind = OBJKIND_ALTER_CURVE;
  std::memcpy(pool.AllocLow(1, sizeof kind), &kind, sizeof kind);
  m_FirstEdge.WriteToStream(pool);
  m_SecondEdge.WriteToStream(pool);
  return 1;
}

int CAlterCurve::ReadCurves(CFile& file) {
  for (CCurve* edge : {&m_FirstEdge, &m_SecondEdge}) {
    int kind = 0;
    if (file.Read(&kind, sizeof kind) != sizeof kind || kind != kCurveKind) return 0;
    edge->ReadFromStream(file);
  }
  FinishInput(nullptr, nullptr);
  return 1;
}

int CAlterCurve::OffsetCurves(const tagCURVE_PAIR_OFFSET* offsets) {
  if (!offsets || (offsets->m_dFirst == 0 && offsets->m_dSecond == 0)) return 0;
  if (OffsetCurvePair(&m_FirstEdge, &m_SecondEdge, offsets) == 0) return 0;
  RecalcBounds(1);
  return 1;
}

CObject* CAlterCurve::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  tagOBJECT_COMMAND_OPS ops;
  ops.transform = [this](const tagMATRIX3& m) { Transform(m, 0, 0, 0); };
  ops.copyAttributes = [this](CObject* source) {
    if (const CAlterCurve* from = DYNAMIC_DOWNCAST(CAlterCurve, source)) CopyAttributesFrom(from);
  };
  ops.copy = [this](const CObject* source) {
    if (const CAlterCurve* from = DYNAMIC_DOWNCAST(CAlterCurve, const_cast<CObject*>(source))) CopyFrom(from);
  };
  return RunObjectCommand(this, m_head, record, queryOnly, ops);
}

// ---- rungs ----

template <class Visit>
bool CAlterCurve::ForEachRung(Visit visit) const {
  const INT_PTR count = m_FirstEdge.m_points.GetCount();
  if (count < 2 || count != m_SecondEdge.m_points.GetCount()) return true;
  POSITION a = m_FirstEdge.m_points.GetHeadPosition();
  POSITION b = m_SecondEdge.m_points.GetHeadPosition();
  // The first and the last points never make a rung.
  m_FirstEdge.m_points.GetNext(a);
  m_SecondEdge.m_points.GetNext(b);
  for (INT_PTR i = 1; i + 1 < count; ++i) {
    const CCurvePoint& pa = m_FirstEdge.m_points.GetNext(a);
    const CCurvePoint& pb = m_SecondEdge.m_points.GetNext(b);
    if (OnCurve(pa) && OnCurve(pb) && !visit(pa, pb)) return false;
  }
  return true;
}

int CAlterCurve::CountRungs() const {
  int count = 0;
  ForEachRung([&](const CCurvePoint&, const CCurvePoint&) {
    ++count;
    return true;
  });
  return count;
}

int CAlterCurve::GetRungs(tagKERNEL_DIRLINE* rungs, int& index, int limit) const {
  if (!rungs || index < 0 || (limit > 0 && index >= limit)) return 0;
  bool written = false;
  const bool whole = ForEachRung([&](const CCurvePoint& a, const CCurvePoint& b) {
    if (limit > 0 && index >= limit) return false;
    rungs[index++] = tagRUNG{a.x, a.y, b.x, b.y, -1, -1, -1, -1};
    written = true;
    return true;
  });
  return whole && written ? 1 : 0;
}

}  // namespace plintor
