// The records a font library character is read into: outline points, outline objects and the character, with
// their defaults and deep-copy rules. The meaning of most scalars belongs to the font reader and the lettering
// objects; here only their widths, order, defaults and copying are fixed.
#pragma once

#include "platform/base/containers.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace kuv {

// One outline point (12 bytes).
struct tagFontPt {
  float x = 0;
  float y = 0;
  BYTE flag = 0;  // as stored in the font file
  BYTE unused[3] = {};
};
static_assert(sizeof(tagFontPt) == 12);

// Archives as the count, then 12 bytes per point; loading appends at the tail.
using FontPointList = CList<tagFontPt, tagFontPt>;

// One outline object of a character. Owns its point list and arrays.
struct tagFontObject {
  FontPointList m_Points{10};
  SHORT m_nValueA = 0;
  SHORT m_nValueB = 0;
  BYTE m_byC = 0;
  CArray<WORD, WORD> m_FirstWords;
  CArray<WORD, WORD> m_SecondWords;
  BYTE m_byD = 0;
  BYTE m_byE = 0;
  BYTE m_byF = 0;
  BYTE m_byG = 0;
  BYTE m_byH = 0;
  BYTE m_byI = 0;
  INT m_nValueJ = 1;
  SHORT m_nValueK = 0;
  BYTE m_byL = 1;
  WORD m_wNumber = 0;  // M: the object's 1-based place in its outline set
  INT m_nSetLow = 0;   // N: object numbers 1..32 as bits 0..31
  INT m_nSetHigh = 0;  // O: object numbers 33..64 as bits 0..31
  CArray<INT, INT> m_Indices;
  DWORD m_dwValueP = 0xFFFFFFFFu;
  CArray<BYTE, BYTE> m_Bytes;
  BYTE m_byQ = 0;
  BYTE m_byR = 0;

  tagFontObject() = default;
  tagFontObject(const tagFontObject&) = delete;
  // Copies the font data and rebuilds the points and arrays; J, K, I, P and Q keep their own values.
  tagFontObject& operator=(const tagFontObject& other);
};

using FontObjectArray = CArray<tagFontObject*, tagFontObject*>;

// One character. Owns the outline objects of both sets.
struct tagFontChar {
  FontObjectArray m_SecondOutlineSet;  // read only from files below version 9
  FontObjectArray m_FirstOutlineSet;   // the main outline set
  DWORD m_dwValueS = 0;
  INT m_nValueT = 12;
  BYTE m_byU = 0;
  DWORD m_dwValueV = 0;
  BYTE m_byW = 0;
  float m_fReals[6] = {};
  CArray<INT, INT> m_FirstInts;
  CArray<INT, INT> m_SecondInts;
  CArray<BYTE, BYTE> m_Bytes;

  tagFontChar() = default;
  tagFontChar(const tagFontChar&) = delete;
  ~tagFontChar() { DeleteOutlines(); }
  // Copies S, T, W and U and replaces the outline objects by deep copies of the other's; V, the reals and the
  // three arrays keep their own values. Assigning a character to itself changes nothing.
  tagFontChar& operator=(const tagFontChar& other);

  // Deletes every outline object of both sets and empties the sets.
  void DeleteOutlines();
};

// How complete a character's outline objects are. An object is complete when both its values A and B are not zero
// or both its word arrays hold values. 1 every object complete, 2 only some; with none complete, 3 when some
// object's number (M) is 0, else 0 (also for no objects).
BYTE CheckFontCharOutlines(const FontObjectArray& outlines);

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::tagFontPt>
    : plat::wire::Layout<kuv::tagFontPt, 12, plat::wire::Field<&kuv::tagFontPt::x, 0>,
                         plat::wire::Field<&kuv::tagFontPt::y, 4>, plat::wire::Field<&kuv::tagFontPt::flag, 8>,
                         plat::wire::Pad<9, 3>> {};
