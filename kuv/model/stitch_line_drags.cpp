// Handle drags of a raw stitch object: scale, shear, rotate, move, nudge and stretch copy. A previewed drag keeps
// its parameters in m_Transform and shows them on a copy; the commit on release writes the reference list, and the
// selection tool's release makes the live list its copy again.
#include <cmath>
#include <utility>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_bookkeeping.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/lines/line_transform_follow_up.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

constexpr double kShearEpsilon = 1e-6;

bool IsMovePick(INT code) { return code >= -9 && code <= -5; }
bool IsHandlePick(INT code) { return code >= -18 && code <= -11; }
bool IsCornerPick(INT code) { return code == -11 || code == -13 || code == -15 || code == -17; }

// Which sides of the frame box a scale handle moves.
bool MovesMinX(INT code) { return code == -18 || code == -11 || code == -17; }
bool MovesMaxX(INT code) { return code == -14 || code == -13 || code == -15; }
bool MovesMinY(INT code) { return code == -12 || code == -11 || code == -13; }
bool MovesMaxY(INT code) { return code == -16 || code == -15 || code == -17; }

// A new extent over the old one; a box without extent on the axis keeps its size.
double Factor(double extent, double oldExtent) { return oldExtent == 0 ? 1.0 : extent / oldExtent; }
double ShearRatio(double shift, double extent) { return std::fabs(extent) < kShearEpsilon ? 0.0 : shift / extent; }

const tagsu_dBOX* FrameBox(tagDocEditState& ctx) {
  return ctx.m_pFrameRect != nullptr ? ctx.m_pFrameRect->GetObjectBox() : nullptr;
}

// The scale drag's parameters for handle `code` moved by (dx, dy) over the frame box.
void SetScaleRecord(tagHandleTransform& t, INT code, const tagsu_dBOX& box, double dx, double dy) {
  const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  t.NewBox = box;
  if (MovesMinX(code)) {
    t.NewBox.min.x = x0 + dx;
    t.ScaleX = Factor(x1 - (x0 + dx), x1 - x0);
  } else if (MovesMaxX(code)) {
    t.NewBox.max.x = x1 + dx;
    t.ScaleX = Factor(x1 + dx - x0, x1 - x0);
  }
  if (MovesMinY(code)) {
    t.NewBox.min.y = y0 + dy;
    t.ScaleY = Factor(y1 - (y0 + dy), y1 - y0);
  } else if (MovesMaxY(code)) {
    t.NewBox.max.y = y1 + dy;
    t.ScaleY = Factor(y1 + dy - y0, y1 - y0);
  }
  t.DragOffset.x = dx;
  t.DragOffset.y = dy;
  t.ScaleValid = 1;
}

// Scales about the sides of NewBox that the handle leaves in place.
void ScalePoint(const tagHandleTransform& t, INT code, double& x, double& y) {
  const tagsu_dBOX& b = t.NewBox;
  if (MovesMinX(code)) x = b.max.x - t.ScaleX * (b.max.x - x);
  if (MovesMaxX(code)) x = b.min.x - t.ScaleX * (b.min.x - x);
  if (MovesMinY(code)) y = b.max.y - t.ScaleY * (b.max.y - y);
  if (MovesMaxY(code)) y = b.min.y - t.ScaleY * (b.min.y - y);
}

