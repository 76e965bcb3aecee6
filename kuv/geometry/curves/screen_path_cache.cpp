#include "kuv/geometry/curves/screen_path_cache.h"

#include <algorithm>
#include <vector>

#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr BYTE kExpandIntoPointSet = 9;

bool IsCurrent(const tagScreenPathCache& cache, const tagDocEditState& state) {
  return cache.m_dZoom == state.m_dZoom && cache.m_nOriginX == state.m_nScrollPosX &&
         cache.m_nOriginY == state.m_nScrollPosY;
}

void TakeView(tagScreenPathCache& cache, const tagDocEditState& state) {
  cache.m_dZoom = state.m_dZoom;
  cache.m_nOriginX = state.m_nScrollPosX;
  cache.m_nOriginY = state.m_nScrollPosY;
}

void EndPiece(tagScreenPathCache& cache, BYTE kind) {
  cache.m_Values.Add(UINT(cache.m_PointArray.GetSize()));
  cache.m_Flags.Add(kind);
}

void AppendPiece(tagScreenPathCache& cache, const ControlPiece& piece, BYTE kind) {
  for (int i = 0; i < piece.count; ++i) cache.m_PointArray.Add(*piece.points[i]);
  EndPiece(cache, kind);
}

// Kinds that start a piece of the cache; the others are passed over.
bool StartsCachedPiece(BYTE kind) {
  switch (kind) {
    case kPointLine:
    case kPointSpline:
    case kPointSpline2:
    case kPointBezier:
    case kPointBezierInRun:
    case kPointArcStart:
    case kPointEllipse:
      return true;
    default:
      return false;
  }
}

void DrawPolyline(CDC& dc, const POINT* points, int count) {
  dc.MoveTo(points[0]);
  for (int i = 1; i < count; ++i) dc.LineTo(points[i]);
}

void DrawPolylineWithPen(CDC& dc, CPen* pen, const POINT* points, int count) {
  CPen* previous = pen != nullptr ? dc.SelectObject(pen) : nullptr;
  DrawPolyline(dc, points, count);
  if (previous != nullptr) dc.SelectObject(previous);
}

void DrawPiece(CDC& dc, const tagDocEditState& state, const POINT* points, int count, BYTE kind, BYTE marks) {
  switch (kind) {
    case kScreenBezier:
      if (count == 4) {
        dc.MoveTo(points[0]);
        dc.PolyBezierTo(points + 1, 3);
        return;
      }
      break;
    case kScreenArc:
      if (count == 3) {
        DrawArcThroughPoints(dc, points[0], points[1], points[2]);
        return;
      }
      break;
    case kScreenMarks:
      if (count == 2 && marks && state.m_nShowStartEndMarks != 0) {
        DrawStartEndMarks(dc, points[0].x, points[0].y, points[1].x, points[1].y);
      }
      return;
    case kScreenPolylinePen6: DrawPolylineWithPen(dc, state.m_pScreenPathPen6, points, count); return;
    case kScreenPolylinePen7: DrawPolylineWithPen(dc, state.m_pScreenPathPen7, points, count); return;
    default: break;
  }
  DrawPolyline(dc, points, count);
}

}  // namespace

int UpdateAndDrawScreenPath(tagScreenPathCache& cache, const ScreenPathRequest& request) {
  if (request.state == nullptr) return 0;
  tagDocEditState& state = *request.state;
  if (IsCurrent(cache, state)) return DrawScreenPath(state, cache, request.marks, 0);
  if (request.rebuild) {
    ClearScreenPathCache(cache);
    TakeView(cache, state);
  }
  if (request.path != nullptr && !request.path->IsEmpty()) {
    const DesignPointList& path = *request.path;
    AppendPathToScreenCache(path, cache, request.closed, request.curveParameter);
    cache.m_PointArray.Add(path.GetHead());
    cache.m_PointArray.Add(path.GetTail());
    EndPiece(cache, kScreenMarks);
  }
  if (!request.rebuild) return 0;
  RecomputeScreenPoints(state, cache);
  return DrawScreenPath(state, cache, request.marks, 0);
}

