// Writes font files in the form the built-in font reader reads: every field through the font byte transform but
// the raw index arrays of the objects. Tests build fixtures with it, whole or damaged on purpose.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "kuv/formats/font_bytes.h"
#include "kuv/geometry/points/font_records.h"
#include "platform/base/cstring.h"
#include "platform/base/fsx.h"
#include "platform/io/file.h"

namespace kuv::test {

class FontFileWriter {
 public:
  template <class T>
  void Put(T value) {
    BYTE bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    InvertSwapNibbles(WORD(sizeof(T)), bytes);
    m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
  }
  template <class T>
  void PutRaw(T value) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
  }

  void PutObject(const tagFontObject& object) {
    Put(DWORD(object.m_Points.GetCount()));
    Put(object.m_nValueA);
    Put(object.m_nValueB);
    Put(object.m_wNumber);
    Put(object.m_nSetLow);
    Put(object.m_nSetHigh);
    Put(object.m_byE);
    Put(object.m_byF);
    for (const tagFontPt& p : object.m_Points) {
      Put(p.x);
      Put(p.y);
      Put(p.flag);
    }
    Put(DWORD(object.m_Indices.GetSize()));
    for (INT_PTR i = 0; i < object.m_Indices.GetSize(); ++i) PutRaw(object.m_Indices[i]);
    Put(DWORD(object.m_FirstWords.GetSize()));
    for (INT_PTR i = 0; i < object.m_FirstWords.GetSize(); ++i) Put(object.m_FirstWords[i]);
    Put(DWORD(object.m_SecondWords.GetSize()));
    for (INT_PTR i = 0; i < object.m_SecondWords.GetSize(); ++i) Put(object.m_SecondWords[i]);
  }

  void PutSet(const FontObjectArray& set) {
    Put(DWORD(set.GetSize()));
    for (INT_PTR i = 0; i < set.GetSize(); ++i) PutObject(*set[i]);
  }

  // S, T, U, the main outline set and, for old versions, the first outline set.
  void PutCharacter(const tagFontChar& character, bool withSecondSet) {
    Put(character.m_dwValueS);
    Put(character.m_nValueT);
    Put(character.m_byU);
    PutSet(character.m_FirstOutlineSet);
    if (withSecondSet) PutSet(character.m_SecondOutlineSet);
  }

  std::vector<BYTE>& Bytes() { return m_bytes; }

 private:
  std::vector<BYTE> m_bytes;
};

// A whole file: the version, the index of the codes with their record offsets, then the records in order.
inline std::vector<BYTE> FontFile(float version, const std::vector<std::pair<INT, const tagFontChar*>>& characters) {
  FontFileWriter records;
  std::vector<INT> offsets;
  const INT start = INT(8 + 8 * characters.size());
  for (const auto& [code, character] : characters) {
    offsets.push_back(start + INT(records.Bytes().size()));
    records.PutCharacter(*character, version < 9.0f);
  }
  FontFileWriter file;
  file.Put(version);
  file.Put(INT(characters.size()));
  for (std::size_t i = 0; i < characters.size(); ++i) {
    file.Put(characters[i].first);
    file.Put(offsets[i]);
  }
  file.Bytes().insert(file.Bytes().end(), records.Bytes().begin(), records.Bytes().end());
  return file.Bytes();
}

// Writes the bytes as the font file `name` ("KaiTi.kfn" ...) below the program folder.
inline void WriteFontFile(const CString& programFolder, const char16_t* name, const std::vector<BYTE>& bytes) {
  plat::CreateFolder(plat::JoinPath(programFolder, u"Fonts"));
  CFile file(plat::JoinPath(plat::JoinPath(programFolder, u"Fonts"), name), CFile::modeCreate | CFile::modeWrite);
  file.Write(bytes.data(), UINT(bytes.size()));
}

}  // namespace kuv::test
