#include "kuv/resources/pattern_library.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"
#include "platform/base/fsx.h"
#include "platform/base/parse.h"
#include "platform/io/file.h"
#include "platform/ui/message_box.h"

namespace kuv {
namespace {

constexpr const char16_t* kDefaultName = u"default";
// Enough for the trailing section whatever its layout; a longer tail is not ours.
constexpr UINT kMaxTrailerBytes = 4096;

LibraryIndex PatternIndex(const CString& indexName) { return LibraryIndex(u"Pattern", indexName); }

int WholeStitchCount(double count) {
  if (!std::isfinite(count)) return 0;
  if (count >= double(INT_MAX)) return INT_MAX;
  if (count <= double(INT_MIN)) return INT_MIN;
  return int(count);
}

// The profile section written after the data bytes, on lines of its own.
std::string StitchTrailer(double stitchCount) {
  return "\r\n[STITCH]\r\nLength=" + std::to_string(WholeStitchCount(stitchCount)) + "\r\n";
}

// "Length" of the section "STITCH" in the bytes after the data; 0 when there is none.
double ReadStitchTrailer(const CString& path, INT dataLength) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return 0.0;
  std::string tail(kMaxTrailerBytes, '\0');
  try {
    file.Seek(dataLength, CFile::begin);
    tail.resize(file.Read(tail.data(), kMaxTrailerBytes));
  } catch (const CFileException&) {
    return 0.0;
  }
  const CString text = CString::FromAnsi(tail);
  bool inSection = false;
  int start = 0;
  while (start >= 0) {
    CString line = text.Tokenize(u"\r\n", start);
    line.Trim();
    if (line.IsEmpty()) continue;
    if (line[0] == u'[' && line[line.GetLength() - 1] == u']') {
      CString section = line.Mid(1, line.GetLength() - 2);
      inSection = section.Trim().CompareNoCase(u"STITCH") == 0;
      continue;
    }
    const int equals = line.Find(u'=');
    if (!inSection || equals < 0) continue;
    CString key = line.Left(equals);
    if (key.Trim().CompareNoCase(u"Length") == 0) return _wtof(line.Mid(equals + 1).Trim());
  }
  return 0.0;
}

}  // namespace

int ListPatterns(const CString& indexName, CStringList& names) {
  return ListLibraryEntries(PatternIndex(indexName), names);
}

int AddPattern(const CString& indexName, const CString& name, INT length, const BYTE* data, double stitchCount) {
  const CString fileName = name + u".ptn";
  if (!IsStorableName(name) || !IsBareFileName(fileName)) return -1;
  const LibraryIndex index = PatternIndex(indexName);
  const int count = index.Count();
  int slot = 0;
  for (int s = 1; s <= count && slot == 0; ++s) {
    const int del = index.Int(s, u"Del");
    if (del == 1) {
      slot = s;
    } else if (del == 0 && index.Name(s) == name) {
      if (!AskToReplaceEntry(MB_YESNO)) return -1;
      slot = s;
    }
  }
  const bool newSlot = slot == 0;
  if (newSlot) slot = std::max(count, 0) + 1;
  if (!WriteDataFile(index.DataPath(fileName), data, length, StitchTrailer(stitchCount))) return -1;
  WriteEntryKeys(index, slot, newSlot, fileName, length, name);
  return 0;
}

int DeletePattern(const CString& indexName, const CString& name) {
  const LibraryIndex index = PatternIndex(indexName);
  const int count = index.Count();
  if (count == 1) {
    ShowLibraryMessage(kCannotEmptyLibraryText);
    return -1;
  }
  if (name == kDefaultName) {
    ShowLibraryMessage(kCannotDeleteDefaultText);
    return -1;
  }
  int slot = count;
  while (slot >= 1 && !(index.Int(slot, u"Del") == 0 && index.Name(slot) == name)) --slot;
  if (slot < 1) return -2;
  if (index.CurName() == name) index.SetCurName(kDefaultName);
  const CString dataPath = index.DataPath(index.Text(slot, u"FileName"));
  index.WriteInt(slot, u"Del", 1);
  index.WriteText(slot, u"FileName", u"");
  index.WriteInt(slot, u"Length", 0);
  index.WriteText(slot, u"Name", u"");
  if (!dataPath.IsEmpty()) plat::DeleteFile(dataPath);
  return 0;
}

int ReadPattern(const CString& indexName, const CString& name, BYTE*& buffer, INT& length, double& stitchCount) {
  const LibraryIndex index = PatternIndex(indexName);
  const int slot = FindSlotByName(index, name, SlotOrder::Downward);
  if (slot == 0) return -2;
  BYTE* block = nullptr;
  INT blockLength = 0;
  const int result = ReadSlotData(index, slot, block, blockLength, 4);
  if (result != 0) return result;
  stitchCount = ReadStitchTrailer(index.DataPath(index.Text(slot, u"FileName")), blockLength);
  buffer = block;
  length = blockLength;
  return 0;
}

int SetPatternCurName(const CString& indexName, const CString& name) {
  return SetLibraryCurName(PatternIndex(indexName), name, -2);
}

int GetPatternCurName(CString& name) { return GetLibraryCurName(PatternIndex(u"Standard"), name); }

}  // namespace kuv
