#include "kuv/model/tablet_stroke.h"

#include "kuv/model/parm/archive_io.h"
#include "platform/base/exceptions.h"
#include "platform/io/archive.h"

namespace kuv {

PLAT_IMPLEMENT_SERIAL(CDrawObject_Wacom, "CDrawObject_Wacom", CObject, 1)

namespace {

// x and y, then the point-kind byte and the state byte.
tagsu_dPOINT ReadStrokePoint(CArchive& ar) {
  tagsu_dPOINT point;
  ar >> point.x >> point.y >> point.kind >> point.mark;
  return point;
}

void ReadPointList(CArchive& ar, DesignPointList& list) {
  INT count = 0;
  ar >> count;
  for (INT i = 0; i < count; ++i) list.AddTail(ReadStrokePoint(ar));
}

std::unique_ptr<tagStrokePicture> ReadPicture(CArchive& ar) {
  auto picture = std::make_unique<tagStrokePicture>();
  ar >> picture->Width >> picture->Height;
  // The sizes come from the file: a negative one, or one the file cannot hold, would have the buffer ask for
  // gigabytes before the short read is noticed. The product is checked by division so that it cannot overflow.
  if (picture->Width < 0 || picture->Height < 0)
    throw CArchiveException(CArchiveException::endOfFile, {}, u"picture larger than the file");
  const ULONGLONG row = (ULONGLONG(picture->Width) * 3 + 3) & ~ULONGLONG(3);
  if (picture->Height != 0 && row > archive_io::BytesLeft(ar) / ULONGLONG(picture->Height))
    throw CArchiveException(CArchiveException::endOfFile, {}, u"picture larger than the file");
  const LONGLONG size = LONGLONG(row * ULONGLONG(picture->Height));
  if (size > 0) {
    picture->Pixels = std::make_unique<BYTE[]>(size_t(size));
    ar.EnsureRead(picture->Pixels.get(), UINT(size));
  }
  return picture;
}

}  // namespace

CDrawObject_Wacom::~CDrawObject_Wacom() {
  FreeTypeData();
  Stroke.RemoveAll();
}

tagStrokePicture* CDrawObject_Wacom::Picture() const {
  const auto* held = std::get_if<std::unique_ptr<tagStrokePicture>>(&TypeData);
  return Type == kStrokePicture && held != nullptr ? held->get() : nullptr;
}

tagStrokeEdges* CDrawObject_Wacom::Edges() const {
  const auto* held = std::get_if<std::unique_ptr<tagStrokeEdges>>(&TypeData);
  return Type == kStrokeTwoEdges && held != nullptr ? held->get() : nullptr;
}

StrokeContours* CDrawObject_Wacom::Contours() const {
  const auto* held = std::get_if<std::unique_ptr<StrokeContours>>(&TypeData);
  return Type == kStrokeContours && held != nullptr ? held->get() : nullptr;
}

void CDrawObject_Wacom::LoadFromArchive(CArchive& ar, const float* version) {
  const float v = *version;
  ar >> Number >> Type >> ColorIndex;
  if (v >= 5.0f) {
    BYTE hasTypeData = 0;
    ar >> hasTypeData;
    FreeTypeData();
    if (hasTypeData != 0) {
      switch (Type) {
        case kStrokePicture:
          TypeData = ReadPicture(ar);
          break;
        case kStrokeTwoEdges: {
          auto edges = std::make_unique<tagStrokeEdges>();
          ReadPointList(ar, edges->First);
          ReadPointList(ar, edges->Second);
          TypeData = std::move(edges);
          break;
        }
        case kStrokeContours: {
          auto contours = std::make_unique<StrokeContours>();
          INT count = 0;
          ar >> count;
          for (INT i = 0; i < count; ++i) {
            contours->push_back(std::make_unique<DesignPointList>(10));
            ReadPointList(ar, *contours->back());
          }
          TypeData = std::move(contours);
          break;
        }
        default:
          break;
      }
    }
  } else {
    FreeTypeData();
  }
  if (v >= 3.0f) {
    BYTE closed = 0;
    ar >> closed;
    Closed = closed != 0;
  }
  INT count = 0;
  ar >> count;
  Stroke.RemoveAll();
  for (INT i = 0; i < count; ++i) Stroke.AddTail(ReadStrokePoint(ar));
}

}  // namespace kuv
