#include "kuv/model/parm/shape_records.h"

#include <memory>

#include "kuv/geometry/curves/path_thumbnails.h"
#include "kuv/geometry/points/point_extent.h"
#include "kuv/model/parm/archive_io.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {

namespace {

constexpr int kArchiveBufferSize = 4096;
constexpr int kThumbnailMargin = 3;
// Stored bytes of one end and of one point (x, y, mark, kind).
constexpr ULONGLONG kStoredEndBytes = 4;
constexpr ULONGLONG kStoredPointBytes = 8 + 8 + 1 + 1;

void WriteShapes(CArchive& ar, const ShapeArray& shapes) {
  ar << kShapeFileVersion << INT(shapes.GetSize());
  for (INT_PTR i = 0; i < shapes.GetSize(); ++i) WriteShapeRecord(*shapes[i], ar);
}

int ReadShapes(CArchive& ar, ShapeArray& shapes) {
  float version = 0;
  INT count = 0;
  ar >> version >> count;
  if (UINT(count) > kShapeFileRecordLimit) return 0;
  for (INT i = 0; i < count; ++i) {
    auto record = std::make_unique<tagPointListParam>();
    shapes.Add(record.get());
    ReadShapeRecord(ar, *record.release(), version);
  }
  return 1;
}

// The DC's pen while the thumbnail is drawn; the previous one comes back on every way out.
class SelectedPen {
 public:
  SelectedPen(CDC& dc, CPen& pen) : m_dc(dc), m_previous(dc.SelectObject(&pen)) {}
  SelectedPen(const SelectedPen&) = delete;
  SelectedPen& operator=(const SelectedPen&) = delete;
  ~SelectedPen() {
    if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  }

 private:
  CDC& m_dc;
  CPen* m_previous;
};

}  // namespace

void FreeShapeArray(ShapeArray& shapes) {
  for (INT_PTR i = 0; i < shapes.GetSize(); ++i) DeleteShapeRecord(shapes[i]);
  shapes.RemoveAll();
}

void DeleteShapeRecord(tagPointListParam* record) { delete record; }

void MoveShapeArray(ShapeArray& destination, ShapeArray& source) {
  if (&destination == &source) return;
  FreeShapeArray(destination);
  destination.Append(source);
  source.RemoveAll();
}

bool SaveShapeArray(const CString& path, const ShapeArray& shapes, CArchive* archive) {
  if (archive != nullptr) {
    WriteShapes(*archive, shapes);
    return true;
  }
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
  try {
    CArchive ar(&file, CArchive::store, kArchiveBufferSize);
    WriteShapes(ar, shapes);
    ar.Close();
    file.Close();
  } catch (const CException&) {
    return false;
  }
  return true;
}

void WriteShapeRecord(const tagPointListParam& record, CArchive& ar) {
  ar << record.m_strName;
  ar << record.m_nColor << record.m_dMinX << record.m_dMinY << record.m_dMaxX << record.m_dMaxY;
  ar << record.m_nType << record.m_dValueA << record.m_dValueB;
  ar << INT(record.m_Points.GetCount()) << INT(record.m_Ends.GetSize());
  for (INT_PTR i = 0; i < record.m_Ends.GetSize(); ++i) ar << INT(record.m_Ends[i]);
  for (const tagsu_dPOINT& p : record.m_Points) ar << p.x << p.y << p.mark << p.kind;
}

int LoadShapeArray(const CString& path, ShapeArray& shapes, CArchive* archive) {
  if (archive != nullptr) return ReadShapes(*archive, shapes);
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return 0;
  CArchive ar(&file, CArchive::load, kArchiveBufferSize);
  const int result = ReadShapes(ar, shapes);
  ar.Close();
  return result;
}

void ReadShapeRecord(CArchive& ar, tagPointListParam& record, float version) {
  record.m_Ends.RemoveAll();
  record.m_Points.RemoveAll();
  ar >> record.m_strName;
  ar >> record.m_nColor >> record.m_dMinX >> record.m_dMinY >> record.m_dMaxX >> record.m_dMaxY;
  if (version >= 2.0f) ar >> record.m_nType;
  if (version >= 3.0f) ar >> record.m_dValueA >> record.m_dValueB;
  INT pointCount = 0;
  INT endCount = 0;
  ar >> pointCount >> endCount;
  if (pointCount < 0 || endCount < 0) return;
  archive_io::CheckStoredCount(ar, endCount, kStoredEndBytes);
  for (INT i = 0; i < endCount; ++i) {
    INT end = 0;
    ar >> end;
    record.m_Ends.Add(end);
  }
  archive_io::CheckStoredCount(ar, pointCount, kStoredPointBytes);
  for (INT i = 0; i < pointCount; ++i) {
    tagsu_dPOINT p;
    ar >> p.x >> p.y >> p.mark >> p.kind;
    record.m_Points.AddTail(p);
  }
}

void DrawShapeThumbnail(const RECT& rect, const tagPointListParam& record, CDC& dc) {
  CPen pen(PS_SOLID, 1, COLORREF(record.m_nColor));
  const SelectedPen selected(dc, pen);

  ThumbnailMapping mapping;
  mapping.origin = POINT{rect.left + kThumbnailMargin, rect.top + kThumbnailMargin};
  mapping.width = (rect.right - kThumbnailMargin) - mapping.origin.x;
  mapping.height = (rect.bottom - kThumbnailMargin) - mapping.origin.y;
  if (record.m_dMaxX != record.m_dMinX) {
    mapping.minX = record.m_dMinX;
    mapping.minY = record.m_dMinY;
    mapping.maxX = record.m_dMaxX;
    mapping.maxY = record.m_dMaxY;
  } else {
    PointExtent extent;
    for (const tagsu_dPOINT& p : record.m_Points) extent.Add(p);
    mapping.minX = extent.minX;
    mapping.minY = extent.minY;
    mapping.maxX = extent.maxX;
    mapping.maxY = extent.maxY;
  }

  // Sub-path k runs from the previous end plus one (0 for the first) to its own end; the walk takes them in order.
  const INT_PTR pointCount = record.m_Points.GetCount();
  POSITION pos = record.m_Points.GetHeadPosition();
  INT_PTR index = 0;
  for (INT_PTR k = 0; k < record.m_Ends.GetSize(); ++k) {
    const INT_PTR start = k == 0 ? 0 : INT_PTR(record.m_Ends[k - 1]) + 1;
    const INT_PTR end = record.m_Ends[k];
    if (start < 0 || start >= end || start >= pointCount || end >= pointCount) return;
    for (; index < start; ++index) record.m_Points.GetNext(pos);
    DesignPointList subPath;
    for (; index <= end; ++index) subPath.AddTail(record.m_Points.GetNext(pos));
    DrawPathInThumbnail(dc, subPath, mapping, 0);
  }
}

}  // namespace kuv
