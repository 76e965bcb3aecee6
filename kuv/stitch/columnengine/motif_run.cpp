// The motif stitch: a small drawing placed on every step of the line, its x axis along the step.
#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/motif_drawing.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/running_repeats.h"

namespace kuv::columnengine {

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kMotifTolerance = 0.5;

// The figures of the motif one after the other, each closed figure ending on its first point as a line point.
void JoinFigures(const tagMotifParm& motif, DesignPointList& drawing) {
  for (const tagGROUP_INDEX& figure : motif.m_Groups) {
    const INT_PTR before = drawing.GetCount();
    const int first = SlotToOrdinal(figure.first);
    CopyPointListIndexRange(drawing, motif.m_Points, first, SlotToOrdinal(figure.last));
    if (GroupLowByte(figure) == 1 && drawing.GetCount() > before) {
      tagsu_dPOINT closing = motif.m_Points.GetAt(motif.m_Points.FindIndex(first));
      closing.kind = kPointLine;
      drawing.AddTail(closing);
    }
  }
}

// Turns the drawing about its first point.
void TurnDrawing(DesignPointList& drawing, double degrees) {
  const double a = degrees * kDegree;
  const double c = std::cos(a), s = std::sin(a);
  const double x0 = drawing.GetHead().x, y0 = drawing.GetHead().y;
  for (tagsu_dPOINT& p : drawing) {
    const double x = p.x, y = p.y;
    p.x = x0 + x * c - y * s;
    p.y = y0 + y * c + x * s;
  }
}

bool IsPositiveLength(double value) { return value > 0 && std::isfinite(value); }

double FlattenedWidth(const DesignPointList& drawing) {
  if (drawing.IsEmpty()) return 0;
  tagsu_dBOX box;
  PathToPolylineWithBox(drawing, box, 0);
  return box.max.x - box.min.x;
}

}  // namespace

void GenerateMotifRun(DesignPointList& out, const DesignPointList& path, const tagStitchParamBlock& params) {
  const tagMotifParm& motif = params.m_Motif;
  const double step = 10 * motif.m_dColumnSpacing;
  const double gradedStep = step * motif.m_dGradientRatio;
  // A motif size from a design file that is not a positive length lays nothing (the spacing is checked by the
  // stepping).
  if (!IsPositiveLength(motif.m_dSizeX) || !IsPositiveLength(motif.m_dSizeY)) return;

  DesignPointList drawing;
  JoinFigures(motif, drawing);
  // The record's motif value is the drawing's angle in degrees.
  if (!drawing.IsEmpty() && motif.m_dMotifValue != 0) TurnDrawing(drawing, motif.m_dMotifValue);
  DesignPointList scaled;
  ScalePathToSize(scaled, drawing, 10 * motif.m_dSizeX, 10 * motif.m_dSizeY);
  double width = FlattenedWidth(scaled);
  if (width == 0) width = step;

  // Stepping refuses lengths that are not positive and finite: such a line gets nothing.
  DesignPointList steps;
  StepPathAtLength(path, motif.m_byDensity, steps, gradedStep, step);
  if (steps.IsEmpty()) return;

  const bool fitted = motif.m_byFireworks == 1;
  DesignPointList fittedMotif;
  double lastLength = 0;
  DesignPointList placed;
  DesignPointList flat;
  POSITION pos = steps.GetHeadPosition();
  const tagsu_dPOINT* p = &steps.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& q = steps.GetNext(pos);
    if (fitted) {
      const double d = std::hypot(q.x - p->x, q.y - p->y);
      if (d != lastLength) {
        const double factor = d / width;
        fittedMotif.RemoveAll();
        ScalePointList(scaled, fittedMotif, factor == 0 ? 1 : factor);
        lastLength = d;
      }
    }
    placed.RemoveAll();
    PlacePointListOnSegment(placed, fitted ? fittedMotif : scaled, *p, q, *p);
    flat.RemoveAll();
    FlattenMotifPath(flat, placed, kMotifTolerance);
    if (!flat.IsEmpty()) {
      for (const tagsu_dPOINT& f : flat) out.AddTail(f);
    } else {
      if (out.IsEmpty()) out.AddTail(*p);
      out.AddTail(q);
    }
    p = &q;
  }
  out.AddTail(steps.GetTail());
}

}  // namespace kuv::columnengine