// The rotate-mode drag's parameters for handle `code`; false for codes that do nothing.
bool SetRotateRecord(tagHandleTransform& t, INT code, const tagsu_dBOX& box, const tagsu_dPOINT& anchor,
                     tagsu_dPOINT cursor) {
  const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  switch (code) {
    case -16:
    case -18:
      t.ShearFactor = code == -16 ? ShearRatio(cursor.x - anchor.x, y1 - y0) : ShearRatio(anchor.y - cursor.y, x1 - x0);
      t.NewBox = box;
      t.ShearValid = 1;
      return true;
    case -12:
      t.ShearFactor = ShearRatio(cursor.x - anchor.x, y1 - y0);
      t.ShearCentre = box.centre.y;
      t.ShearValid = 1;
      return true;
    case -14:
      t.ShearFactor = ShearRatio(anchor.y - cursor.y, x1 - x0);
      t.ShearCentre = box.centre.x;
      t.ShearValid = 1;
      return true;
    case -13:
      t.RotateCentre = tagsu_dPOINT{};
      t.RotateCentre.x = box.centre.x;
      t.RotateCentre.y = box.centre.y;
      t.RotateAngle = AngleAtVertex(anchor, cursor, t.RotateCentre);
      return true;
    case -11:
    case -15:
    case -17: {
      if (code == -15) ClampPointToBoxDiagonal(code, box, cursor);
      const double dx = cursor.x - anchor.x, dy = cursor.y - anchor.y;
      t.DragOffset.x = dx;
      t.DragOffset.y = dy;
      t.NewBox = box;
      if (code == -11) {
        t.NewBox.min.y = y0 + 2 * dy;
        t.ScaleY = Factor(y1 - (y0 + 2 * dy), y1 - y0);
      } else if (code == -15) {
        t.NewBox.max.x = x1 + 2 * dx;
        t.NewBox.max.y = y1 + 2 * dy;
        t.ScaleX = Factor(x1 + 2 * dx - x0, x1 - x0);
        t.ScaleY = Factor(y1 + 2 * dy - y0, y1 - y0);
      } else {
        t.NewBox.min.x = x0 + 2 * dx;
        t.ScaleX = Factor(x1 - (x0 + 2 * dx), x1 - x0);
      }
      t.ShearValid = 1;
      return true;
    }
    default:
      return false;
  }
}

// One stitch through the rotate-mode parameters of handle `code` (a rotation also turns the stitch's angle).
void RotateModeStitch(const tagHandleTransform& t, INT code, tagSTITCH_PT& s) {
  const tagsu_dBOX& b = t.NewBox;
  switch (code) {
    case -16: s.x -= t.ShearFactor * (b.min.y - s.y); break;
    case -18: s.y -= t.ShearFactor * (b.max.x - s.x); break;
    case -12: s.x += t.ShearFactor * (t.ShearCentre - s.y); break;
    case -14: s.y += t.ShearFactor * (t.ShearCentre - s.x); break;
    case -13: RotateStitchPointAroundCenter(t.RotateCentre, s, t.RotateAngle); break;
    case -11: s.y = b.max.y - t.ScaleY * (b.max.y - s.y) - t.DragOffset.y; break;
    case -15:
      s.x = b.min.x - t.ScaleX * (b.min.x - s.x) - t.DragOffset.x;
      s.y = b.min.y - t.ScaleY * (b.min.y - s.y) - t.DragOffset.y;
      break;
    case -17: s.x = b.max.x - t.ScaleX * (b.max.x - s.x) - t.DragOffset.x; break;
    default: break;
  }
}

// Whether the commit of handle kind `kind` has anything to apply for `code`.
bool HasPendingTransform(const tagHandleTransform& t, INT kind, INT code) {
  if (kind == 1) {
    if (IsHandlePick(code)) return t.ScaleValid == 1;
    if (IsMovePick(code)) return t.MoveOffsetX != 0 || t.MoveOffsetY != 0;
  } else if (kind == 2) {
    if (code == -13) return t.RotateAngle != 0;
    if (IsHandlePick(code)) return t.ShearValid == 1;
  }
  return false;
}

void ApplyPendingTransform(const tagHandleTransform& t, INT kind, INT code, StitchPointList& list) {
  for (tagSTITCH_PT& s : list) {
    if (kind == 2) {
      RotateModeStitch(t, code, s);
    } else if (IsMovePick(code)) {
      s.x += t.MoveOffsetX;
      s.y += t.MoveOffsetY;
    } else {
      ScalePoint(t, code, s.x, s.y);
    }
  }
}

// Calls `step(live, reference)` for the stitches at the same position of both lists, up to the shorter one.
template <typename Step>
void ForEachPair(StitchPointList& live, StitchPointList& reference, Step step) {
  POSITION at = reference.GetHeadPosition();
  for (tagSTITCH_PT& l : live) {
    if (at == nullptr) break;
    step(l, reference.GetNext(at));
  }
}

