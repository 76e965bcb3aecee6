#include "kuv/stitch/sequins/outline_sequin_fill.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/geometry/fills/sequin_grid.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/sequin_extents.h"
#include "kuv/stitch/sequins/scheme_codes.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"
#include "platform/gfx/region.h"

namespace kuv {

namespace {

constexpr double kDefaultRowPitch = 50;  // design units
constexpr double kSmallestRowPitch = 10;

// Owns the rows the grid lays, with their runs.
struct OwnedSequinRows {
  SequinRows rows;
  ~OwnedSequinRows() {
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
      SequinRow* row = rows[r];
      for (INT_PTR k = 0; k < row->GetSize(); ++k) {
        SequinRun* run = (*row)[k];
        for (INT_PTR d = 0; d < run->GetSize(); ++d) delete (*run)[d];
        delete run;
      }
      delete row;
    }
  }
};

tagSTITCH_PT RowStitch(const tagSequinPt& p, INT minX, INT minY) {
  return StitchPointAt(p.x / 10.0 + minX / 10.0, p.y / 10.0 + minY / 10.0);
}

}  // namespace

void FillOutlineWithSequins(StitchPointList& out, tagDocEditState* editState, const DesignPointList& outline,
                            tagGroupParamBlock& kindRec, tagEffectParamBlock& settings) {
  const SequinSchemeList& schemes = settings.m_SequinSchemes.m_Schemes;
  if (schemes.IsEmpty()) return;
  su_Sequin sequin;
  columnengine::GetSequinExtents(kindRec, *schemes.GetHead(), sequin);

  double angle = 0, rowOffset = 0, rowPitch = kDefaultRowPitch;
  const tagSequinFillParm* fill = editState != nullptr ? editState->m_pSequinFillParm : nullptr;
  if (fill != nullptr) {
    angle = fill->SequinFillAngle;
    rowPitch = std::max(fill->SequinFillRowSpacing * 10, kSmallestRowPitch);
    rowOffset = fill->SequinFillRowOffset * 100;
    if (fill->SequinFillColumnSpacing > 1.0) {
      const double width = fill->SequinFillColumnSpacing * 10;
      sequin.before = width * 0.5;
      sequin.after = width - sequin.before;
    }
  }
  // Settings from a file that are not numbers lay nothing.
  const double columnPitch = (sequin.before + sequin.after) * 10;
  if (!std::isfinite(angle) || !std::isfinite(rowOffset) || !std::isfinite(rowPitch) || !std::isfinite(columnPitch))
    return;
  const INT w = RoundToInt(columnPitch);
  const INT v = RoundToInt(rowPitch * 10);
  if (w < 1 || v < 1) return;

  DesignPointList polyline;
  OutlineToPolyline(outline, polyline, 0.5, 1);
  if (polyline.IsEmpty()) return;
  std::vector<POINT> points;
  points.reserve(size_t(polyline.GetCount()));
  INT minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const tagsu_dPOINT& p : polyline) {
    const POINT q{RoundToInt(p.x * 10), RoundToInt(p.y * 10)};
    minX = std::min(minX, INT(q.x));
    minY = std::min(minY, INT(q.y));
    maxX = std::max(maxX, INT(q.x));
    maxY = std::max(maxY, INT(q.y));
    points.push_back(q);
  }
  for (POINT& q : points) {
    q.x -= minX;
    q.y -= minY;
  }
  CRgn region;
  if (!region.CreatePolygonRgn(points.data(), int(points.size()), WINDING)) return;

  OwnedSequinRows grid;
  LaySequinGrid(maxY - minY, region, grid.rows, maxX - minX, w, v, angle, rowOffset);
  if (grid.rows.GetSize() == 0) return;

  const WORD code = StoredSchemeCode(sequin.code);
  for (INT_PTR r = 0; r < grid.rows.GetSize(); ++r) {
    const SequinRow& row = *grid.rows[r];
    for (INT_PTR k = 0; k < row.GetSize(); ++k)
      for (INT_PTR d = 0; d < row[k]->GetSize(); ++d)
        for (const tagSequinPt& p : (*row[k])[d]->points) out.AddTail(RowStitch(p, minX, minY));
    // Back along the row with a sequin at every position.
    for (INT_PTR k = row.GetSize() - 1; k >= 0; --k)
      for (INT_PTR d = row[k]->GetSize() - 1; d >= 0; --d) {
        const auto& runPoints = (*row[k])[d]->points;
        for (INT_PTR i = runPoints.GetSize() - 1; i >= 0; --i) {
          tagSTITCH_PT drop = RowStitch(runPoints[i], minX, minY);
          if (!g_bMachineImport) drop.kind = kSequinDropKind;
          drop.formMask = code;
          out.AddTail(drop);
        }
      }
  }
  if (!out.IsEmpty()) PostProcessStitchList(out, settings);
}

}  // namespace kuv
