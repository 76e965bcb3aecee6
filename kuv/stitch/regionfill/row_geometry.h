// Geometry on rows and segments: a row laid parallel through a point, rows shifted away from their neighbours, the
// distances of a row from the frame's cross edges, a whole-multiple test, a segment turned about its first point,
// and a segment divided at a fixed step from a phase.
#pragma once

#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "platform/base/list.h"

namespace kuv::regionfill {

// Empties the output (points deleted) and fills it with the source row's shape laid straight through T: the feet
// of the source's end points on the parallel to its chord through T (full copies of the end points), and between
// them one point per inner source point at that point's straight distance from the source's first point. Every
// output point takes the stitchType and pointFlag of the source point at its position.
void MakeParallelRow(su_CalcList& output, const su_CalcList& source, const su_CalcPoint& t);
// The inner step of MakeParallelRow: inserts after the output's first point, in order, a default point at each
// distance along the output's first-to-last direction (at the first point when the two coincide). Nothing when a
// list is empty.
void PlaceRowPoints(const su_CalcList& source, const CList<double, double>& distances, su_CalcList& output);

// Lays the row (first point H) parallel at distance d into the output: away from the first point of the reference
// run (the run list's last run with `fromLast`, else its first), or, when H is that point, towards the first point
// of the run at the list's other end. Nothing when a list is empty or |d| <= 1e-6.
void OffsetRow(const su_CalcList& points, const su_CalcList& runs, const su_CalcList& row, BYTE fromLast,
               su_CalcList& output, double d);
// Shifts every row of the point list and its su_CalcSpan runs: a row whose flag is set by `a` away from the first
// row, any other by `b` away from the last row. The lists are rebuilt in place; the runs keep flag, index, extra.
void OffsetRows(su_CalcList& points, su_CalcList& runs, double a, double b);

// The distances of the row's first point from the line through frame corners 2 and 3 (`first`) and through
// corners 0 and 1 (`second`); both 0 first. An empty row leaves them untouched.
void BoxSideDistances(const FillFrame& frame, const su_CalcList& row, double& first, double& second);

// Whether a / b is a whole number or at most 1e-6 beyond one, away from zero (a quotient just short of a whole
// number is not); false for b = 0.
bool IsMultipleOf(double a, double b);

// Appends a copy of the segment's first point P and a copy of P's fields at the segment's last point turned about P
// by minus the angle (RotatePointAboutCentre). Nothing for an empty segment.
void AppendRotatedSegment(su_CalcList& output, double angle, const su_CalcList& segment);

// Puts new default points into the segment A-B (its head and tail) at distances h, h + step, ... below its
// length, h being the phase reduced by whole steps when the step is below it, else |phase|. Nothing for an empty
// segment or a step that is not positive and finite.
void SubdivideSegment(double step, double phase, su_CalcList& segment);

}  // namespace kuv::regionfill
