// The running-stitch object's word route: a word's curves sewn from its start point to its end point and back,
// the other curves of the word visited as whole loops on the way, and once more to the end point.
#include <cmath>
#include <limits>
#include <memory>

#include "plintor/base/distances.h"
#include "plintor/base/objhead.h"
#include "plintor/base/units.h"
#include "plintor/base/work_buffer.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/outline/path_stitcher.h"
#include "plintor/objects/common/object_roles.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/curve_set.h"
#include "plintor/objects/lettering/text_words.h"
#include "plintor/objects/shapes/point_object.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/run.h"

namespace plintor {

namespace {

constexpr int kRoleMain = 1;
constexpr int kRoleStart = 13;
constexpr int kRoleEnd = 14;

void DeleteCurveSet(CCurveSet* set) { delete set; }

CCurve* CurveAt(const CCurveSet& set, int index) {
  const POSITION pos = index >= 0 ? set.m_curves.FindIndex(index) : nullptr;
  return pos ? set.m_curves.GetAt(pos) : nullptr;
}

// The curve passing nearest to the point within the tolerance, measured on its nodes' segments; null when none.
CCurve* NearestCurve(const CCurveSet& set, POINT pt, double tolerance) {
  CCurve* best = nullptr;
  double bestDistance = tolerance;
  for (CCurve* curve : set.m_curves) {
    const CCurvePointList& list = curve->m_points;
    if (list.IsEmpty()) continue;
    const auto consider = [&](const CCurvePoint& a, const CCurvePoint& b) {
      int nx = 0, ny = 0;
      const double d = PointSegmentDistance(pt.x, pt.y, a.x, a.y, b.x, b.y, nx, ny);
      if (d <= bestDistance && (!best || d < bestDistance || best == curve)) {
        bestDistance = d;
        best = curve;
      }
    };
    const CCurvePoint* previous = nullptr;
    for (const CCurvePoint& p : list) {
      consider(previous ? *previous : p, p);
      previous = &p;
    }
    if (curve->m_byClosed) consider(list.GetTail(), list.GetHead());
  }
  return best;
}

// The node at the point: the nearest node within the tolerance, else a node inserted where the curve passes
// within it; null when it passes farther away.
POSITION NodeAtPoint(CCurve* curve, POINT pt, double tolerance) {
  POSITION best = nullptr;
  double bestDistance = tolerance;
  CCurvePointList& list = curve->m_points;
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    const POSITION at = pos;
    const CCurvePoint& p = list.GetNext(pos);
    const double d = std::hypot(double(p.x) - pt.x, double(p.y) - pt.y);
    if (d <= bestDistance && (!best || d < bestDistance)) {
      bestDistance = d;
      best = at;
    }
  }
  if (best) return best;
  if (const POSITION inserted = curve->InsertNodeAt(pt.x, pt.y, tolerance)) return inserted;
  // A curve whose shape is not computed yet: its nearest straight segment within the tolerance takes the foot.
  POSITION after = nullptr;
  POINT foot{};
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    const POSITION at = pos;
    const CCurvePoint& a = list.GetNext(pos);
    if (!pos && !curve->m_byClosed) break;
    const CCurvePoint& b = pos ? list.GetAt(pos) : list.GetHead();
    if (b.byType != 0) continue;
    int nx = 0, ny = 0;
    const double d = PointSegmentDistance(pt.x, pt.y, a.x, a.y, b.x, b.y, nx, ny);
    if (d <= bestDistance && (!after || d < bestDistance)) {
      bestDistance = d;
      after = at;
      foot = POINT{nx, ny};
    }
  }
  return after ? list.InsertAfter(after, CCurvePoint(foot, 0, 0)) : nullptr;
}

// R takes Q's positions after its first; Q is deleted.
void JoinRun(CNeedleStitch* q, CNeedleStitch* r) {
  if (!q->m_listPos.IsEmpty()) {
    q->m_listPos.RemoveHead();
    for (const CStitchPos& p : q->m_listPos) r->m_listPos.AddTail(p);
  }
  delete q;
}

// R takes all of Q's positions; Q is deleted.
void AppendRun(CNeedleStitch* q, CNeedleStitch* r) {
  for (const CStitchPos& p : q->m_listPos) r->m_listPos.AddTail(p);
  delete q;
}

CNeedleStitch* CopyRun(const CNeedleStitch& run) {
  auto* copy = new CNeedleStitch(run.m_nNeedle);
  for (const CStitchPos& p : run.m_listPos) copy->m_listPos.AddTail(p);
  return copy;
}

}  // namespace

