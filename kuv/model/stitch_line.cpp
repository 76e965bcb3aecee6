#include "kuv/model/stitch_line.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/line_stitch_extents.h"
#include "kuv/model/lines/line_stitch_transforms.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/point_list_blocks.h"
#include "kuv/objects/adjust/link_line.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {

PLAT_IMPLEMENT_SERIAL(CStitchLine, "CStitchLine", CDrawObject, 1)

namespace {

constexpr INT kStitchLineType = 16;
constexpr BYTE kStitchLineParmKind = 12;
constexpr double kParameterBlockVersion = 8.88;
constexpr int kArchiveBufferBytes = 512;
constexpr double kPickPixels = 4.0;

// Makes `target` an exact copy of `source`, reusing its nodes.
void CopyStitchList(StitchPointList& target, const StitchPointList& source) { MatchStitchList(target, source); }

bool StrictlyInside(const tagsu_dBOX& box, double margin, const tagsu_dPOINT& p) {
  return p.x > box.min.x - margin && p.x < box.max.x + margin && p.y > box.min.y - margin &&
         p.y < box.max.y + margin;
}

// Within `tolerance` of the segment a-b (its ends included).
bool NearSegment(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& p, double tolerance) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey <= tolerance * tolerance;
}

tagsu_dPOINT PointOf(const tagSTITCH_PT& s) {
  tagsu_dPOINT p;
  p.x = s.x;
  p.y = s.y;
  return p;
}

}  // namespace

CStitchLine::CStitchLine(tagDocEditState* ctx) : CStitchLine(ctx, true) {}

CStitchLine::CStitchLine(tagDocEditState* ctx, bool takeLayer) {
  // The design object's layer default lives with the main frame, which this core does not reach; Layer stays 0.
  (void)takeLayer;
  Initialise(ctx);
}

std::unique_ptr<CStitchLine> CStitchLine::MakeForImport(tagDocEditState* ctx) {
  return std::unique_ptr<CStitchLine>(new CStitchLine(ctx, false));
}

void CStitchLine::Initialise(tagDocEditState* ctx) {
  Kind = 4;
  SetOutlineOnly(false);
  SetHasStitchData(true);
  SetExtraFlagC(true);
  SetNodeEditMode(1);
  SetObjType(kStitchLineType);
  ResetPointSlotRecord(m_Transform);
  m_LineData.m_pOwner = this;
  DocState = ctx;
  if (ctx == nullptr) return;
  m_pLinkIn = new CLinkLine();
  m_pLinkIn->SetLinkHost(this);
  m_pLinkIn->SetEntryLink(1);
  m_pLinkOut = new CLinkLine();
  m_pLinkOut->SetLinkHost(this);
  m_pLinkOut->SetEntryLink(0);
  SetParamTypeAndDefaults(m_LineData, *ctx, ctx->m_pView != nullptr, kStitchLineParmKind);
}

CStitchLine::~CStitchLine() {
  delete BackUpCopy;
  BackUpCopy = nullptr;
  delete m_pLinkIn;
  delete m_pLinkOut;
  FreeCopies();
}

void CStitchLine::Assign(const CStitchLine& other) {
  if (&other == this) return;
  CopyBaseAttributes(other);
  DocState = other.DocState;
  CopyStitchList(m_RefStitches, other.m_RefStitches);
  m_LineData = other.m_LineData;
}

bool CStitchLine::IsSameGeometry(const CStitchLine& other) const {
  if (m_RefStitches.GetCount() != other.m_RefStitches.GetCount()) return false;
  POSITION at = other.m_RefStitches.GetHeadPosition();
  for (const tagSTITCH_PT& s : m_RefStitches) {
    const tagSTITCH_PT& o = other.m_RefStitches.GetNext(at);
    if (s.x != o.x || s.y != o.y) return false;
  }
  const tagLineObjData copy(other.m_LineData);
  return IsSameLineData(m_LineData, copy);
}

void CStitchLine::OffsetStitches(double dx, double dy) { OffsetLineStitches(m_LineData, dx, dy); }

void CStitchLine::ClearPointSet() {
  m_PointSet.m_PointArray.RemoveAll();
  m_PointSet.m_ScreenPoints.RemoveAll();
  m_PointSet.m_Values.RemoveAll();
  m_PointSet.m_Flags.RemoveAll();
}

void CStitchLine::GetCentrePoint(tagsu_dPOINT& centre) {
  centre.x = m_ObjectBox.centre.x;
  centre.y = m_ObjectBox.centre.y;
}

