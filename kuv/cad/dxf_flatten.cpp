#include "kuv/cad/dxf_flatten.h"

#include <cmath>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/dxf_list_ops.h"
#include "kuv/cad/dxf_placement.h"
#include "kuv/cad/dxf_read_error.h"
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

// The file's counterclockwise degrees turned into the y-negated frame; the block's base point goes to the
// insertion point.
DxfPlacement PlacementOf(const CInsertData& insert, const CPointData& basePoint) {
  const double angle = insert.m_dAngle * (-kCadPi) / 180.0;
  DxfPlacement placement;
  placement.sinA = std::sin(angle);
  placement.cosA = std::cos(angle);
  placement.kx = insert.m_dScaleX;
  placement.ky = insert.m_dScaleY;
  double bx = basePoint.m_dX, by = basePoint.m_dY;
  placement.ApplyToVector(bx, by);
  placement.x0 = insert.m_Point.m_dX - bx;
  placement.y0 = insert.m_Point.m_dY - by;
  return placement;
}

// A grid insert repeats along a direction only when its cells there are apart.
long long GridColumns(const CInsertData& insert) { return insert.m_dColumnSpacing != 0 ? insert.m_nColumns : 1; }
long long GridRows(const CInsertData& insert) { return insert.m_dRowSpacing != 0 ? insert.m_nRows : 1; }

// The placement of one grid cell: the cell's offset, turned by the insert but not scaled, moves the whole copy.
DxfPlacement CellPlacement(DxfPlacement placement, const CInsertData& insert, long long column, long long row) {
  const double dx = double(column) * insert.m_dColumnSpacing;
  const double dy = -double(row) * insert.m_dRowSpacing;  // the file's y, negated
  placement.x0 += placement.cosA * dx - placement.sinA * dy;
  placement.y0 += placement.sinA * dx + placement.cosA * dy;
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

// What one copy of a block's own content adds: its points, texts and dimension texts.
long long OwnSize(const CAuBlockInfor& block) {
  long long size = block.m_TextList.GetCount() + block.m_PointList.GetCount() + block.m_DimensionList.GetCount();
  for (const CCurveNotchInfor& curve : block.m_CurveList) size += curve.m_Curve.m_PointList.GetCount();
  for (const CSolidInfor& solid : block.m_SolidList) size += solid.m_CurveNotch.m_Curve.m_PointList.GetCount();
  return size;
}

[[noreturn]] void FailTooLarge() {
  throw DxfReadError(u"The drawing's block references would make more points than can be read.");
}

class BlockExpander {
 public:
  explicit BlockExpander(const CAuBlockInfoList& blocks) {
    m_byName.reserve(std::size_t(blocks.GetCount()));
    // The first block of a name is the one inserts find.
    for (const CAuBlockInfor& block : blocks) m_byName.emplace(block.m_strName, Entry{&block, OwnSize(block)});
  }

  // What the insert would add, counted without making it: every cell, nested inserts included (each reference
  // counts one too, so that references of empty blocks cannot run on unseen). Throws DxfReadError once the count
  // passes `budget`; the walk stops there, so it never takes more steps than the budget.
  long long CountInsert(const CInsertData& insert, long long budget) {
    const Entry* entry = Find(insert);
    if (!entry) return 1;
    const long long cells = GridColumns(insert) * GridRows(insert);
    if (cells > budget) FailTooLarge();
    m_active.push_back(entry->block);
    long long one = 1 + entry->ownSize;
    for (const CInsertData& nested : entry->block->m_InsertList) {
      if (one > budget / cells) break;
      one += CountInsert(nested, budget / cells - one);
    }
    m_active.pop_back();
    if (one > budget / cells) FailTooLarge();
    return one * cells;
  }

  // The content of the insert's block placed by the insert, once for each cell, nested inserts included. A
  // missing block, a block already being expanded further out, and nesting beyond the limit give nothing.
  void ExpandInsert(const CInsertData& insert, CCurveNotchInforList& curves, CTextDataList& texts) {
    const Entry* entry = Find(insert);
    if (!entry) return;
    const CAuBlockInfor& block = *entry->block;
    m_active.push_back(&block);
    const DxfPlacement placement = PlacementOf(insert, block.m_BasePoint);
    for (long long row = 0; row < GridRows(insert); ++row) {
      for (long long column = 0; column < GridColumns(insert); ++column) {
        Expand(block, CellPlacement(placement, insert, column, row), curves, texts);
      }
    }
    m_active.pop_back();
  }

 private:
  struct Entry {
    const CAuBlockInfor* block;
    long long ownSize;
  };

  // The block an insert expands, or null (missing, nested too deep, or already being expanded).
  const Entry* Find(const CInsertData& insert) const {
    const auto found = m_byName.find(insert.m_strBlockName);
    if (found == m_byName.end()) return nullptr;
    if (int(m_active.size()) >= kMaxBlockNesting) return nullptr;
    for (const CAuBlockInfor* active : m_active) {
      if (active == found->second.block) return nullptr;
    }
    return &found->second;
  }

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

  std::unordered_map<CString, Entry> m_byName;
  std::vector<const CAuBlockInfor*> m_active;
};

bool InRange(const CPointData& point) {
  return std::fabs(point.m_dX) <= kMaxDxfValue && std::fabs(point.m_dY) <= kMaxDxfValue;
}

// Scales and placements may carry points beyond what the design can hold.
void CheckRange(const CReadDxfData& data) {
  for (const CCurveNotchInfor& curve : data.m_CurveList) {
    for (const CPointData& point : curve.m_Curve.m_PointList) {
      if (!InRange(point)) throw DxfReadError(u"The drawing reaches coordinates out of range.");
    }
  }
  for (const CTextData& text : data.m_TextList) {
    if (!InRange(text.m_Point)) throw DxfReadError(u"The drawing reaches coordinates out of range.");
  }
}

}  // namespace

