#include "kuv/stitch/regionfill/band_rows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/stitch/regionfill/integer_rows.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

// A row reaches this far beyond the column's sides.
constexpr double kRowOverhang = 100;

// The left and right side of a column as polylines down its bands, a band boundary where neither side moves
// written once, with the column's height and its outermost x.
struct ColumnSides {
  std::vector<CPoint> left, right;
  int height = 0;
  double minLeft = 0, maxRight = 0;
};

ColumnSides SidesOf(const tagChongKongFillParm& record) {
  ColumnSides sides;
  bool first = true;
  const auto add = [&](CPoint l, CPoint r) {
    if (!sides.left.empty() && l == sides.left.back() && r == sides.right.back()) return;
    if (!sides.left.empty()) sides.height += l.y - sides.left.back().y;
    sides.left.push_back(l);
    sides.right.push_back(r);
  };
  for (const RECT* rect : record.rects) {
    add(CPoint(rect->left, rect->top), CPoint(rect->right, rect->top));
    add(CPoint(rect->left, rect->bottom), CPoint(rect->right, rect->bottom));
    sides.minLeft = first ? rect->left : std::min(sides.minLeft, double(rect->left));
    sides.maxRight = first ? rect->right : std::max(sides.maxRight, double(rect->right));
    first = false;
  }
  return sides;
}

// Where the row at height y meets the line through the side's two points, when they are not parallel and the
// meeting lies on the row from xlo to xhi. The sides are upright or level, so the answer is exact.
bool SideCrossing(const CPoint& a, const CPoint& b, double y, double xlo, double xhi, double& x) {
  if (a.y == b.y) return false;
  x = a.x + double(b.x - a.x) * (y - a.y) / double(b.y - a.y);
  return x >= xlo && x <= xhi;
}

int WholeAtLeastOne(double value) { return std::max(1, RoundToInt(value)); }

}  // namespace

double StitchFillParm(const BandRowOptions& options, BYTE direction, tagChongKongFillParm& record,
                      StitchPointList& out, double offset) {
  // A pitch or step that rounds to nothing would divide by zero: the whole numbers are at least 1.
  const int wholePitch = WholeAtLeastOne(options.pitch);
  const int wholeStep = WholeAtLeastOne(options.pointStep);
  const double pitch = options.sameRows ? options.pitch : wholePitch;

  double e = offset;
  if (record.link) e = StitchFillParm(options, 0, *record.link, out, e);
  record.rowOffset = e;

  const ColumnSides sides = SidesOf(record);
  const double height = sides.height;
  double leftOver = e + height;
  double firstRow = 0;
  double lastIndex = -1;
  if (!(pitch > e + height)) {
    if (options.sameRows) {
      const double gap = options.pitch - e;
      firstRow = record.top + RoundToInt(gap);
      lastIndex = std::trunc((height - gap) / options.pitch);
      leftOver = height - gap - lastIndex * options.pitch;
    } else {
      const long long skip = (long long)std::trunc(wholePitch - e);
      firstRow = record.top + wholePitch - std::trunc(e);
      lastIndex = double((sides.height - skip) / wholePitch);
      leftOver = double((sides.height - skip) % wholePitch);
    }
  }
  CheckAddedCount(lastIndex);

  const double xlo = sides.minLeft - kRowOverhang, xhi = sides.maxRight + kRowOverhang;
  BYTE rowDirection = direction;
  double shift = 0;
  bool hasRows = false;
  size_t band = 1;
  for (long long j = 0; j <= (long long)lastIndex; ++j) {
    const double y = firstRow + j * pitch;
    while (band < sides.left.size() && sides.left[band].y < y) ++band;  // a row on a boundary takes the band above
    if (band >= sides.left.size()) break;
    double xL = 0, xR = 0;
    if (!SideCrossing(sides.left[band - 1], sides.left[band], y, xlo, xhi, xL) ||
        !SideCrossing(sides.right[band - 1], sides.right[band], y, xlo, xhi, xR))
      continue;
    const double length = std::fabs(xR - xL);
    const double count = std::trunc(length / wholeStep);
    CheckAddedCount(count);
    const int n = int(count);
    const double step = n == 0 ? 0 : options.sameColumns ? wholeStep : length / n;
    const double sign = rowDirection ? -1 : 1;
    const double from = rowDirection ? xR - shift : xL + shift;
    const double end = rowDirection ? xL : xR;
    double x = from;
    for (int m = 0; m <= n; ++m) {
      x = from + sign * m * step;
      out.AddTail(NeedlePointAt(x + options.xmin, y + options.ymin));
    }
    if (options.sameColumns)
      shift = std::fabs(end - x);
    else
      out.AddTail(NeedlePointAt(end + options.xmin, y + options.ymin));
    rowDirection = !rowDirection;
    hasRows = true;
  }

  if (hasRows && rowDirection) {
    for (auto child = record.children.rbegin(); child != record.children.rend(); ++child)
      StitchFillParm(options, 1, **child, out, leftOver);
  } else {
    for (const std::unique_ptr<tagChongKongFillParm>& child : record.children)
      StitchFillParm(options, 0, *child, out, leftOver);
  }
  return direction == 0 ? leftOver : 0.0;
}

void StitchChongKongFillParms(ChongKongFillParmArray& records, const BandRowOptions& options, StitchPointList& out) {
  for (const std::unique_ptr<tagChongKongFillParm>& record : records) StitchFillParm(options, 0, *record, out, 0.0);
}

}  // namespace kuv::regionfill