bool CStitchLine::IsSameEffects(CDrawObject& other) {
  const tagLineObjData* data = other.GetLineData();
  if (data == nullptr) return false;
  m_LineData.m_bEffectsDiffer = 0;
  return CompareLineEffects(m_LineData, *data);
}

INT CStitchLine::GetParmColorNumber() { return m_LineData.m_Parm.m_nObjAttr3; }
void CStitchLine::SetColorNumber(INT number) { m_LineData.m_Parm.m_nObjAttr3 = number; }

void CStitchLine::ComputeStitchExtent() { ComputeLineStitchExtent(m_LineData); }

void CStitchLine::SetHandleKind(INT kind) {
  if (m_pLinkIn) m_pLinkIn->SetHandleKind(kind);
  if (m_pLinkOut) m_pLinkOut->SetHandleKind(kind);
  HandleKind = kind;
}

// ---- boxes ----

void CStitchLine::GetOutlineBoxOf(tagsu_dBOX& box) {
  box = tagsu_dBOX{};
  if (m_RefStitches.IsEmpty()) return;
  const tagSTITCH_PT& first = m_RefStitches.GetHead();
  double minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (const tagSTITCH_PT& s : m_RefStitches) {
    minX = std::min(minX, s.x);
    maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y);
    maxY = std::max(maxY, s.y);
  }
  box.min.x = minX;
  box.min.y = minY;
  box.max.x = maxX;
  box.max.y = maxY;
  box.centre.x = (minX + maxX) * 0.5;
  box.centre.y = (minY + maxY) * 0.5;
}

void CStitchLine::UpdateObjectBox() {
  tagsu_dBOX box;
  GetOutlineBoxOf(box);
  if (HasStitches() && !m_LineData.m_StitchList.IsEmpty()) {
    tagsu_dBOX united;
    UnionDoubleBoxes(box, m_LineData.m_StitchExtent, united);
    box = united;
  }
  SetObjectBox(box);
}

void CStitchLine::UpdateOutlineBox() {
  tagsu_dBOX box;
  GetOutlineBoxOf(box);
  SetOutlineBox(box);
}

tagsu_dBOX CStitchLine::GetStitchExtent() {
  tagsu_dBOX box;
  GetOutlineBoxOf(box);
  if (!m_LineData.m_StitchList.IsEmpty()) {
    tagsu_dBOX extent;
    GetLineStitchExtent(extent, m_LineData);
    tagsu_dBOX united;
    UnionDoubleBoxes(box, extent, united);
    box = united;
  }
  m_ExtentBox.min.x = box.min.x;
  m_ExtentBox.min.y = box.min.y;
  m_ExtentBox.max.x = box.max.x;
  m_ExtentBox.max.y = box.max.y;
  m_ExtentBox.centre.x = box.centre.x;
  m_ExtentBox.centre.y = box.centre.y;
  return box;
}

void CStitchLine::GetStitchExtentEx(tagsu_dBOX& box) {
  tagsu_dBOX part;
  if (m_pLinkIn && m_pLinkIn->HasStitches()) {
    m_pLinkIn->GetStitchExtentEx(box);
  }
  GetLineStitchExtentEx(m_LineData, part);
  tagsu_dBOX united;
  UnionDoubleBoxes(box, part, united);
  box = united;
  if (m_pLinkOut && m_pLinkOut->HasStitches()) {
    m_pLinkOut->GetStitchExtentEx(box);
  }
}

double CStitchLine::GetOutlineHeight() { return std::fabs(m_OutlineBox.max.y - m_OutlineBox.min.y); }
double CStitchLine::GetOutlineWidth() { return std::fabs(m_OutlineBox.max.x - m_OutlineBox.min.x); }

INT CStitchLine::HitTestOutline(tagDocEditState& ctx, const tagsu_dPOINT& point) {
  const double tolerance = kPickPixels / ctx.m_dZoom;
  if (!StrictlyInside(m_ObjectBox, tolerance, point)) return -4;
  POSITION at = m_RefStitches.GetHeadPosition();
  if (at == nullptr) return -4;
  tagsu_dPOINT previous = PointOf(m_RefStitches.GetNext(at));
  while (at != nullptr) {
    const tagsu_dPOINT current = PointOf(m_RefStitches.GetNext(at));
    if (NearSegment(previous, current, point, tolerance)) return -2;
    previous = current;
  }
  return -4;
}

