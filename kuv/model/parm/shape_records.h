// The named shapes of the boring settings (tagPointListParam): arrays that own them, their record format, the
// ".kfc" file that keeps a library of them, and their thumbnails. The design content stores its own shape arrays
// in the same record format.
#pragma once

#include "kuv/model/parm/small_records.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CArchive;
class CDC;

namespace kuv {

// Owns its records: FreeShapeArray deletes them.
using ShapeArray = CArray<tagPointListParam*, tagPointListParam*>;

// The version that SaveShapeArray writes; fields of later versions are read only from files that have them.
inline constexpr float kShapeFileVersion = 3.0f;
// More records than this make a file unreadable.
inline constexpr UINT kShapeFileRecordLimit = 10000;

// Deletes every record and empties the array.
void FreeShapeArray(ShapeArray& shapes);
void DeleteShapeRecord(tagPointListParam* record);
// Frees the destination's records, then hands it the source's in order; the source ends empty.
void MoveShapeArray(ShapeArray& destination, ShapeArray& source);

// A shape array that frees its records when it goes; a move hands them over.
struct OwnedShapeArray : ShapeArray {
  OwnedShapeArray() = default;
  OwnedShapeArray(const OwnedShapeArray&) = delete;
  OwnedShapeArray& operator=(const OwnedShapeArray&) = delete;
  OwnedShapeArray(OwnedShapeArray&& other) { MoveShapeArray(*this, other); }
  OwnedShapeArray& operator=(OwnedShapeArray&& other) {
    if (this != &other) MoveShapeArray(*this, other);
    return *this;
  }
  ~OwnedShapeArray() { FreeShapeArray(*this); }
};

// Writes the version 3.0, the record count and every record, into `archive` when one is given, else into the file
// at `path` (created or emptied). False when the file cannot be opened or writing it fails; errors of a caller's
// archive reach the caller.
bool SaveShapeArray(const CString& path, const ShapeArray& shapes, CArchive* archive);
// Every field in the order ReadShapeRecord reads them.
void WriteShapeRecord(const tagPointListParam& record, CArchive& ar);

// Appends the records of the file at `path` (or of `archive` when one is given) to the array: 1 when read; 0 when
// the file cannot be opened or claims more than 10000 records (a negative count too). A record cut short, or a
// count beyond the bytes left, raises the archive's end-of-file exception; the records read before stay in the
// array.
int LoadShapeArray(const CString& path, ShapeArray& shapes, CArchive* archive);
// Name, colour, box, the type (version 2.0 on), values A and B (version 3.0 on), then the point and end counts, the
// ends and the points (x, y, mark and kind; other bytes 0). A negative count leaves the record without ends and
// points; a count beyond the bytes left raises the archive's end-of-file exception.
void ReadShapeRecord(CArchive& ar, tagPointListParam& record, float version);

// Draws the record's sub-paths into the rectangle (less 3 pixels on every side) with a pen of width 1 in its
// colour, each axis stretched on its own from the stored box (from the box of its points when the stored box has
// no width). A sub-path whose range is not inside the points stops the drawing; the DC's pen is put back.
void DrawShapeThumbnail(const RECT& rect, const tagPointListParam& record, CDC& dc);

}  // namespace kuv