CPathStitcher::CPathStitcher(CRun* run, int word) {
  m_curves = std::unique_ptr<CCurveSet, void (*)(CCurveSet*)>(new CCurveSet, DeleteCurveSet);
  m_ptStart = m_ptEnd = POINT{0, 0};
  m_pHeadCurve = nullptr;
  m_posStart = m_posEnd = nullptr;
  SetDefaults();
  m_pSource = run;
  m_pResult = nullptr;
  if (!run) return;
  CollectRunOutlines(&run->m_listOutline, word, *m_curves);
  const tagRUN_PARA& rp = run->m_RunPara;
  para.nDivideMode = rp.nDivisionType;
  para.dStep = rp.dStep;
  para.dMinLen = rp.dMinStep;
  para.dMaxLen = rp.dMaxStep;
  para.bPerSection = rp.bKeepVertices;
  para.nPointCount = 0;
  para.nRepeat = rp.nRepeat;
  para.lock = m_lock;
}

void CPathStitcher::CollectRunOutlines(CObList* list, int word, CCurveSet& set) {
  CObject* text = nullptr;
  CObject* wordCurve = nullptr;
  if (word >= 0) {
    text = FindTextOutline(list);
    wordCurve = text ? FindWordByIndex(text, word, 1) : nullptr;
    if (!wordCurve) word = -1;
  }
  bool startGiven = false, endGiven = false, wordAdded = false;
  for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
    CObject* outline = list->GetNext(pos);
    const tagOBJ_ATTR* attr = GetObjectAttr(outline);
    if (!attr) continue;
    switch (attr->m_nRole) {
      case kRoleMain:
        if (word >= 0 && outline == text && !wordAdded) {
          AddFlatCurveToSet(wordCurve, set);
          wordAdded = true;
        } else {
          AddFlatCurveToSet(outline, set);
        }
        break;
      case kRoleStart:
      case kRoleEnd: {
        const auto* point = dynamic_cast<const CPOINT*>(outline);
        if (!point || point->m_nCount != 1) break;
        (attr->m_nRole == kRoleStart ? m_ptStart : m_ptEnd) = point->m_pt;
        (attr->m_nRole == kRoleStart ? startGiven : endGiven) = true;
        break;
      }
      default:
        break;
    }
  }
  set.RecalcBounds();
  if (wordAdded) {
    m_ptStart = GetWordStartPoint(wordCurve);
    m_ptEnd = GetWordEndPoint(wordCurve);
    startGiven = endGiven = true;
  }
  const RECT& bounds = set.m_rcBound;
  if (!startGiven) m_ptStart = POINT{bounds.left, bounds.top};
  if (!endGiven) m_ptEnd = POINT{bounds.right, bounds.bottom};
}

CNeedleStitch* CPathStitcher::StitchCurvePiece(CCurve* curve, POSITION from, POSITION to) {
  CWorkBuffer* buffer = UsableWorkBuffer(nullptr);
  if (!buffer || !curve) return nullptr;
  const int needle = m_pSource ? m_pSource->m_stitch.m_nNeedle : 0;
  CNeedleStitch* run = nullptr;
  tagENGINE_EXIT exit;
  CWorkMemPool pool(buffer->m_pBase, static_cast<int>(buffer->m_nSize), &exit);
  RunToExit(exit, [&] {
    CCurve piece;
    piece.CopyRangeFrom(curve, from, to, FALSE);
    int count = 0, closed = 0;
    const CCurvePoint* points = piece.GetFlatPoints(pool, count, closed);
    if (!points || count < 1) return;
    CPathStitcher stitcher;
    stitcher.SetPathAndBuffer(reinterpret_cast<const tagCEED_POINT*>(points), count, closed, para, pool.GetLowPtr(),
                              static_cast<int>(pool.GetFreeSize()));
    int made = 0;
    const POINT* stitches = stitcher.GetStitchPoints(made);
    if (stitches && made > 0) run = new CNeedleStitch(stitches, made, needle);
  });
  return exit.nCode == 0 ? run : (delete run, nullptr);
}

CNeedleStitch* CPathStitcher::StitchCurveChain(POSITION from, POSITION to, POSITION* A, POSITION* B, int n,
                                               CNeedleStitch* extra) {
  if (!m_curves || static_cast<int>(m_curves->m_curves.GetCount()) != n + 1 || !A || !B || n < 1) return nullptr;
  CCurve* head = CurveAt(*m_curves, 0);
  CCurvePointList& list = head->m_points;
  const int nodes = static_cast<int>(list.GetCount());
  const auto unusedLink = [&](POSITION node) {
    for (int k = 0; k < n; ++k)
      if (A[k] && A[k] == node) return k;
    return -1;
  };
  CNeedleStitch* result = nullptr;
  const auto fail = [&] {
    delete result;
    return static_cast<CNeedleStitch*>(nullptr);
  };
  const auto add = [&](CNeedleStitch* piece) {
    if (!result)
      result = piece;
    else
      AppendRun(piece, result);
  };

  POSITION cur = from;
  POSITION pieceStart = from;
  int steps = 0;
  while (cur) {
    POSITION node = cur;
    int link = unusedLink(node);
    if (link < 0) {
      for (;;) {
        node = cur;
        list.GetNext(cur);
        ++steps;
        link = unusedLink(node);
        if (link >= 0 || node == to) break;
        if (!cur) cur = list.GetHeadPosition();
        if (steps == nodes) return fail();
      }
      CNeedleStitch* piece = StitchCurvePiece(head, pieceStart, node);
      pieceStart = node;
      if (!piece) return fail();
      if (extra) AppendRun(CopyRun(*piece), extra);
      add(piece);
    }
    if (link >= 0) {
      CNeedleStitch* loop = StitchCurvePiece(CurveAt(*m_curves, link + 1), B[link], B[link]);
      if (!loop) return fail();
      add(loop);
      A[link] = B[link] = nullptr;
    }
    if (node == to) break;
    if (!cur) cur = list.GetHeadPosition();
  }
  return result;
}