// Rewrites the reference list from the live list pair by pair; unless `noRedraw`, the inverted outline is erased
// before and drawn again after.
template <class Step>
void RewriteReferenceShown(CStitchLine& line, tagDocEditState& ctx, BYTE noRedraw, Step step) {
  if (noRedraw == 0) {
    line.DrawFlag = false;
    line.DrawOutlineXor(ctx, nullptr);
  }
  ForEachPair(line.m_LineData.m_StitchList, line.m_RefStitches, step);
  if (noRedraw == 0) {
    line.DrawFlag = true;
    line.DrawOutlineXor(ctx, nullptr);
  }
}

void Shift(StitchPointList& list, double dx, double dy) {
  for (tagSTITCH_PT& s : list) {
    s.x += dx;
    s.y += dy;
  }
}

void ShiftBox(tagsu_dBOX& box, double dx, double dy) {
  for (tagsu_dPOINT* p : {&box.min, &box.max, &box.centre}) {
    p->x += dx;
    p->y += dy;
  }
}

}  // namespace

void CStitchLine::StartShape(tagDocEditState& ctx) {
  m_AnchorPoint.x = ctx.m_ptCursor.x;
  m_AnchorPoint.y = ctx.m_ptCursor.y;
  if (HandleKind == 9) {
    for (auto [to, from] : {std::pair{&m_FitBox.min, &m_ObjectBox.min}, std::pair{&m_FitBox.max, &m_ObjectBox.max},
                            std::pair{&m_FitBox.centre, &m_ObjectBox.centre}}) {
      to->x = from->x;
      to->y = from->y;
    }
    for (tagSTITCH_PT& s : m_RefStitches) s.x = s.y = 0;
  }
  if (m_pLinkIn != nullptr) m_pLinkIn->StartShape(ctx);
  if (m_pLinkOut != nullptr) m_pLinkOut->StartShape(ctx);
}

void CStitchLine::DragStep(tagDocEditState& ctx) {
  if (IsLocked()) return;
  const INT code = ctx.m_nPickCode;
  if (code == -3) {
    if (HandleKind >= 4 && HandleKind <= 8) {
      CopiesDrag(ctx, 0);
    } else if (HandleKind == 9) {
      StretchCopyDrag(ctx, 0);
    }
  } else if (code < -4) {
    if (HandleKind == 1) {
      ScaleDrag(ctx, 0);
    } else if (HandleKind == 2) {
      RotateSkewDrag(ctx, 0);
    }
  }
}

void CStitchLine::StretchCopyDrag(tagDocEditState& ctx, BYTE noRedraw) {
  ForEachPair(m_LineData.m_StitchList, m_RefStitches, [&](tagSTITCH_PT& live, const tagSTITCH_PT& ref) {
    tagsu_dPOINT from;
    from.x = ref.x;
    from.y = ref.y;
    tagsu_dPOINT to;
    FitPointToSegment(m_AnchorPoint, ctx.m_ptCursor, to, m_FitBox, from);
    live.x = to.x;
    live.y = to.y;
  });
  if (noRedraw != 0) return;
  DrawFlag = true;
  DrawOutlineXor(ctx, nullptr);
}

void CStitchLine::ScaleDrag(tagDocEditState& ctx, BYTE noRedraw) {
  const tagsu_dBOX* frame = FrameBox(ctx);
  const INT code = ctx.m_nPickCode;
  if (frame == nullptr || !(IsMovePick(code) || IsHandlePick(code))) return;
  tagsu_dPOINT cursor = ctx.m_ptCursor;
  if (IsCornerPick(code)) ClampPointToBoxDiagonal(code, *frame, cursor);
  const double dx = cursor.x - m_AnchorPoint.x, dy = cursor.y - m_AnchorPoint.y;

  if (m_Transform.PreviewMode == 1) {
    StitchPointList copy(m_RefStitches);
    if (IsMovePick(code)) {
      const bool exact = ctx.m_bExactMove != 0;
      const double mx = exact ? ctx.m_dExactMoveX : dx, my = exact ? ctx.m_dExactMoveY : dy;
      m_Transform.MoveOffsetX = m_Transform.DragOffset.x = mx;
      m_Transform.MoveOffsetY = m_Transform.DragOffset.y = my;
      Shift(copy, mx, my);
    } else {
      SetScaleRecord(m_Transform, code, *frame, dx, dy);
      for (tagSTITCH_PT& s : copy) ScalePoint(m_Transform, code, s.x, s.y);
    }
    DrawFlag = true;
    DrawOutlineXor(ctx, &copy);
    return;
  }

  tagHandleTransform step;
  if (IsHandlePick(code)) SetScaleRecord(step, code, *frame, dx, dy);
  RewriteReferenceShown(*this, ctx, noRedraw, [&](const tagSTITCH_PT& live, tagSTITCH_PT& ref) {
    double x = live.x, y = live.y;
    if (IsMovePick(code)) {
      x += dx;
      y += dy;
    } else {
      ScalePoint(step, code, x, y);
    }
    ref.x = x;
    ref.y = y;
  });
}