bool CStitchLine::IsInsideRect(double x1, double y1, double x2, double y2) {
  return m_ObjectBox.min.x >= x1 && m_ObjectBox.max.x <= x2 && m_ObjectBox.min.y >= y1 && m_ObjectBox.max.y <= y2;
}

// ---- the two lists ----

void CStitchLine::OnOutlineChanged() {
  CopyStitchList(m_LineData.m_StitchList, m_RefStitches);
  ComputeStitchExtent2();
  UpdateOutlineBox();
}

void CStitchLine::CopyStitchesToReference() { CopyStitchList(m_RefStitches, m_LineData.m_StitchList); }

void CStitchLine::RefreshStitchDisplay() { RefreshLineStitchDisplay(m_LineData); }

// ---- comparison and records ----

void CStitchLine::CopyInto(tagDocEditState& ctx, CDrawObject*& target, bool clone) {
  if (target == nullptr) target = new CStitchLine(&ctx);
  auto* line = dynamic_cast<CStitchLine*>(target);
  if (line == nullptr) return;
  if (line != this) {
    CopyLineStitchList(line->m_LineData, m_LineData);
    line->UpdateObjectBox();
    line->UpdateOutlineBox();
    line->GetStitchExtent();
  }
  line->Assign(*this);
  const std::pair<CLinkLine*, CLinkLine*> links[] = {{m_pLinkIn, line->m_pLinkIn}, {m_pLinkOut, line->m_pLinkOut}};
  for (auto [own, theirs] : links) {
    if (own == nullptr || theirs == nullptr || line == this) continue;
    CDrawObject* into = theirs;
    if (clone) {
      own->CloneForBackUp(ctx, into);
    } else {
      own->CopyStitchesFrom(ctx, into);
    }
  }
}

void CStitchLine::CloneForBackUp(tagDocEditState& ctx, CDrawObject*& target) { CopyInto(ctx, target, true); }
void CStitchLine::CopyStitchesFrom(tagDocEditState& ctx, CDrawObject*& target) { CopyInto(ctx, target, false); }

bool CStitchLine::IsSameAs(CDrawObject& other) {
  auto* line = dynamic_cast<CStitchLine*>(&other);
  return line != nullptr && IsSameGeometry(*line) && IsSameBaseAttributes(other);
}

bool CStitchLine::IsSameStitches(CDrawObject& other) {
  const tagLineObjData* data = other.GetLineData();
  if (data == nullptr) return false;
  const tagLineObjData copy(*data);
  return IsSameLineStitches(m_LineData, copy);
}

// The program folder's temporary file is not writable once installed: the block is built in memory instead.
void CStitchLine::WriteLineParameters(const CString&, BYTE*& block, INT& length) {
  WriteScrambledArchiveBlock(kParameterBlockVersion, [this](CArchive& ar, double version) {
    const INT type = GetObjType();
    ar << type;
    m_LineData.Serialize(ar, version);
  }, block, length);
}

void CStitchLine::WriteStitchFile(const CString&, BYTE*& block, INT& length) {
  WriteScrambledArchiveBlock(kParameterBlockVersion, [this](CArchive& ar, double version) {
    SerializeStitchPtList(&m_LineData.m_StitchList, ar, version);
  }, block, length);
}

bool CStitchLine::ReadLineParameters(WORD, BYTE* block, const INT* length) {
  if (length == nullptr || *length < 0 || (block == nullptr && *length > 0)) return false;
  UnscrambleBuffer(block, *length);
  CMemFile file(block, UINT(*length));
  CArchive ar(&file, CArchive::load, kArchiveBufferBytes);
  double version = 0;
  INT type = 0;
  ar >> version >> type;
  if (type != kStitchLineType) {
    ar.Abort();
    return false;
  }
  m_LineData.m_pOwner = this;
  m_LineData.Serialize(ar, version);
  ar.Abort();
  file.Abort();
  OnOutlineChanged();
  return true;
}

INT CStitchLine::PeekParameterType(const BYTE* block, const INT* length) {
  if (length == nullptr || *length < 0 || block == nullptr) return 0;
  BYTE head[12] = {};
  std::memcpy(head, block, std::min<std::size_t>(sizeof head, std::size_t(*length)));
  UnscrambleBuffer(head, sizeof head);
  INT type = 0;
  std::memcpy(&type, head + sizeof(double), sizeof type);
  return type;
}