double MillimetresPerUnit(int insUnits) {
  switch (insUnits) {
    case 1: return 25.4;    // inches
    case 2: return 304.8;   // feet
    case 5: return 10.0;    // centimetres
    case 6: return 1000.0;  // metres
    default: return 1.0;
  }
}

void FlattenDxfDrawing(CAutoCADFileInfo&& file, CReadDxfData& data) {
  data.Reset();
  CAuBlockInfor& entities = file.m_EntityBlock;
  BlockExpander expander(file.m_BlockList);
  long long size = OwnSize(entities);
  for (const CInsertData& insert : entities.m_InsertList) {
    if (size > kMaxDrawingPoints) FailTooLarge();
    size += expander.CountInsert(insert, kMaxDrawingPoints - size);
  }
  if (size > kMaxDrawingPoints) FailTooLarge();

  data.m_StyleInfo.m_strSampleSize = CString(u"M");
  data.m_StyleInfo.m_SizeList.RemoveAll();
  data.m_StyleInfo.m_SizeList.AddTail(CString(u"M"));
  data.m_LayerList = std::move(file.m_TableInfo.m_LayerList);
  MoveAppend(entities.m_CurveList, data.m_CurveList);
  MoveAppend(entities.m_TextList, data.m_TextList);
  AppendSolidAndPointCurves(entities, data.m_CurveList);
  AppendDimensionTexts(entities.m_DimensionList, data.m_TextList);
  for (const CInsertData& insert : entities.m_InsertList) {
    expander.ExpandInsert(insert, data.m_CurveList, data.m_TextList);
  }

  const double scale = MillimetresPerUnit(file.m_nInsUnits);
  if (scale != 1.0) {
    DxfPlacement toMillimetres;
    toMillimetres.kx = toMillimetres.ky = scale;
    ApplyPlacement(toMillimetres, data.m_CurveList);
    ApplyPlacement(toMillimetres, data.m_TextList);
  }
  CheckRange(data);
}

int CReadDxfData::Read(CString path, int blockMode, int readSolids) {
  CReadAutoCAD reader;
  const int result = reader.ReadFile(path, blockMode, readSolids);
  Reset();
  if (!result) {
    m_strError = reader.m_strError;
    return 0;
  }
  try {
    FlattenDxfDrawing(std::move(reader.m_FileInfo), *this);
  } catch (const DxfReadError& error) {
    Reset();
    m_strError = error.GetMessage();
    return 0;
  } catch (const std::bad_alloc&) {
    Reset();
    m_strError = u"There is not enough memory to read the drawing.";
    return 0;
  }
  m_nReadMode = blockMode;
  return 1;
}

}  // namespace kuv