void CStitchLine::RotateSkewDrag(tagDocEditState& ctx, BYTE noRedraw) {
  const tagsu_dBOX* frame = FrameBox(ctx);
  const INT code = ctx.m_nPickCode;
  if (frame == nullptr || !IsHandlePick(code)) return;

  if (m_Transform.PreviewMode == 1) {
    SetRotateRecord(m_Transform, code, *frame, m_AnchorPoint, ctx.m_ptCursor);
    StitchPointList copy(m_RefStitches);
    for (tagSTITCH_PT& s : copy) RotateModeStitch(m_Transform, code, s);
    DrawFlag = true;
    DrawOutlineXor(ctx, &copy);
    return;
  }

  tagHandleTransform step;
  SetRotateRecord(step, code, *frame, m_AnchorPoint, ctx.m_ptCursor);
  RewriteReferenceShown(*this, ctx, noRedraw, [&](const tagSTITCH_PT& live, tagSTITCH_PT& ref) {
    tagSTITCH_PT moved = live;
    RotateModeStitch(step, code, moved);
    ref.x = moved.x;
    ref.y = moved.y;
  });
}

void CStitchLine::NudgeDrag(tagDocEditState& ctx) { NudgeDrag(ctx, ctx.m_nKeyNudgeActive != 0 ? 1 : 0, 0); }

void CStitchLine::NudgeDrag(tagDocEditState& ctx, BYTE fromKeyboard, BYTE noRedraw) {
  if (noRedraw == 0) {
    DrawFlag = false;
    DrawOutlineXor(ctx, nullptr);
  }
  double dx = 0, dy = 0;
  if (fromKeyboard != 0) {
    dx = ctx.m_dNudgeOffsetX;
    dy = ctx.m_dNudgeOffsetY;
  } else {
    dx = ctx.m_ptDragPoint.x - m_AnchorPoint.x;
    dy = ctx.m_ptDragPoint.y - m_AnchorPoint.y;
    if (ctx.m_bKeyboardMove != 0) {
      const tagKeyMoveSteps steps = ctx.m_pKeyMoveSteps != nullptr ? *ctx.m_pKeyMoveSteps : tagKeyMoveSteps{};
      if (dx != 0) dx = dx > 0 ? 10.0 * steps.Right : -10.0 * steps.Left;
      if (dy != 0) dy = dy > 0 ? 10.0 * steps.Down : -10.0 * steps.Up;
    }
  }
  ForEachPair(m_LineData.m_StitchList, m_RefStitches, [&](const tagSTITCH_PT& live, tagSTITCH_PT& ref) {
    ref.x = live.x + dx;
    ref.y = live.y + dy;
  });
  DrawFlag = true;
  DrawOutlineXor(ctx, nullptr);
}

void CStitchLine::ApplyNudgeOffset(tagDocEditState& ctx) {
  const double ox = ctx.m_ptDragPoint.x, oy = ctx.m_ptDragPoint.y;
  ForEachPair(m_LineData.m_StitchList, m_RefStitches, [&](tagSTITCH_PT& live, tagSTITCH_PT& ref) {
    tagSTITCH_PT moved = ref;
    moved.x = live.x + ox;
    moved.y = live.y + oy;
    ref = moved;
    live = moved;
  });
  for (tagsu_dBOX* box : {&m_ObjectBox, &m_OutlineBox, &m_FitBox, &m_ExtentBox}) ShiftBox(*box, ox, oy);
}

