#include "kuv/geometry/points/font_records.h"

namespace kuv {

tagFontObject& tagFontObject::operator=(const tagFontObject& other) {
  if (this == &other) return *this;
  m_byD = other.m_byD;
  m_byC = other.m_byC;
  m_nValueA = other.m_nValueA;
  m_nValueB = other.m_nValueB;
  m_byE = other.m_byE;
  m_byF = other.m_byF;
  m_byG = other.m_byG;
  m_wNumber = other.m_wNumber;
  m_nSetLow = other.m_nSetLow;
  m_nSetHigh = other.m_nSetHigh;
  m_byR = other.m_byR;
  m_byL = other.m_byL;
  m_byH = other.m_byH;
  m_Points.RemoveAll();
  for (POSITION at = other.m_Points.GetHeadPosition(); at != nullptr;) m_Points.AddTail(other.m_Points.GetNext(at));
  m_Bytes.Copy(other.m_Bytes);
  m_Indices.Copy(other.m_Indices);
  m_FirstWords.Copy(other.m_FirstWords);
  m_SecondWords.Copy(other.m_SecondWords);
  return *this;
}

namespace {

void AppendCopies(FontObjectArray& to, const FontObjectArray& from) {
  for (INT_PTR i = 0; i < from.GetSize(); ++i) {
    auto* copy = new tagFontObject;
    *copy = *from[i];
    to.Add(copy);
  }
}

void DeleteAll(FontObjectArray& set) {
  for (INT_PTR i = 0; i < set.GetSize(); ++i) delete set[i];
  set.RemoveAll();
}

}  // namespace

tagFontChar& tagFontChar::operator=(const tagFontChar& other) {
  // The copy deletes its own objects before reading the other's, so a self-assignment must stop here.
  if (this == &other) return *this;
  m_dwValueS = other.m_dwValueS;
  m_nValueT = other.m_nValueT;
  m_byW = other.m_byW;
  m_byU = other.m_byU;
  DeleteOutlines();
  AppendCopies(m_FirstOutlineSet, other.m_FirstOutlineSet);
  AppendCopies(m_SecondOutlineSet, other.m_SecondOutlineSet);
  return *this;
}

void tagFontChar::DeleteOutlines() {
  DeleteAll(m_FirstOutlineSet);
  DeleteAll(m_SecondOutlineSet);
}

BYTE CheckFontCharOutlines(const FontObjectArray& outlines) {
  INT_PTR complete = 0;
  bool unnumbered = false;
  for (INT_PTR i = 0; i < outlines.GetSize(); ++i) {
    const tagFontObject& object = *outlines[i];
    if ((object.m_nValueA != 0 && object.m_nValueB != 0) ||
        (!object.m_FirstWords.IsEmpty() && !object.m_SecondWords.IsEmpty())) {
      ++complete;
    }
    unnumbered |= object.m_wNumber == 0;
  }
  if (complete > 0) return complete == outlines.GetSize() ? 1 : 2;
  return unnumbered ? 3 : 0;
}

}  // namespace kuv
