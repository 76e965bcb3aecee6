// The pattern reference record that bitmap patterns, vector patterns and motifs hold, and the bitmap pattern: a
// fill pattern given as the cells of each row of one tile, repeated over a lattice.
//
// Only the smallest shape that the region kernel reads is declared so far: the record's fields with their archive
// form and the bitmap pattern's data. The pattern object itself (its storage, copying and the pattern dialog's use
// of it) comes with its own build.
#pragma once

#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/object.h"

class CArchive;

namespace plintor {

struct tagPATTERN_INFO {
  CString strText1;
  CString strText2;
  CString strText3;
  int nValue = 0;
  // Lengths in design units (0.01 mm). Read as a lattice: tile extent, then the second and the first period.
  double dWidth = 0;
  double dHeight = 0;
  double dSpacing1 = 0;
  double dOffset1 = 0;
  double dSpacing2 = 0;
  double dOffset2 = 0;
  double dExtra = 0;
  POINT ptReference{};  // the lattice origin
  POINT ptPair2{};
  POINT ptPair3{};
};

// Version 0: the three texts, the int, the seven doubles, the three points (x then y). Another version stops the
// load (ReadRecordVersion) with the record unchanged.
void SerializePatternInfo(CArchive& ar, tagPATTERN_INFO& info);

class CBitmapPattern : public CObject {
 public:
  tagPATTERN_INFO m_info;
  int m_nValueA = 0;
  int m_nValueB = 0;
  // Per tile row (height + 2 entries) the index of the row's first cell in m_runs.
  CArray<int, int> m_rowIndex;
  // The column offsets of the cells, row after row.
  CArray<int, int> m_runs;
};

}  // namespace plintor