void CStitchLine::GetPathWithGroups(GroupIndexList& groups, DesignPointList& points) {
  if (m_LineData.m_StitchList.IsEmpty()) return;
  POSITION first = nullptr;
  POSITION last = nullptr;
  for (const tagSTITCH_PT& s : m_LineData.m_StitchList) {
    last = points.AddTail(PointOf(s));
    if (first == nullptr) first = last;
  }
  tagGROUP_INDEX group;
  group.first = first;
  group.last = last;
  group.flags = 0x0700;
  groups.AddTail(group);
}

void CStitchLine::SerializeObject(CArchive& ar, const double* version) {
  SerializeBaseData(ar, version);
  if (ar.IsStoring()) {
    m_LineData.m_bHasStoredStitches = 1;
  } else {
    m_LineData.m_pOwner = this;
  }
  m_LineData.Serialize(ar, *version);
  if (ar.IsLoading()) OnOutlineChanged();
}

// ---- link lines ----

void CStitchLine::MarkEntryLinkOutdated(BYTE flag) {
  if (m_pLinkIn) m_pLinkIn->SetStitchesOutdated(flag);
}
void CStitchLine::MarkExitLinkOutdated(BYTE flag) {
  if (m_pLinkOut) m_pLinkOut->SetStitchesOutdated(flag);
}
bool CStitchLine::IsEntryLinkOutdated() { return m_pLinkIn && m_pLinkIn->AreStitchesOutdated(); }
bool CStitchLine::IsExitLinkOutdated() { return m_pLinkOut && m_pLinkOut->AreStitchesOutdated(); }

// The object has no handling of its own: a request that no link line takes is refused (asking the object's own
// slot again would never end).
bool CStitchLine::ProcessLinkedRequest(INT request, void* data) {
  if (data != nullptr && m_pLinkIn && m_pLinkIn->IsEntryLink() && m_pLinkIn->ProcessLinkedRequest(request, data)) {
    return true;
  }
  return m_pLinkOut != nullptr && m_pLinkOut->ProcessLinkedRequest(request, data);
}

bool CStitchLine::ProcessRequest(INT request, void* data) {
  if (data != nullptr && m_pLinkOut && m_pLinkOut->ProcessRequest(request, data)) return true;
  return m_pLinkIn != nullptr && m_pLinkIn->IsEntryLink() && m_pLinkIn->ProcessRequest(request, data);
}

// ---- stitches ----

void CStitchLine::NumberStitches(INT& counter) {
  const INT count = GetStitchCount();
  m_LineData.m_nFirstStitchNo = counter;
  m_LineData.m_nLastStitchNo = count > 0 ? counter + count - 1 : counter;
  counter += count;
}

void CStitchLine::GetStitchNumbers(INT& first, INT& last) {
  first = m_LineData.m_nFirstStitchNo;
  last = m_LineData.m_nLastStitchNo;
}

bool CStitchLine::HasStitchNumber(INT number) {
  return !m_LineData.m_StitchList.IsEmpty() && number >= m_LineData.m_nFirstStitchNo &&
         number <= m_LineData.m_nLastStitchNo;
}

void CStitchLine::SetStitchesOutdated(BYTE outdated) {
  m_LineData.m_bStitchesOutdated = outdated;
  m_LineData.m_bDisplayDirty = 1;
}

void CStitchLine::GetStartStitch(tagSTITCH_PT& stitch) {
  if (!m_LineData.m_StitchList.IsEmpty()) stitch = m_LineData.m_StitchList.GetHead();
}
void CStitchLine::GetEndStitch(tagSTITCH_PT& stitch) {
  if (!m_LineData.m_StitchList.IsEmpty()) stitch = m_LineData.m_StitchList.GetTail();
}
void CStitchLine::StoreEndStitches() {
  if (m_LineData.m_StitchList.IsEmpty()) return;
  m_LineData.m_FirstStitch = m_LineData.m_StitchList.GetHead();
  m_LineData.m_LastStitch = m_LineData.m_StitchList.GetTail();
}

// The stitches are data: generation only refreshes the extents and confirms them.
void CStitchLine::GenerateStitches(tagDocEditState&) {
  ComputeLineStitchExtent(m_LineData);
  SetStitchesOutdated(0);
}

tagSTITCH_PT* CStitchLine::GetStitchAtCurrentIndex(tagDocEditState& ctx) {
  const INT index = ctx.m_nCurStitch - m_LineData.m_nFirstStitchNo;
  if (index < 0 || index >= GetStitchCount()) return nullptr;
  POSITION at = m_LineData.m_StitchList.FindIndex(index);
  return at ? &m_LineData.m_StitchList.GetAt(at) : nullptr;
}

}  // namespace kuv
