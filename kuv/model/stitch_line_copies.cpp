// Matrix and arc copies of a raw stitch object: kept in memory while a copy command runs and laid out as the
// cursor moves. Copy 0 is the object itself and is never changed.
#include <algorithm>
#include <memory>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/shaping/knife_crossings.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/editstate.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {
namespace {

constexpr INT kMaxCopiesPerAxis = 30;
constexpr double kFullTurn = 6.283185307179586;

// Writes the live stitches, each moved by the callback, into the copy; the walk stops at the shorter list.
template <typename Place>
void PlaceCopy(StitchPointList& copy, const StitchPointList& live, Place place) {
  POSITION at = copy.GetHeadPosition();
  for (const tagSTITCH_PT& s : live) {
    if (at == nullptr) break;
    tagSTITCH_PT& target = copy.GetNext(at);
    target.x = s.x;
    target.y = s.y;
    place(target);
  }
}

}  // namespace

INT CStitchLine::GetCopyCountOf(INT kind) const {
  const INT down = m_nCopiesDown, across = m_nCopiesAcross;
  if (kind == 4 || kind == 5) {
    if (down > 0 && across > 0) return (across + 1) * (down + 1);
    if (down > 0) return down + 1;
    if (across > 0) return across + 1;
    return 0;
  }
  if (kind >= 6 && kind <= 8) return down > 0 ? down : 0;
  return 0;
}

void CStitchLine::SetCopyGrid(INT rows, INT columns, double spaceA, double spaceB) {
  m_nCopiesDown = std::clamp(rows, 0, kMaxCopiesPerAxis);
  m_nCopiesAcross = std::clamp(columns, 0, kMaxCopiesPerAxis);
  m_dCopySpaceA = spaceA;
  m_dCopySpaceB = spaceB;
}

void CStitchLine::FreeCopies() {
  m_CopyOutlines.clear();
  m_CopyStitches.clear();
  m_nMaxCopies = 0;
  m_bCopiesBuilt = 0;
}

// The lists are sized to the copy count: a 30 x 30 matrix holds 961 copies.
void CStitchLine::BuildCopies(tagDocEditState&) {
  FreeCopies();
  const INT count = GetCopyCountOf(HandleKind);
  m_nMaxCopies = count;
  m_CopyOutlines.resize(std::size_t(count));
  m_CopyStitches.reserve(std::size_t(count));
  for (INT i = 0; i < count; ++i) {
    m_CopyStitches.emplace_back(10);
    m_CopyStitches.back().AddTail(const_cast<StitchPointList*>(&m_LineData.m_StitchList));
  }
  m_bCopiesBuilt = 1;
}

void CStitchLine::EnsureCopyLists() {
  const INT count = GetCopyCountOf(HandleKind);
  if (INT(m_CopyStitches.size()) >= count && INT(m_CopyOutlines.size()) >= count) return;
  m_CopyOutlines.resize(std::max(m_CopyOutlines.size(), std::size_t(count)));
  while (INT(m_CopyStitches.size()) < count) m_CopyStitches.emplace_back(10);
  m_nMaxCopies = std::max(m_nMaxCopies, count);
}

void CStitchLine::MirrorCopyAboutLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b, INT index) {
  EnsureCopyLists();
  if (index < 0 || index >= INT(m_CopyStitches.size())) return;
  for (tagSTITCH_PT& s : m_CopyStitches[std::size_t(index)]) {
    tagsu_dPOINT out;
    MirrorPointAboutLine(s, a, b, out);
    s.x = out.x;
    s.y = out.y;
  }
}

void CStitchLine::MirrorCopyAboutAxis(double x, double y, INT axisKind, INT index) {
  tagsu_dPOINT a, b;  // both at (0, 0) for an unknown kind
  if (axisKind >= 0 && axisKind <= 2) {
    a.x = b.x = x;
    a.y = b.y = y;
    if (axisKind != 1) {
      a.x -= 100;
      b.x += 300;
    }
    if (axisKind != 0) {
      a.y -= 100;
      b.y += 300;
    }
  }
  MirrorCopyAboutLine(a, b, index);
}

const StitchPointList* CStitchLine::GetCopyStitches(INT index) const {
  if (index < 0 || index >= INT(m_CopyStitches.size())) return nullptr;
  return &m_CopyStitches[std::size_t(index)];
}

