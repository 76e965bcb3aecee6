#include "kuv/cad/dxf_list_ops.h"

#include <utility>

#include "platform/base/exceptions.h"

namespace kuv {

namespace {

// Counted, so that a list appended to itself ends.
template <class List>
void AppendCopies(const List* from, List* to) {
  if (!from || !to) throw CInvalidArgException();
  INT_PTR left = from->GetCount();
  for (POSITION pos = from->GetHeadPosition(); pos && left > 0; --left) to->AddTail(from->GetNext(pos));
}

}  // namespace

void AppendCurves(const CCurveNotchInforList* from, CCurveNotchInforList* to) { AppendCopies(from, to); }
void AppendTexts(const CTextDataList* from, CTextDataList* to) { AppendCopies(from, to); }
void AppendDrillHoles(const CDrillInforList* from, CDrillInforList* to) { AppendCopies(from, to); }
void AppendPatternBlocks(const CPatternBlockList* from, CPatternBlockList* to) { AppendCopies(from, to); }

POSITION AddCurve(CCurveNotchInforList& list, const CCurveNotchInfor& curveNotch) { return list.AddTail(curveNotch); }

void SolidsToCurves(const CSolidInforList& solids, CCurveNotchInforList& curves) {
  curves.RemoveAll();
  for (const CSolidInfor& solid : solids) curves.AddTail(solid.m_CurveNotch);
}

void PointsToCurves(const CPointDataList& points, CCurveNotchInforList& curves) {
  curves.RemoveAll();
  for (const CPointData& point : points) {
    CCurveNotchInfor curve;
    if (!point.m_strLayer.IsEmpty()) curve.m_Curve.m_strLayer = point.m_strLayer;
    curve.m_Curve.m_PointList.AddTail(point);
    curves.AddTail(std::move(curve));
  }
}

}  // namespace kuv
