// Builds an enhanced metafile record by record: what the metafile DC and the Windows-metafile conversion write.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/emf_records.h"

namespace plat::emf {

// The fields of one record after its type and size, little-endian.
class RecordBody {
 public:
  RecordBody& U32(DWORD v);
  RecordBody& I32(LONG v) { return U32(DWORD(v)); }
  RecordBody& I16(SHORT v);
  RecordBody& F32(float v);
  RecordBody& Bytes(const void* data, std::size_t count);
  RecordBody& Rect(const RECT& r) { return I32(r.left).I32(r.top).I32(r.right).I32(r.bottom); }
  RecordBody& Point(POINT p) { return I32(p.x).I32(p.y); }
  // Zero bytes up to the next multiple of 4 of the whole record.
  RecordBody& Pad();
  std::size_t Size() const { return m_bytes.size(); }
  const std::vector<BYTE>& Data() const { return m_bytes; }
  // Overwrites a 32-bit field written earlier (offsets from the start of the record).
  void Patch32(std::size_t recordOffset, DWORD v);

 private:
  std::vector<BYTE> m_bytes;
};

class Writer {
 public:
  void Add(DWORD type, const RecordBody& body);
  void Add(DWORD type) { Add(type, RecordBody()); }
  // A poly record of `type` (the 32-bit form: EMR_POLYBEZIER ... EMR_POLYLINETO), written in its 16-bit form when
  // every point fits. `bounds` is the device box of the figure (inclusive).
  void Poly(DWORD type, const POINT* points, std::size_t count, const RECT& bounds);
  void PolyPoly(DWORD type, const POINT* points, const DWORD* counts, std::size_t figures, const RECT& bounds);
  void PolyDraw(const POINT* points, const BYTE* kinds, std::size_t count, const RECT& bounds);

  // Widens the picture's device bounds (exclusive right and bottom).
  void IncludeBounds(const RECT& device);
  const RECT& Bounds() const { return m_bounds; }
  bool HasBounds() const { return m_hasBounds; }
  // The next free object index (from 1); indices of deleted objects are used again.
  DWORD NewObject();
  void FreeObject(DWORD index);

  // The header, the records, and EMR_EOF. `frame` in 0.01 mm (inclusive), the reference device in pixels and
  // millimetres, the description as stored (application, zero, title, zero, zero) or empty.
  std::vector<BYTE> Finish(const RECT& frame, SIZE devicePixels, SIZE deviceMillimetres,
                           std::u16string_view description);

 private:
  std::vector<BYTE> m_records;
  DWORD m_count = 0;
  RECT m_bounds{0, 0, 0, 0};
  bool m_hasBounds = false;
  std::vector<bool> m_used{true};  // slot 0 is the metafile itself
};

}  // namespace plat::emf
