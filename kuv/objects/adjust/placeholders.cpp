// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/adjust/makers.h"

// --- link line ---
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

tagSTITCH_PT StitchAt(const tagsu_dPOINT& point) {
  tagSTITCH_PT stitch;
  stitch.x = point.x;
  stitch.y = point.y;
  return stitch;
}

}  // namespace

void CLinkLine::SetLinkStart(const tagsu_dPOINT& point) { m_ptStart = point; }
tagsu_dPOINT* CLinkLine::GetLinkStart() { return &m_ptStart; }
void CLinkLine::SetLinkEnd(const tagsu_dPOINT& point) { m_ptEnd = point; }
tagsu_dPOINT* CLinkLine::GetLinkEnd() { return &m_ptEnd; }
void CLinkLine::SetLinkHost(CDrawObject* host) { m_pHost = host; }
CDrawObject* CLinkLine::GetLinkHost() { return m_pHost; }
void CLinkLine::SetEntryLink(BYTE entry) { m_bEntry = entry; }
bool CLinkLine::IsEntryLink() { return m_bEntry != 0; }
StitchPointList* CLinkLine::GetStitchList() { return &m_Stitches; }
INT CLinkLine::GetStitchCount() { return INT(m_Stitches.GetCount()); }
void CLinkLine::ClearStitches() { m_Stitches.RemoveAll(); }
void CLinkLine::SetStitchesOutdated(BYTE outdated) { m_bOutdated = outdated; }
bool CLinkLine::AreStitchesOutdated() { return m_bOutdated != 0; }

// Stand-in: a straight two-stitch run between the ends.
void CLinkLine::GenerateStitches(tagDocEditState&) {
  SetHasStitchData(true);
  ComputeBetween(StitchAt(m_ptStart), StitchAt(m_ptEnd));
}

void CLinkLine::GetStartStitch(tagSTITCH_PT& stitch) {
  stitch = m_Stitches.IsEmpty() ? StitchAt(m_ptStart) : m_Stitches.GetHead();
}
void CLinkLine::GetEndStitch(tagSTITCH_PT& stitch) {
  stitch = m_Stitches.IsEmpty() ? StitchAt(m_ptEnd) : m_Stitches.GetTail();
}

// Stand-in: both ends kept and a two-stitch list (start, end).
void CLinkLine::ComputeBetween(const tagSTITCH_PT& start, const tagSTITCH_PT& end) {
  m_ptStart.x = start.x;
  m_ptStart.y = start.y;
  m_ptEnd.x = end.x;
  m_ptEnd.y = end.y;
  m_Stitches.RemoveAll();
  m_Stitches.AddTail(start);
  m_Stitches.AddTail(end);
  m_bOutdated = 0;
}

void CLinkLine::ResetStoredStart() {
  const tagsu_dPOINT start = m_ptStart;
  m_ptStart = m_ptEnd;
  if (!m_Stitches.IsEmpty()) {
    m_ptStart = start;
    m_ptStart.x = m_Stitches.GetHead().x;
    m_ptStart.y = m_Stitches.GetHead().y;
  }
}

void CLinkLine::SetLinkMark(BYTE mark) { m_bLinkMark = mark; }

// Stand-in: the link's own values copied over.
void CLinkLine::CloneForBackUp(tagDocEditState&, CDrawObject*& target) {
  if (target == nullptr) target = new CLinkLine();
  auto* link = dynamic_cast<CLinkLine*>(target);
  if (link == nullptr || link == this) return;
  link->m_ptStart = m_ptStart;
  link->m_ptEnd = m_ptEnd;
  link->m_bEntry = m_bEntry;
  link->m_bOutdated = m_bOutdated;
  link->m_Stitches.RemoveAll();
  link->m_Stitches.AddTail(&m_Stitches);
}
void CLinkLine::CopyStitchesFrom(tagDocEditState& ctx, CDrawObject*& target) { CloneForBackUp(ctx, target); }

// --- object makers ---
// Stand-ins until the classes are written: an object comes only from a constructor registered for the class's
// type code (none is, so far, outside tests).
CDrawObject* NewAdjustLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Adjust), state);
}
CDrawObject* NewInlayLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Inlay), state);
}

// Stand-in until the adjust line is written: nothing to set up.
void InitAdjustLineFromCurrentParams(CDrawObject&, tagDocEditState&) {}

}  // namespace kuv