void CStitchLine::PlaceStretchCopy(tagDocEditState& ctx) {
  if (ctx.m_nSelectSubMode != 9) return;
  Shift(m_LineData.m_StitchList, ctx.m_ptCursor.x - m_ObjectBox.min.x, ctx.m_ptCursor.y - m_ObjectBox.centre.y);
}

void CStitchLine::CommitHandleTransform(tagDocEditState& ctx) {
  ctx.m_bExactMove = 0;
  ctx.m_dExactMoveX = ctx.m_dExactMoveY = 0;
  ctx.m_pExactMoveObject = nullptr;
  const INT code = ctx.m_nPickCode;
  const INT kind = HandleKind;

  auto prepareUndo = [&] {
    if (HasStitchData && GetStitchList() != nullptr) {
      ctx.m_nEditFlags |= 8;
      if (ChainEntry != nullptr) MarkObjectAndChildren(ChainEntry, ctx);
    } else {
      ctx.m_nEditFlags |= 4;
    }
    TakeBackUpCopy(ctx);
  };

  if (!(code == 0 && kind == 3) && HasPendingTransform(m_Transform, kind, code)) {
    if (kind == 1 && IsMovePick(code)) {
      MarkObjectLinkFlags(ctx, 1, *this);
      TakeBackUpCopy(ctx);
      ApplyPendingTransform(m_Transform, kind, code, m_RefStitches);
      m_Transform.MoveOffsetX = m_Transform.MoveOffsetY = 0;
    } else {
      prepareUndo();
      ApplyPendingTransform(m_Transform, kind, code, m_RefStitches);
      if (kind == 2 && code == -13) {
        m_Transform.RotateAngle = 0;
      } else if (kind == 2) {
        m_Transform.ShearValid = 0;
      }
    }
  }
  UpdateObjectBox();
  GetStitchExtent();
  UpdateOutlineBox();
  if (kind == 3) OnToolLButtonUp(ctx);
}

void CStitchLine::DrawTransformPreview(CDrawObject& object, tagDocEditState& ctx) {
  const INT code = ctx.m_nPickCode;
  const StitchPointList* reference = object.GetReferenceStitchList();
  if (reference == nullptr || !IsHandlePick(code)) return;
  if (code != -13 && m_Transform.ShearValid != 1) return;
  StitchPointList copy(*reference);
  for (tagSTITCH_PT& s : copy) RotateModeStitch(m_Transform, code, s);
  object.DrawFlag = true;
  if (auto* line = dynamic_cast<CStitchLine*>(&object)) line->DrawOutlineXor(ctx, &copy);
}

void CStitchLine::ApplyHandleTransform(tagDocEditState& ctx, const tagHandleTransform& record, INT mode,
                                       CDrawObject& object) {
  const INT code = ctx.m_nPickCode;
  StitchPointList* reference = object.GetReferenceStitchList();
  if (reference != nullptr && !(code == 0 && mode == 3) && HasPendingTransform(record, mode, code)) {
    ApplyPendingTransform(record, mode, code, *reference);
  }
  object.UpdateObjectBox();
  object.GetStitchExtent();
  object.UpdateOutlineBox();
}

void CStitchLine::OnToolKeyUp(tagDocEditState& ctx) {
  if (ctx.m_nSelectSubMode != 0) return;
  if (m_Transform.PreviewMode == 1 && m_Transform.MovePending == 1) {
    m_Transform.MovePending = 0;
    if (m_Transform.DragOffset.x != 0 || m_Transform.DragOffset.y != 0) {
      TakeBackUpCopy(ctx);
      Shift(m_RefStitches, m_Transform.DragOffset.x, m_Transform.DragOffset.y);
    }
  }
  SetHandleKind(1);
  ctx.m_ptCursor.x = ctx.m_ptDragPoint.x;
  ctx.m_ptCursor.y = ctx.m_ptDragPoint.y;
  ctx.m_ptCursor.mark = ctx.m_ptDragPoint.mark;
  ctx.m_ptCursor.kind = ctx.m_ptDragPoint.kind;
  ctx.m_ptCursor.extra = ctx.m_ptDragPoint.extra;
  OnLineToolMouseEvent(ctx, m_LineData);
}

}  // namespace kuv