POSITION AppendPathToScreenCache(const DesignPointList& path, tagScreenPathCache& cache, BYTE closed,
                                 INT curveParameter) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    if (!StartsCachedPiece(path.GetAt(pos).kind)) {
      path.GetNext(pos);
      continue;
    }
    ControlPiece piece;
    if (!ReadControlPiece(path, pos, closed, piece)) return pos;
    switch (piece.type) {
      case ControlPieceType::kStraight:
        if (StartsSplineRun(piece)) {
          POSITION run = piece.after;
          DesignPointList curve;
          ExpandPathToPoints(run, path, curve, *piece.points[0], &cache, kExpandIntoPointSet, closed,
                             curveParameter, nullptr, nullptr, piece.points[1]->kind == kPointSpline2 ? 1 : 0, 0.0);
          pos = run;
          continue;
        }
        AppendPiece(cache, piece, kScreenPolyline);
        break;
      case ControlPieceType::kCubic: AppendPiece(cache, piece, kScreenBezier); break;
      case ControlPieceType::kArc: AppendPiece(cache, piece, kScreenArc); break;
      case ControlPieceType::kEllipse: {
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, *piece.points[0], *piece.points[1], *piece.points[2]);
        AppendPathToScreenCache(ellipse, cache, 0, curveParameter);
        return pos;
      }
      default: break;
    }
    pos = piece.resume;
  }
  return nullptr;
}

void RecomputeScreenPoints(const tagDocEditState& state, tagScreenPathCache& cache) {
  const INT_PTR count = cache.m_PointArray.GetSize();
  cache.m_ScreenPoints.SetSize(count);
  const tagsu_dPOINT* design = cache.m_PointArray.GetData();
  CPoint* pixels = cache.m_ScreenPoints.GetData();
  for (INT_PTR i = 0; i < count; ++i) DesignToScreenPoint(pixels[i], design[i], state);
}

int DrawScreenPath(tagDocEditState& state, tagScreenPathCache& cache, BYTE marks, BYTE refresh) {
  if (refresh) {
    TakeView(cache, state);
    RecomputeScreenPoints(state, cache);
  }
  const INT_PTR pieces = cache.m_Values.GetSize();
  CDC* dc = state.m_pBackBuffer != nullptr ? state.m_pBackBuffer : state.m_pCurDC;
  if (dc == nullptr) return int(pieces);
  const POINT offset = state.m_pBackBuffer != nullptr ? POINT{-state.m_nScrollPosX, -state.m_nScrollPosY}
                                                      : POINT{0, 0};
  // Piece ends beyond the pixels (a cache filled without a refresh) are cut to what there is.
  const INT_PTR pixelCount = cache.m_ScreenPoints.GetSize();
  const CPoint* pixels = cache.m_ScreenPoints.GetData();
  std::vector<POINT> shifted;
  INT_PTR from = 0;
  for (INT_PTR i = 0; i < pieces; ++i) {
    const INT_PTR end = INT_PTR(cache.m_Values[i]);
    const INT_PTR to = std::min(end, pixelCount);
    const BYTE kind = i < cache.m_Flags.GetSize() ? cache.m_Flags[i] : BYTE(kScreenPolyline);
    if (to > from) {
      shifted.assign(pixels + from, pixels + to);
      for (POINT& p : shifted) {
        p.x += offset.x;
        p.y += offset.y;
      }
      DrawPiece(*dc, state, shifted.data(), int(shifted.size()), kind, marks);
    }
    from = std::max(from, end);
  }
  return int(pieces);
}

void AddSegmentToScreenCache(const tagsu_dPOINT& b, const tagDocEditState& state, tagScreenPathCache& cache,
                             const tagsu_dPOINT& a, BYTE kind) {
  cache.m_PointArray.Add(a);
  cache.m_PointArray.Add(b);
  EndPiece(cache, kind == 0 ? BYTE(kScreenPolyline) : kind);
  CPoint pa;
  CPoint pb;
  DesignToScreenPoint(pa, a, state);
  DesignToScreenPoint(pb, b, state);
  cache.m_ScreenPoints.Add(pa);
  cache.m_ScreenPoints.Add(pb);
}

void AddRungToScreenCache(const tagDocEditState& state, const tagsu_dPOINT* rung, tagScreenPathCache& cache) {
  if (rung == nullptr) return;
  tagsu_dPOINT a;
  tagsu_dPOINT b;
  ExtendSegmentEnds(rung, state, a, b);
  AddSegmentToScreenCache(b, state, cache, a, kScreenPolyline);
}

void ClearScreenPathCache(tagScreenPathCache& cache) {
  cache.m_PointArray.RemoveAll();
  cache.m_ScreenPoints.RemoveAll();
  cache.m_Values.RemoveAll();
  cache.m_Flags.RemoveAll();
}

}  // namespace kuv
