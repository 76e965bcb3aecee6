#include "kuv/cad/dxf_flatten.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/dxf_list_ops.h"
#include "kuv/cad/dxf_placement.h"
#include "kuv/cad/dxf_reader.h"

namespace kuv {

namespace {

// Moves every element of `from` to the end of `to`, in order.
template <class List>
void MoveAppend(List& from, List& to) {
  if (to.IsEmpty()) {
    to = std::move(from);
  } else {
    for (auto& element : from) to.AddTail(std::move(element));
  }
  from.RemoveAll();
}

// The file's counterclockwise degrees turned into the y-negated frame.
DxfPlacement PlacementOf(const CInsertData& insert) {
  const double angle = insert.m_dAngle * (-kCadPi) / 180.0;
  DxfPlacement placement;
  placement.x0 = insert.m_Point.m_dX;
  placement.y0 = insert.m_Point.m_dY;
  placement.sinA = std::sin(angle);
  placement.cosA = std::cos(angle);
  placement.kx = insert.m_dScaleX;
  placement.ky = insert.m_dScaleY;
  return placement;
}

// A dimension reaches the design as its text at its text position, with a default head.
void AppendDimensionTexts(const CDimensionList& dimensions, CTextDataList& texts) {
  for (const CDimension& dimension : dimensions) {
    CTextData text;
    text.m_Point = dimension.m_Point[0];
    text.m_strText = dimension.m_strText;
    texts.AddTail(std::move(text));
  }
}

// Curves of the block's solids and POINTs after its own curves.
void AppendSolidAndPointCurves(const CAuBlockInfor& block, CCurveNotchInforList& curves) {
  CCurveNotchInforList made;
  SolidsToCurves(block.m_SolidList, made);
  MoveAppend(made, curves);
  PointsToCurves(block.m_PointList, made);
  MoveAppend(made, curves);
}

class BlockExpander {
 public:
  explicit BlockExpander(const CAuBlockInfoList& blocks) {
    m_byName.reserve(std::size_t(blocks.GetCount()));
    // The first block of a name is the one inserts find.
    for (const CAuBlockInfor& block : blocks) m_byName.emplace(block.m_strName, &block);
  }

  // The content of the insert's block placed by the insert, nested inserts included. A missing block, a block
  // already being expanded further out, and nesting beyond the limit give nothing.
  void ExpandInsert(const CInsertData& insert, CCurveNotchInforList& curves, CTextDataList& texts) {
    const auto found = m_byName.find(insert.m_strBlockName);
    if (found == m_byName.end()) return;
    const CAuBlockInfor* block = found->second;
    if (int(m_active.size()) >= kMaxBlockNesting) return;
    for (const CAuBlockInfor* active : m_active) {
      if (active == block) return;
    }
    m_active.push_back(block);
    Expand(*block, PlacementOf(insert), curves, texts);
    m_active.pop_back();
  }

 private:
  // Own content first, then each nested insert already placed by its own chain; this placement goes on all.
  void Expand(const CAuBlockInfor& block, const DxfPlacement& placement, CCurveNotchInforList& curves,
              CTextDataList& texts) {
    CCurveNotchInforList placedCurves(block.m_CurveList);
    AppendSolidAndPointCurves(block, placedCurves);
    CTextDataList placedTexts(block.m_TextList);
    AppendDimensionTexts(block.m_DimensionList, placedTexts);
    for (const CInsertData& insert : block.m_InsertList) ExpandInsert(insert, placedCurves, placedTexts);
    ApplyPlacement(placement, placedCurves);
    ApplyPlacement(placement, placedTexts);
    MoveAppend(placedCurves, curves);
    MoveAppend(placedTexts, texts);
  }

  std::unordered_map<CString, const CAuBlockInfor*> m_byName;
  std::vector<const CAuBlockInfor*> m_active;
};

}  // namespace

void FlattenDxfDrawing(CAutoCADFileInfo&& file, CReadDxfData& data) {
  data.Reset();
  data.m_StyleInfo.m_strSampleSize = CString(u"M");
  data.m_StyleInfo.m_SizeList.RemoveAll();
  data.m_StyleInfo.m_SizeList.AddTail(CString(u"M"));
  data.m_LayerList = std::move(file.m_TableInfo.m_LayerList);

  CAuBlockInfor& entities = file.m_EntityBlock;
  MoveAppend(entities.m_CurveList, data.m_CurveList);
  MoveAppend(entities.m_TextList, data.m_TextList);
  AppendSolidAndPointCurves(entities, data.m_CurveList);
  AppendDimensionTexts(entities.m_DimensionList, data.m_TextList);

  BlockExpander expander(file.m_BlockList);
  for (const CInsertData& insert : entities.m_InsertList) {
    expander.ExpandInsert(insert, data.m_CurveList, data.m_TextList);
  }
}

int CReadDxfData::Read(CString path, int blockMode, int readSolids) {
  CReadAutoCAD reader;
  const int result = reader.ReadFile(path, blockMode, readSolids);
  Reset();
  if (result) {
    FlattenDxfDrawing(std::move(reader.m_FileInfo), *this);
    m_nReadMode = blockMode;
  }
  return result;
}

}  // namespace kuv
