// The curve's stored forms: the design archive (current layout and the version-0 layout without the link-line
// byte), the plain byte stream of lettering files, and the node clean-up after loading.
#include <cstring>

#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "plintor/base/progress.h"
#include "plintor/base/record_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/common/object_progress.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

namespace {
constexpr int kCurrentVersion = 1;
}  // namespace

void CCurve::Serialize(CArchive& ar) { SerializeCurvePart(ar); }

int CCurve::SerializeCurvePart(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    ar << m_byClosed << m_byLinkLine;
    ar.WriteCount(m_points.GetCount());
    for (const CCurvePoint& p : m_points) plat::wire::Write(ar, p);
    ReportProgress(ar);
    return 1;
  }
  // Reading on past an unknown version would take every later field from the wrong bytes.
  if (ReadRecordVersion(ar, u"CCurve", kCurrentVersion) == 0) {
    CCurve::SerializeOld(ar);
    return 0;
  }
  SerializeObjectHead(ar, m_head);
  SerializeObjectAttr(ar, m_attr);
  ar >> m_byClosed >> m_byLinkLine;
  ReadPointsAndCount(ar);
  ReportProgress(ar);
  return 1;
}

void CCurve::SerializeOld(CArchive& ar) {
  SerializeObjectHead(ar, m_head);
  SerializeObjectAttr(ar, m_attr);
  ar >> m_byClosed;
  ReadPointsAndCount(ar);
  ReportProgress(ar);
}

void CCurve::ReadPointsAndCount(CArchive& ar) {
  m_points.RemoveAll();
  // Points are appended one by one, so a count larger than the file ends in the archive's end-of-file
  // exception before anything is allocated for it.
  const DWORD_PTR count = ar.ReadCount();
  for (DWORD_PTR i = 0; i < count; ++i) {
    CCurvePoint p;
    plat::wire::Read(ar, p);
    m_points.AddTail(p);
  }
}

void CCurve::ReportProgress(CArchive& ar) { ReportObjectSerialized(ar, m_head.m_nKind); }

namespace {

void PutInt(CWorkMemPool& pool, int value) { std::memcpy(pool.AllocLow(1, 4), &value, 4); }

// 1 when all `n` bytes arrived.
bool ReadExactly(CFile& file, void* buffer, UINT n) { return file.Read(buffer, n) == n; }

}  // namespace

int CCurve::WriteToStream(CWorkMemPool& pool) {
  if (m_points.IsEmpty()) return 0;
  PutInt(pool, GetObjectKind(this));
  PutInt(pool, static_cast<int>(m_points.GetCount()));
  for (const CCurvePoint& p : m_points) {
    PutInt(pool, p.x);
    PutInt(pool, -p.y);
    *pool.AllocLow(1, 1) = p.byType;
  }
  return 1;
}

int CCurve::ReadFromStream(CFile& file) {
  m_points.RemoveAll();
  int count = 0;
  if (!ReadExactly(file, &count, 4) || count < 0) return 0;
  for (int i = 0; i < count; ++i) {
    int xy[2];
    BYTE type = 0;
    if (!ReadExactly(file, xy, sizeof xy) || !ReadExactly(file, &type, 1)) return 0;
    m_points.AddTail(CCurvePoint(xy[0], xy[1], type, 0));
  }
  NormaliseNodes(nullptr, nullptr);
  return 1;
}

void CCurve::NormaliseNodes(tagDRAW_CONTEXT* dc, CWorkBuffer* owner) {
  if (m_points.IsEmpty()) return;
  ClearTangentFlag();
  const POSITION head = m_points.GetHeadPosition();
  if (m_points.GetAt(head).byType != NODE_STRAIGHT) {
    if (dc) DrawNodesRange(dc, head, head);
    m_points.GetAt(head).byType = NODE_STRAIGHT;
    if (dc) DrawNodesRange(dc, head, head);
  }
  if (m_points.GetCount() > 1) {
    const POSITION tail = m_points.GetTailPosition();
    const bool redraw = dc && !m_byClosed;
    if (redraw) DrawNodesRange(dc, tail, tail);
    m_points.GetAt(tail).byType = NODE_STRAIGHT;
    if (redraw) DrawNodesRange(dc, tail, tail);
  }
  SetEditMode(0);
  RecalcShape2(1, nullptr, 0, owner);
}

}  // namespace plintor