void CStitchLine::LayoutCopies(const tagsu_dBOX& frame, const tagsu_dPOINT& q, INT kind) {
  EnsureCopyLists();
  if (INT(m_CopyStitches.size()) < GetCopyCountOf(kind)) return;
  const StitchPointList& live = m_LineData.m_StitchList;
  const double cx = frame.centre.x, cy = frame.centre.y;
  if (kind == 4 || kind == 5) {
    const double dx = 2 * (q.x - cx), dy = 2 * (q.y - cy);
    const INT down = m_nCopiesDown, across = m_nCopiesAcross;
    auto place = [&](INT index, INT c, INT r) {
      StitchPointList& copy = m_CopyStitches[std::size_t(index)];
      PlaceCopy(copy, live, [&](tagSTITCH_PT& s) {
        s.x += c * dx;
        s.y += r * dy;
      });
      if (kind != 5) return;
      const double ax = cx + c * dx, ay = cy + r * dy;
      if (r % 2 == 1) MirrorCopyAboutAxis(ax, ay, 0, index);
      if (c % 2 == 1) MirrorCopyAboutAxis(ax, ay, 1, index);
    };
    if (down > 0 && across > 0) {
      for (INT c = 0; c <= across; ++c)
        for (INT r = 0; r <= down; ++r)
          if (c != 0 || r != 0) place(c * (down + 1) + r, c, r);
    } else if (down > 0) {
      for (INT r = 1; r <= down; ++r) place(r, 0, r);
    } else if (across > 0) {
      for (INT c = 1; c <= across; ++c) place(c, c, 0);
    }
    return;
  }
  if (kind < 6 || kind > 8 || m_nCopiesDown <= 0) return;
  const INT n = m_nCopiesDown;
  const double step = kFullTurn / n;
  for (INT j = 1; j < n; ++j) {
    StitchPointList& copy = m_CopyStitches[std::size_t(j)];
    const double angle = j * step;
    tagsu_dPOINT turnedCentre;
    turnedCentre.x = cx;
    turnedCentre.y = cy;
    RotatePointAboutCentre(turnedCentre, q, angle);
    if (kind == 8) {
      const double ox = turnedCentre.x - cx, oy = turnedCentre.y - cy;
      PlaceCopy(copy, live, [&](tagSTITCH_PT& s) {
        s.x += ox;
        s.y += oy;
      });
      continue;
    }
    PlaceCopy(copy, live, [&](tagSTITCH_PT& s) { RotatePointAboutCentre(s, q, angle); });
    if (kind == 7 && j % 2 == 1) MirrorCopyAboutLine(q, turnedCentre, j);
  }
}

bool CStitchLine::CreateCopyObject(tagDocEditState& ctx, INT index) {
  CStitchLine* made = nullptr;
  return CreateCopyObjectAt(ctx, index, made);
}

bool CStitchLine::CreateCopyObjectAt(tagDocEditState& ctx, INT index, CStitchLine*& made) {
  if (!m_bCopiesBuilt) BuildCopies(ctx);
  const INT count = std::min(GetCopyCountOf(HandleKind), INT(m_CopyStitches.size()));
  if (index < 1 || index >= count) {
    FreeCopies();
    return false;
  }
  auto copy = std::make_unique<CStitchLine>(&ctx);
  copy->Assign(*this);
  copy->m_RefStitches.RemoveAll();
  copy->m_RefStitches.AddTail(&m_CopyStitches[std::size_t(index)]);
  copy->OnOutlineChanged();
  copy->Select(ctx, true);
  made = copy.release();
  return true;
}

void CStitchLine::SplitAtBreaks(CStitchLine& source, tagDocEditState& ctx, std::vector<CStitchLine*>& made) {
  const StitchPointList& live = source.m_LineData.m_StitchList;
  if (live.GetCount() < 2) return;
  StitchPointList work;
  KnifeFlagList marks;
  if (KnifeCutStitches(live, ctx, work, marks) < 1) return;

  // Runs share their break stitch: each ends at the first marked stitch after its start.
  std::vector<CStitchLine*> pieces;
  POSITION runStart = work.GetHeadPosition();
  POSITION runMark = marks.GetHeadPosition();
  while (true) {
    StitchPointList run(10);
    POSITION stitchAt = runStart;
    POSITION markAt = runMark;
    run.AddTail(work.GetNext(stitchAt));
    marks.GetNext(markAt);
    POSITION lastStitch = nullptr;
    POSITION lastMark = nullptr;
    while (stitchAt != nullptr) {
      lastStitch = stitchAt;
      lastMark = markAt;
      run.AddTail(work.GetNext(stitchAt));
      if (marks.GetNext(markAt) != 0) break;
    }
    if (run.GetCount() < 2) break;

    auto piece = std::make_unique<CStitchLine>(&ctx);
    ctx.m_pCurObject = piece.get();
    ctx.m_bInputStarted = 1;
    ctx.m_nBandActive = 0;
    piece->ColorNumber = source.ColorNumber;
    piece->m_LineData.m_Parm.m_nObjAttr3 = source.m_LineData.m_Parm.m_nObjAttr3;
    piece->m_LineData.m_StitchList.AddTail(&run);
    piece->RefreshStitchDisplay();
    piece->OnOutlineChanged();
    piece->SetModified(true);
    piece->SetColorNumber(source.m_LineData.m_Parm.m_nObjAttr3);
    piece->StoreEndStitches();
    piece->SetStitchesOutdated(0);
    piece->m_pLinkIn->SetStitchesOutdated(0);
    piece->m_pLinkOut->SetStitchesOutdated(0);
    if (ctx.m_pFrameRect != nullptr) ctx.m_pFrameRect->SetMoveBox(nullptr);
    pieces.push_back(piece.release());
    RefreshCurrentObject(ctx);
    if (ctx.m_pFrameRect != nullptr) ctx.m_pFrameRect->InvalidateBox(ctx, pieces.back()->m_ExtentBox, 1);
    ctx.m_pCurObject = nullptr;
    ctx.m_nBandActive = 0;
    ConfineCursorToView(ctx, 0, 0);
    ctx.m_nOpResult = 100;

    if (stitchAt == nullptr) break;
    runStart = lastStitch;
    runMark = lastMark;
  }

  // From the last piece to the first, the order in which the knife command takes them.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    ctx.m_aNewObjects.Add(*it);
    ctx.m_aNewPosA.Add(ctx.m_nInsertPosA);
    ctx.m_aNewPosB.Add(ctx.m_nInsertPosB);
    ctx.m_aReplacedIds.Add(source.ObjectNumber);
  }
  made.insert(made.end(), pieces.begin(), pieces.end());
}

}  // namespace kuv
