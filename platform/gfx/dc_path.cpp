// CDC: paths.
#include "platform/gfx/dc.h"

void CDC::StrokePathFigures(const plat::GdiPath& path) {
  if (!m_backend || m_state.PenIsNull()) return;
  plat::GdiPath::Figures f = path.ToFigures();
  if (f.counts.empty()) return;
  m_figures.points = std::move(f.points);
  m_figures.counts = std::move(f.counts);
  m_figures.closed = std::move(f.closed);
  m_backend->Stroke(m_state, m_figures);
}

void CDC::FillPathFigures(const plat::GdiPath& path) {
  if (!m_backend || m_state.BrushIsNull()) return;
  const plat::GdiPath::Figures f = path.ToFigures();
  if (f.counts.empty()) return;
  m_backend->FillPolygons(m_state, f.points.data(), f.counts.data(), int(f.counts.size()), m_state.polyFillMode);
}

BOOL CDC::BeginPath() {
  if (!m_backend) return FALSE;
  if (Wants()) Note("BeginPath", nullptr, 0);
  m_state.path.Clear();
  m_state.path.MoveTo(ToDevice(m_state.currentPos));
  m_state.pathState = plat::PathState::kOpen;
  return TRUE;
}

BOOL CDC::EndPath() {
  if (!PathOpen()) return FALSE;
  if (Wants()) Note("EndPath", nullptr, 0);
  m_state.pathState = plat::PathState::kClosed;
  return TRUE;
}

BOOL CDC::AbortPath() {
  if (!m_backend) return FALSE;
  if (Wants()) Note("AbortPath", nullptr, 0);
  m_state.path.Clear();
  m_state.pathState = plat::PathState::kNone;
  return TRUE;
}

BOOL CDC::CloseFigure() {
  if (!PathOpen()) return FALSE;
  if (Wants()) Note("CloseFigure", nullptr, 0);
  m_state.path.CloseFigure();
  return TRUE;
}

BOOL CDC::FillPath() {
  if (m_state.pathState != plat::PathState::kClosed) return FALSE;
  if (Wants()) Note("FillPath", nullptr, 0);
  FillPathFigures(m_state.path);
  m_state.path.Clear();
  m_state.pathState = plat::PathState::kNone;
  return TRUE;
}

BOOL CDC::StrokePath() {
  if (m_state.pathState != plat::PathState::kClosed) return FALSE;
  if (Wants()) Note("StrokePath", nullptr, 0);
  StrokePathFigures(m_state.path);
  m_state.path.Clear();
  m_state.pathState = plat::PathState::kNone;
  return TRUE;
}

BOOL CDC::StrokeAndFillPath() {
  if (m_state.pathState != plat::PathState::kClosed) return FALSE;
  if (Wants()) Note("StrokeAndFillPath", nullptr, 0);
  // Every figure is closed for both the fill and the outline.
  plat::GdiPath closed = m_state.path;
  closed.CloseFigure();
  FillPathFigures(closed);
  plat::GdiPath::Figures f = closed.ToFigures();
  if (m_backend && !m_state.PenIsNull() && !f.counts.empty()) {
    m_figures.points = std::move(f.points);
    m_figures.counts = std::move(f.counts);
    m_figures.closed.assign(m_figures.counts.size(), true);
    m_backend->Stroke(m_state, m_figures);
  }
  m_state.path.Clear();
  m_state.pathState = plat::PathState::kNone;
  return TRUE;
}

BOOL CDC::FlattenPath() {
  if (m_state.pathState != plat::PathState::kClosed) return FALSE;
  m_state.path.Flatten();
  return TRUE;
}

int CDC::GetPath(LPPOINT points, BYTE* types, int count) const {
  if (m_state.pathState != plat::PathState::kClosed) return -1;
  const auto& pts = m_state.path.Points();
  const int n = int(pts.size());
  if (count == 0) return n;
  if (count < n || !points || !types) return -1;
  for (int i = 0; i < n; ++i) {
    points[i] = m_state.map.ToLogical(pts[std::size_t(i)]);
    types[i] = m_state.path.Types()[std::size_t(i)];
  }
  return n;
}

BOOL CDC::PathToRegion(CRgn* region) {
  if (!region || m_state.pathState != plat::PathState::kClosed) return FALSE;
  if (Wants()) Note("PathToRegion", nullptr, 0);
  const plat::GdiPath::Figures f = m_state.path.ToFigures();
  m_state.path.Clear();
  m_state.pathState = plat::PathState::kNone;
  return region->CreatePolyPolygonRgn(f.points.data(), f.counts.data(), int(f.counts.size()), m_state.polyFillMode);
}

BOOL CDC::SelectClipPath(int mode) {
  CRgn region;
  if (!PathToRegion(&region)) return FALSE;
  return SelectClipRgn(&region, mode) != ERROR;
}
