// The tatami boundary block of the design file, in every layout from below 2.84 on.
//
// Below 2.84: count; per boundary n and n points. From 2.84: count, owner byte; per boundary n, shape kind, role,
// the flag (from 2.87), n points, and from 2.841 the parameter record behind a has-parameters byte, with the
// sub-record behind its own byte from 2.844. A point is x, y, its flag and its point kind (18 bytes).
#include <memory>

#include "kuv/geometry/fills/tatami_boundaries.h"
#include "kuv/model/parm/archive_io.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {

using archive_io::CheckStoredCount;
using archive_io::From;

namespace {

constexpr double kWithOwnerAndKinds = 2.84;
constexpr double kWithParameters = 2.841;
constexpr double kWithSubRecord = 2.844;
constexpr double kWithFlag = 2.87;

constexpr ULONGLONG kStoredPointBytes = 18;

// The fewest bytes one boundary takes in the file's layout (no points, no parameter record).
ULONGLONG LeastBoundaryBytes(double version) {
  if (!From(version, kWithOwnerAndKinds)) return 4;
  ULONGLONG bytes = 4 + 4 + 1;
  if (From(version, kWithFlag)) ++bytes;
  if (From(version, kWithParameters)) ++bytes;
  return bytes;
}

INT StoredPointCount(const tagTatamiBoundary& boundary) {
  return boundary.points ? INT(boundary.points->GetCount()) : 0;
}

void StorePoints(CArchive& ar, const tagTatamiBoundary& boundary) {
  if (!boundary.points) return;
  for (const tagsu_dPOINT& p : *boundary.points) ar << p.x << p.y << p.mark << p.kind;
}

// The third attribute byte is not in the file and comes back as 0.
void LoadPoints(CArchive& ar, tagTatamiBoundary& boundary, INT count) {
  CheckStoredCount(ar, count, kStoredPointBytes);
  if (count == 0) return;
  boundary.points = new DesignPointList();
  for (INT i = 0; i < count; ++i) {
    tagsu_dPOINT p;
    ar >> p.x >> p.y >> p.mark >> p.kind;
    boundary.points->AddTail(p);
  }
}

void StoreParameters(CArchive& ar, const tagBoundaryParm* parm, double version) {
  ar << BYTE(parm ? 1 : 0);
  if (!parm) return;
  ar << parm->p3 << parm->p4 << parm->p5 << parm->p6;
  if (!From(version, kWithSubRecord)) return;
  const tagBoundarySubParm* sub = parm->sub;
  ar << BYTE(sub ? 1 : 0);
  if (sub) ar << sub->s1 << sub->s2 << sub->s3 << sub->s4 << sub->s5 << sub->s6 << sub->s7;
}

void LoadParameters(CArchive& ar, tagTatamiBoundary& boundary, double version) {
  BYTE hasParameters = 0;
  ar >> hasParameters;
  if (!hasParameters) return;
  if (!boundary.parm) boundary.parm = new tagBoundaryParm();
  tagBoundaryParm& parm = *boundary.parm;
  ar >> parm.p3 >> parm.p4 >> parm.p5 >> parm.p6;
  if (!From(version, kWithSubRecord)) return;
  BYTE hasSubRecord = 0;
  ar >> hasSubRecord;
  if (!hasSubRecord) return;
  if (!parm.sub) parm.sub = new tagBoundarySubParm();
  tagBoundarySubParm& sub = *parm.sub;
  ar >> sub.s1 >> sub.s2 >> sub.s3 >> sub.s4 >> sub.s5 >> sub.s6 >> sub.s7;
}

void Store(CArchive& ar, TatamiBoundaryList& list, BYTE ownerByte, double version) {
  ar << INT(list.GetSize());
  if (!From(version, kWithOwnerAndKinds)) {
    for (const tagTatamiBoundary* boundary : list) {
      ar << StoredPointCount(*boundary);
      StorePoints(ar, *boundary);
    }
    return;
  }
  ar << ownerByte;
  for (const tagTatamiBoundary* boundary : list) {
    ar << StoredPointCount(*boundary) << boundary->shapeKind << boundary->role;
    if (From(version, kWithFlag)) ar << boundary->flag;
    StorePoints(ar, *boundary);
    if (From(version, kWithParameters)) StoreParameters(ar, boundary->parm, version);
  }
}

void Load(CArchive& ar, TatamiBoundaryList& list, BYTE& ownerByte, double version) {
  ClearTatamiBoundaries(list);
  const bool newLayout = From(version, kWithOwnerAndKinds);
  INT count = 0;
  ar >> count;
  if (newLayout) ar >> ownerByte;
  CheckStoredCount(ar, count, LeastBoundaryBytes(version));
  for (INT i = 0; i < count; ++i) {
    // In the list before it is read, so the boundaries read before a failure stay with the owner.
    auto fresh = std::make_unique<tagTatamiBoundary>();
    fresh->madeByList = true;
    list.Add(fresh.get());
    tagTatamiBoundary& boundary = *fresh.release();
    INT pointCount = 0;
    ar >> pointCount;
    if (newLayout) {
      ar >> boundary.shapeKind >> boundary.role;
      if (From(version, kWithFlag)) ar >> boundary.flag;
    }
    LoadPoints(ar, boundary, pointCount);
    if (From(version, kWithParameters)) LoadParameters(ar, boundary, version);
  }
}

}  // namespace

void SerializeTatamiBoundaries(CArchive& ar, TatamiBoundaryList& list, BYTE& ownerByte, double& version) {
  if (ar.IsStoring())
    Store(ar, list, ownerByte, version);
  else
    Load(ar, list, ownerByte, version);
}

}  // namespace kuv
