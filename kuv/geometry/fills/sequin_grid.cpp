// Laying the turned sequin grid over an outline's region.
#include "kuv/geometry/fills/sequin_grid.h"

#include <cmath>
#include <memory>

#include "kuv/cad/round.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "platform/gfx/region.h"

namespace kuv {

namespace {

// A new run holding one empty tagSequinDuan, appended to the row; answers the run's point array.
CArray<tagSequinPt, tagSequinPt>& StartRun(SequinRow& row) {
  auto duan = std::make_unique<tagSequinDuan>();
  auto run = std::make_unique<SequinRun>();
  run->Add(duan.get());
  tagSequinDuan* held = duan.release();
  row.Add(run.get());
  run.release();
  return held->points;
}

}  // namespace

void LaySequinGrid(INT height, const CRgn& region, SequinRows& rows, INT width, INT sx, INT sy, double angle,
                   double rowShift) {
  if (sx <= 0 || sy <= 0) return;
  const INT hw = width / 2;
  const INT hh = height / 2;
  // Twice the box in each direction, so that the grid still covers the box after turning.
  const long long columns = (static_cast<long long>(width) + 2LL * hw) / sx;
  const long long rowCount = (static_cast<long long>(height) + 2LL * hh) / sy;
  if (columns < 1 || rowCount < 1) return;

  if (std::fabs(angle) >= 360) angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360;
  const double theta = -angle * kPi / 180;
  const double sn = std::sin(theta);
  const double cs = std::cos(theta);

  const INT firstColumn = (sx - sx / 2) - hw;
  const INT firstRow = (sy - sy / 2) - hh;
  for (long long j = 0; j < rowCount; ++j) {
    auto fresh = std::make_unique<SequinRow>();
    rows.Add(fresh.get());
    SequinRow& row = *fresh.release();

    // Relative to the box centre.
    const double v = double(firstRow + j * sy - hh);
    const long long shift = RoundToInt(double(j) * rowShift);
    CArray<tagSequinPt, tagSequinPt>* run = nullptr;
    long long lastKept = -1;
    for (long long k = 0; k < columns; ++k) {
      const double u = double(shift + firstColumn + k * sx - hw);
      const INT x = RoundToInt(u * cs - v * sn + hw);
      const INT y = RoundToInt(u * sn + v * cs + hh);
      if (!region.PtInRegion(x, y)) continue;
      // A skipped column between two kept positions ends the run.
      if (lastKept >= 0 && k - lastKept >= 2) run = nullptr;
      lastKept = k;
      if (!run) run = &StartRun(row);
      tagSequinPt point;
      point.x = x;
      point.y = y;
      point.column = WORD(k);
      run->Add(point);
    }
  }
}

}  // namespace kuv
