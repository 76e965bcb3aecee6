// Dividing a polyline into pieces: once at a fraction of its length, or into a number of pieces of equal length.
// The pieces go to a new group; the polyline itself is not changed.
#include <cmath>

#include "plintor/base/distances.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/group.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

bool HasExtent(const RECT& r) { return r.right - r.left >= 1 || r.bottom - r.top >= 1; }

// The group holds at least two pieces, and the group and every piece have an extent.
bool IsUsableDivision(CGroup* group) {
  if (!HasExtent(group->m_head.m_rcBound) || group->m_members.GetCount() < 2) return false;
  for (CObject* member : group->m_members) {
    RECT bounds;
    if (!GetObjectBounds(member, bounds) || !HasExtent(bounds)) return false;
  }
  return true;
}

}  // namespace

CGroup* CPolyLine::Divide(double x) const {
  // A fraction in (0, 1) or a count from 2 up; a value that is not finite would walk with NaN lengths.
  if (!std::isfinite(x) || x <= 0 || x == 1 || (x > 1 && x < 2)) return nullptr;
  CGroup* group = x < 1 ? DivideOnce(x) : DivideIntoPieces(static_cast<int>(x));
  if (!group) return nullptr;
  if (!IsUsableDivision(group)) {
    delete group;
    return nullptr;
  }
  group->SetMembersColor(m_attr.m_crLine, m_attr.m_nColorIndex);
  return group;
}

CGroup* CPolyLine::DivideOnce(double fraction) const {
  const RECT& b = m_head.m_rcBound;
  if ((b.right - b.left < 1 && b.bottom - b.top < 1) || m_points.GetCount() < 2) return nullptr;
  const double length = const_cast<CPolyLine*>(this)->GetLength();
  if (length < 1) return nullptr;
  const double target = fraction * length;

  CGroup* group = nullptr;
  // New pieces measure themselves in the same work buffer, so that they can be divided in turn.
  const auto newPiece = [this] {
    auto* piece = new CPolyLine;
    piece->m_pWorkOwner = m_pWorkOwner;
    return piece;
  };
  CPolyLine* piece = newPiece();
  const auto finish = [&] {
    ClearPointFlags(piece);
    if (!group) group = new CGroup;
    group->AddMember(piece);
    piece = nullptr;
  };
  const auto unselected = [](CCurvePoint p) {
    p.bySelected = 0;
    return p;
  };

  POSITION pos = m_points.GetHeadPosition();
  CCurvePoint q = unselected(m_points.GetNext(pos));
  piece->m_points.AddTail(q);
  bool split = false;
  double walked = 0.0;
  while (pos) {
    const CCurvePoint p = unselected(m_points.GetNext(pos));
    if (split) {
      if (!piece) piece = newPiece();
      piece->m_points.AddTail(p);
      q = p;
      continue;
    }
    const double d = IntPointDistanceXY(q.x, q.y, p.x, p.y);
    const double before = walked;
    walked += d;
    if (d < 1 || target > walked) {
      piece->m_points.AddTail(p);
    } else if (target == walked) {
      piece->m_points.AddTail(p);
      finish();
      piece = newPiece();
      piece->m_points.AddTail(p);
      split = true;
    } else {
      const double r = target - before;
      if (r < 1.5 && std::fabs(r / d) < 0.05) {  // next to q: split there
        if (piece->m_points.GetCount() < 2) break;
        finish();
        piece = newPiece();
        piece->m_points.AddTail(q);
        piece->m_points.AddTail(p);
      } else if (walked - target < 1.5 && std::fabs(r / d) > 0.95) {  // next to p: split there
        if (piece->m_points.IsEmpty()) break;
        piece->m_points.AddTail(p);
        finish();
        piece = newPiece();
        piece->m_points.AddTail(p);
      } else {
        const POINT at = InterpolatePoint(q.x, q.y, p.x, p.y, r / d);
        const CCurvePoint s(at, p.byType, p.byFlags);
        piece->m_points.AddTail(s);
        finish();
        piece = newPiece();
        piece->m_points.AddTail(s);
        piece->m_points.AddTail(p);
      }
      split = true;
    }
    q = p;
  }
  if (!group) {
    delete piece;
    return nullptr;
  }
  if (piece) finish();
  return group;
}

CGroup* CPolyLine::DivideIntoPieces(int n) const {
  CGroup* outer = Divide(1.0 / n);
  if (!outer) return nullptr;
  if (outer->m_members.GetCount() != 2) {
    delete outer;
    return nullptr;
  }
  // The remainder is divided again, each time into the right share of what is left.
  for (int i = 1; i <= n - 2; ++i) {
    CObject* last = outer->m_members.GetTail();
    if (GetObjectKind(last) != OBJKIND_POLYLINE) {
      delete outer;
      return nullptr;
    }
    outer->m_members.RemoveTail();
    outer->CalcBounds();
    auto* remainder = static_cast<CPolyLine*>(last);
    CGroup* inner = remainder->Divide(1.0 / (n - i));
    if (!inner || inner->m_members.GetCount() != 2) {
      delete inner;
      delete remainder;
      delete outer;
      return nullptr;
    }
    while (!inner->m_members.IsEmpty()) outer->AddMember(inner->m_members.RemoveHead());
    delete inner;
    delete remainder;
  }
  return outer;
}

}  // namespace plintor