CNeedleStitch* CPathStitcher::StitchRunWord() {
  if (!m_curves || m_curves->m_curves.IsEmpty()) return nullptr;
  m_pHeadCurve = NearestCurve(*m_curves, m_ptEnd, g_dCatchTolerance);
  if (!m_pHeadCurve) return nullptr;
  m_posEnd = NodeAtPoint(m_pHeadCurve, m_ptEnd, g_dCatchTolerance);
  if (!m_posEnd) return nullptr;
  m_posStart = NodeAtPoint(m_pHeadCurve, m_ptStart, g_dCatchTolerance);
  if (!m_posStart) return nullptr;

  // The pieces are sewn once and without locks; the whole route gets them at the end.
  const int repeat = para.nRepeat;
  const int startKind = m_lock.nStartKind;
  const int endKind = m_lock.nEndKind;
  para.nRepeat = 1;
  m_lock.nStartKind = m_lock.nEndKind = 0;
  const auto restore = [&] {
    para.nRepeat = repeat;
    m_lock.nStartKind = startKind;
    m_lock.nEndKind = endKind;
  };

  CNeedleStitch* forth = nullptr;
  CNeedleStitch* copy = nullptr;
  const bool differ = m_posStart != m_posEnd;
  const auto joinBack = [&](CNeedleStitch* back) {
    if (!back) return;
    if (forth)
      JoinRun(back, forth);
    else
      forth = back;
  };
  if (static_cast<int>(m_curves->m_curves.GetCount()) == 1) {
    forth = StitchCurvePiece(m_pHeadCurve, m_posStart, m_posEnd);
    if (forth && differ) copy = CopyRun(*forth);
    if (differ) joinBack(StitchCurvePiece(m_pHeadCurve, m_posEnd, m_posStart));
  } else {
    m_curves->MoveToFront(m_curves->m_curves.Find(m_pHeadCurve));
    int pairCount = 0;
    std::unique_ptr<POINT[]> pairs(m_curves->GetLinkSegments(pairCount));
    if (!pairs || pairCount < 2 * (static_cast<int>(m_curves->m_curves.GetCount()) - 1)) {
      restore();
      return nullptr;
    }
    const int n = static_cast<int>(m_curves->m_curves.GetCount()) - 1;
    std::unique_ptr<POSITION[]> A(new POSITION[n]);
    std::unique_ptr<POSITION[]> B(new POSITION[n]);
    for (int k = 0; k < n; ++k) {
      A[k] = NodeAtPoint(m_pHeadCurve, pairs[2 * k], g_dCatchTolerance);
      B[k] = NodeAtPoint(CurveAt(*m_curves, k + 1), pairs[2 * k + 1], g_dCatchTolerance);
      if (!A[k] || !B[k]) {
        restore();
        return nullptr;
      }
    }
    copy = new CNeedleStitch(m_pSource ? m_pSource->m_stitch.m_nNeedle : 0);
    forth = StitchCurveChain(m_posStart, m_posEnd, A.get(), B.get(), n, copy);
    if (!forth) {
      delete copy;
      copy = nullptr;
    }
    if (differ) joinBack(StitchCurveChain(m_posEnd, m_posStart, A.get(), B.get(), n, nullptr));
  }

  restore();
  if (!forth || !copy) {
    delete copy;
    delete forth;
    return nullptr;
  }
  forth->RepeatStitches(para.nRepeat);
  JoinRun(copy, forth);
  if (m_lock.nStartKind) forth->AddLockStitches(1, m_lock.dLength, m_lock.nCount, para.dMinLen, para.dMaxLen);
  if (m_lock.nEndKind) forth->AddLockStitches(0, m_lock.dLength, m_lock.nCount, para.dMinLen, para.dMaxLen);
  bool plain = false;
  for (const CStitchPos& p : forth->m_listPos)
    if (p.IsNeedlePoint()) {
      plain = true;
      break;
    }
  if (plain && m_pSource) {
    forth->ConnectToPoint(m_ptStart, 1, m_pSource->m_RunPara.dStep);
    forth->ConnectToPoint(m_ptEnd, 0, m_pSource->m_RunPara.dStep);
  }
  if (m_pSource) m_pSource->m_stitch.m_listNeedle.AddTail(forth);
  return forth;
}

}  // namespace plintor
