#include "platform/gfx/emf_writer.h"

#include <algorithm>
#include <cstring>

namespace plat::emf {
namespace {

bool FitsShort(const POINT* points, std::size_t count) {
  return std::all_of(points, points + count, [](const POINT& p) {
    return p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767;
  });
}

void PutPoints(RecordBody& body, const POINT* points, std::size_t count, bool small) {
  for (std::size_t i = 0; i < count; ++i) {
    if (small)
      body.I16(SHORT(points[i].x)).I16(SHORT(points[i].y));
    else
      body.Point(points[i]);
  }
}

void Put32(std::vector<BYTE>& out, std::size_t at, DWORD v) {
  out[at] = BYTE(v);
  out[at + 1] = BYTE(v >> 8);
  out[at + 2] = BYTE(v >> 16);
  out[at + 3] = BYTE(v >> 24);
}

}  // namespace

RecordBody& RecordBody::U32(DWORD v) {
  const BYTE b[4] = {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
  return Bytes(b, 4);
}

RecordBody& RecordBody::I16(SHORT v) {
  const BYTE b[2] = {BYTE(WORD(v)), BYTE(WORD(v) >> 8)};
  return Bytes(b, 2);
}

RecordBody& RecordBody::F32(float v) { return U32(std::bit_cast<DWORD>(v)); }

RecordBody& RecordBody::Bytes(const void* data, std::size_t count) {
  const auto* p = static_cast<const BYTE*>(data);
  m_bytes.insert(m_bytes.end(), p, p + count);
  return *this;
}

RecordBody& RecordBody::Pad() {
  while ((m_bytes.size() + 8) % 4 != 0) m_bytes.push_back(0);
  return *this;
}

void RecordBody::Patch32(std::size_t recordOffset, DWORD v) { Put32(m_bytes, recordOffset - 8, v); }

void Writer::Add(DWORD type, const RecordBody& body) {
  const std::size_t at = m_records.size();
  m_records.resize(at + 8);
  Put32(m_records, at, type);
  Put32(m_records, at + 4, DWORD(8 + body.Size()));
  m_records.insert(m_records.end(), body.Data().begin(), body.Data().end());
  ++m_count;
}

void Writer::Poly(DWORD type, const POINT* points, std::size_t count, const RECT& bounds) {
  const bool small = FitsShort(points, count);
  RecordBody body;
  body.Rect(bounds).U32(DWORD(count));
  PutPoints(body, points, count, small);
  Add(small ? type + (EMR_POLYBEZIER16 - EMR_POLYBEZIER) : type, body);
}

void Writer::PolyPoly(DWORD type, const POINT* points, const DWORD* counts, std::size_t figures, const RECT& bounds) {
  std::size_t total = 0;
  for (std::size_t i = 0; i < figures; ++i) total += counts[i];
  const bool small = FitsShort(points, total);
  RecordBody body;
  body.Rect(bounds).U32(DWORD(figures)).U32(DWORD(total));
  for (std::size_t i = 0; i < figures; ++i) body.U32(counts[i]);
  PutPoints(body, points, total, small);
  Add(small ? type + (EMR_POLYPOLYLINE16 - EMR_POLYPOLYLINE) : type, body);
}

void Writer::PolyDraw(const POINT* points, const BYTE* kinds, std::size_t count, const RECT& bounds) {
  const bool small = FitsShort(points, count);
  RecordBody body;
  body.Rect(bounds).U32(DWORD(count));
  PutPoints(body, points, count, small);
  body.Bytes(kinds, count).Pad();
  Add(small ? EMR_POLYDRAW16 : EMR_POLYDRAW, body);
}

void Writer::IncludeBounds(const RECT& device) {
  if (device.right <= device.left || device.bottom <= device.top) return;
  if (!m_hasBounds) {
    m_bounds = device;
    m_hasBounds = true;
    return;
  }
  m_bounds.left = std::min(m_bounds.left, device.left);
  m_bounds.top = std::min(m_bounds.top, device.top);
  m_bounds.right = std::max(m_bounds.right, device.right);
  m_bounds.bottom = std::max(m_bounds.bottom, device.bottom);
}

DWORD Writer::NewObject() {
  auto it = std::find(m_used.begin() + 1, m_used.end(), false);
  if (it != m_used.end()) {
    *it = true;
    return DWORD(it - m_used.begin());
  }
  m_used.push_back(true);
  return DWORD(m_used.size() - 1);
}

void Writer::FreeObject(DWORD index) {
  if (index > 0 && index < m_used.size()) m_used[index] = false;
}

std::vector<BYTE> Writer::Finish(const RECT& frame, SIZE devicePixels, SIZE deviceMillimetres,
                                 std::u16string_view description) {
  RecordBody end;
  end.U32(0).U32(16).U32(20);  // no palette entries; nSizeLast repeats the record's size
  Add(EMR_EOF, end);

  const std::size_t descriptionBytes = description.size() * 2;
  const std::size_t headerSize = kHeaderSize + ((descriptionBytes + 3) / 4) * 4;
  std::vector<BYTE> out(headerSize, 0);
  const RECT bounds = m_hasBounds ? RECT{m_bounds.left, m_bounds.top, m_bounds.right - 1, m_bounds.bottom - 1}
                                  : RECT{0, 0, -1, -1};
  const DWORD fields[] = {
      EMR_HEADER, DWORD(headerSize),
      DWORD(bounds.left), DWORD(bounds.top), DWORD(bounds.right), DWORD(bounds.bottom),
      DWORD(frame.left), DWORD(frame.top), DWORD(frame.right), DWORD(frame.bottom),
      kSignature, kVersion, DWORD(headerSize + m_records.size()), m_count + 1,
      DWORD(m_used.size()),  // nHandles (low word) and sReserved
      DWORD(description.size()), description.empty() ? 0u : DWORD(kHeaderSize), 0,
      DWORD(devicePixels.cx), DWORD(devicePixels.cy), DWORD(deviceMillimetres.cx), DWORD(deviceMillimetres.cy),
      0, 0, 0,
      DWORD(deviceMillimetres.cx * 1000), DWORD(deviceMillimetres.cy * 1000)};
  static_assert(sizeof(fields) == kHeaderSize);
  for (std::size_t i = 0; i < std::size(fields); ++i) Put32(out, i * 4, fields[i]);
  for (std::size_t i = 0; i < description.size(); ++i) {
    out[kHeaderSize + 2 * i] = BYTE(description[i]);
    out[kHeaderSize + 2 * i + 1] = BYTE(description[i] >> 8);
  }
  out.insert(out.end(), m_records.begin(), m_records.end());
  return out;
}

}  // namespace plat::emf
