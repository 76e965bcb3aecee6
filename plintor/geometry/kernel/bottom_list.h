// A needle sequence rebuilt point by point at the arena bottom, behind everything there, then moved over the old
// sequence's start. The passes that thin, break or merge a sequence share this.
#pragma once

#include <cstring>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

class BottomList {
 public:
  // The list starts at the bottom mark, moved up first when the sequence being read reaches past it.
  BottomList(CRegionKernel& k, const tagCEED_POINT* sequenceEnd) : m_k(k) {
    if (k.GetBottom() < reinterpret_cast<const BYTE*>(sequenceEnd))
      k.SetBottom(reinterpret_cast<BYTE*>(const_cast<tagCEED_POINT*>(sequenceEnd)));
    m_start = reinterpret_cast<tagCEED_POINT*>(k.GetBottom());
  }

  void Append(const tagCEED_POINT& p) {
    *reinterpret_cast<tagCEED_POINT*>(m_k.AllocBottom(1, sizeof(tagCEED_POINT))) = p;
    ++m_count;
  }
  void Append(const tagCEED_POINT& p, BYTE mark) {
    tagCEED_POINT marked = p;
    marked.byKind = mark;
    Append(marked);
  }
  // points[first..last], both included; nothing when last < first.
  void AppendRange(const tagCEED_POINT* points, int first, int last) {
    for (int i = first; i <= last; ++i) Append(points[i]);
  }
  int Count() const { return m_count; }

  // Moves the list over the sequence's start, ends the bottom behind it and answers its count.
  int CopyOver(tagCEED_POINT* sequence) {
    if (m_count > 0) std::memmove(sequence, m_start, sizeof(tagCEED_POINT) * static_cast<std::size_t>(m_count));
    m_k.SetBottom(reinterpret_cast<BYTE*>(sequence + m_count));
    return m_count;
  }

 private:
  CRegionKernel& m_k;
  tagCEED_POINT* m_start = nullptr;
  int m_count = 0;
};

}  // namespace plintor
