// Stand-ins for stitch-object services that other code already calls. Each gives the neutral result its callers
// handle; the stitch objects replace these bodies when they are built.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/base/workpool.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/objects/motif.h"
#include "plintor/stitch/objects/run.h"
#include "plintor/stitch/objects/satin.h"
#include "plintor/stitch/objects/slant_texture.h"
#include "plintor/stitch/objects/turnceed.h"

namespace plintor {

// Stand-ins: no member's stitch data is read yet, so nothing is gathered and the motif has no bounds.
POINT* CMotif::GetNeedlePoints(CWorkMemPool& pool, int* count) {
  *count = 0;
  return reinterpret_cast<POINT*>(pool.GetLowPtr());
}

tagCEED_POINT* CMotif::GetNeedlePointsFlagged(CWorkMemPool& pool, int* count) {
  *count = 0;
  return reinterpret_cast<tagCEED_POINT*>(pool.GetLowPtr());
}

tagNEEDLE_REC* CMotif::GetNeedleRecords(CWorkMemPool& pool, int* count) {
  *count = 0;
  return reinterpret_cast<tagNEEDLE_REC*>(pool.GetLowPtr());
}

int CMotif::GetBounds(RECT* rect) {
  *rect = RECT{0, 0, 0, 0};
  return 0;
}

// Stand-ins for the duplicate fill's side of its kernel: without the object's set-up the record stays unready, so
// every entry refuses.
void CDupFillKernel::Init(CDupFill*, CWorkMemPool&) {}

void CDupFillKernel::ScaleLengths(int, double) {}

// Stand-in: members cannot be cloned yet, so the copy is an empty motif.
CMotif* CreateMotifFrom(const CMotif*) { return new CMotif; }

// Stand-ins for the stitch-object base until the objects are built: outlines and patterns are kept and owned, a
// texture applied to a fill joins its pattern list.
PLAT_IMPLEMENT_DYNAMIC(CStitchRun, CObject)
PLAT_IMPLEMENT_DYNAMIC(CStitchFill, CStitchRun)
PLAT_IMPLEMENT_DYNAMIC(CSatin, CStitchRun)
PLAT_IMPLEMENT_DYNAMIC(CTurnCeed, CStitchRun)
PLAT_IMPLEMENT_DYNAMIC(CRun, CStitchRun)
PLAT_IMPLEMENT_DYNAMIC(CSlantTexture, CObject)

CStitchRun::~CStitchRun() {
  while (!m_listOutline.IsEmpty()) delete m_listOutline.RemoveTail();
  while (!m_patterns.IsEmpty()) delete m_patterns.RemoveTail();
}

void CStitchRun::AddOutline(CObject* outline, int role) {
  if (!outline) return;
  if (CCurve* curve = DYNAMIC_DOWNCAST(CCurve, outline)) curve->m_attr.m_nRole = role;
  m_listOutline.AddTail(outline);
  m_outlineRoles.push_back(role);
}

void CStitchRun::SetOutlinePair(CObject* curve, CObject* second, int code) {
  AddOutline(curve, code);
  if (second) m_patterns.AddTail(second);
}

void CStitchFill::ApplyToOutlines(CObject* texture, int code) {
  if (!texture) return;
  m_patterns.AddTail(texture);
  m_appliedCodes.push_back(code);
}

// Stand-ins for the construction from a template: the parameter block and the link-line settings are copied;
// the template's outlines come with the objects' own build.
CSatin::CSatin(const CSatin* source) : CSatin() {
  if (!source) return;
  m_para = source->m_para;
  m_LinkPara = source->m_LinkPara;
}

CTurnCeed::CTurnCeed(const CTurnCeed* source) : CTurnCeed() {
  if (!source) return;
  m_para = source->m_para;
  m_LinkPara = source->m_LinkPara;
}

CRun::CRun(const CRun* source) : CRun() {
  if (!source) return;
  m_RunPara = source->m_RunPara;
  m_LinkPara = source->m_LinkPara;
}

// Stand-in for the running stitch's generator until it is built: it spaces needle points evenly along each curve
// outline at the first length, both ends included, so that samplers can rely on them.
int CRun::GenerateStitches(void*) {
  constexpr double kUnitsPerMm = 100.0;
  const double step = m_RunPara.dStep * kUnitsPerMm;
  if (!(step > 0)) return 0;
  int made = 0;
  for (CObject* outline : m_listOutline) {
    CCurve* curve = DYNAMIC_DOWNCAST(CCurve, outline);
    if (!curve) continue;
    int count = 0;
    const POINT* flat = curve->GetFlattenedPoints(count, 1.0);
    if (!flat || count < 2) continue;
    std::vector<double> along(count, 0.0);
    for (int i = 1; i < count; ++i)
      along[i] = along[i - 1] + std::hypot(double(flat[i].x) - flat[i - 1].x, double(flat[i].y) - flat[i - 1].y);
    const double total = along[count - 1];
    if (total <= 0) continue;
    const int pieces = std::max(1, static_cast<int>(std::lround(total / step)));
    std::vector<POINT> points;
    points.reserve(pieces + 1);
    int seg = 1;
    for (int k = 0; k <= pieces; ++k) {
      const double at = total * k / pieces;
      while (seg < count - 1 && along[seg] < at) ++seg;
      const double len = along[seg] - along[seg - 1];
      const double t = len > 0 ? (at - along[seg - 1]) / len : 0.0;
      points.push_back(POINT{static_cast<int>(std::lround(flat[seg - 1].x + t * (flat[seg].x - flat[seg - 1].x))),
                             static_cast<int>(std::lround(flat[seg - 1].y + t * (flat[seg].y - flat[seg - 1].y)))});
    }
    m_stitch.m_listNeedle.AddTail(new CNeedleStitch(points.data(), static_cast<int>(points.size()), 0));
    made = 1;
  }
  return made;
}

}  // namespace plintor
