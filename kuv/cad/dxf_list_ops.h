// List operations of the DXF reading model: appending copies, and turning solids and POINT entities into curves.
#pragma once

#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_point_data.h"
#include "platform/base/types.h"

namespace kuv {

// Add a copy of every element of `from` to the end of `to`, in order (the two may be one list). A null list is an
// invalid argument (CInvalidArgException).
void AppendCurves(const CCurveNotchInforList* from, CCurveNotchInforList* to);
void AppendTexts(const CTextDataList* from, CTextDataList* to);
void AppendDrillHoles(const CDrillInforList* from, CDrillInforList* to);
void AppendPatternBlocks(const CPatternBlockList* from, CPatternBlockList* to);

// Adds a copy at the end and answers its position.
POSITION AddCurve(CCurveNotchInforList& list, const CCurveNotchInfor& curveNotch);

// Empties `curves`, then adds the outline of every solid in order.
void SolidsToCurves(const CSolidInforList& solids, CCurveNotchInforList& curves);
// Empties `curves`, then adds for every point a curve whose only point is that point, on the point's layer (layer
// "0" when it has none) and otherwise with a default head.
void PointsToCurves(const CPointDataList& points, CCurveNotchInforList& curves);

}  // namespace kuv
