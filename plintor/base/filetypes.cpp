#include "plintor/base/filetypes.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "platform/base/fsx.h"
#include "platform/base/string_collections.h"
#include "plintor/base/strings.h"

namespace plintor {

namespace {

struct FileTypeRow {
  FILE_TYPE type;
  const char16_t* ext;
  int nameId;                // string-table part of the name, 0 for none
  const char16_t* nameTail;  // literal part that follows it
  int group;
  bool disk;
  int machine;
};

constexpr FileTypeRow kRows[] = {
    {FT_EDD, u"EDD", 4085, u"", 1, false, MACHINE_NONE},
    {FT_PLB, u"PLB", 4095, u"", 7, false, MACHINE_NONE},
    {FT_MLB, u"MLB", 4096, u"", 8, false, MACHINE_NONE},
    {FT_CLB, u"CLB", 4097, u"", 9, false, MACHINE_NONE},
    {FT_TLB, u"TLB", 4382, u"", 11, false, MACHINE_NONE},
    {FT_DRP, u"DRP", 4086, u" II", 3, false, MACHINE_NONE},
    {FT_DIR, u"DIR", 4086, u"", 2, false, MACHINE_NONE},
    {FT_DXF, u"DXF", 4092, u"", 4, false, MACHINE_NONE},
    {FT_WMF, u"WMF", 4093, u"", 5, false, MACHINE_NONE},
    {FT_EMF, u"EMF", 4094, u"", 5, false, MACHINE_NONE},
    {FT_CND, u"CND", 4090, u" CND", 3, false, MACHINE_NONE},
    {FT_PLT, u"PLT", 4397, u"", 4, false, MACHINE_NONE},
    {FT_BMP, u"BMP", 0, u"Windows Bitmap (BMP)", 6, false, MACHINE_NONE},
    {FT_GIF, u"GIF", 0, u"CompuServe (GIF)", 6, false, MACHINE_NONE},
    {FT_PCX, u"PCX", 0, u"PaintBrush (PCX)", 6, false, MACHINE_NONE},
    {FT_TGA, u"TGA", 0, u"Targa Bitmap (TGA)", 6, false, MACHINE_NONE},
    {FT_TIF, u"TIF", 0, u"TIFF Bitmap (TIF)", 6, false, MACHINE_NONE},
    {FT_JPG, u"JPG", 0, u"JPEG Bitmap (JPG)", 6, false, MACHINE_NONE},
    {FT_NC, u"NC", 4292, u"", 10, false, MACHINE_QUILTING},
    {FT_QUILT_DAT, u"DAT", 4293, u"", 10, false, MACHINE_QUILTING},
    {FT_QUI, u"QUI", 4294, u"", 10, false, MACHINE_QUILTING},
    {FT_QLT, u"QLT", 4364, u"", 10, false, MACHINE_QUILTING},
    {FT_HFD, u"HFD", 4398, u"", 10, false, MACHINE_QUILTING},
    {FT_PAT, u"PAT", 4287, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_SAS, u"SAS", 4287, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_DP, u"DP", 4287, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_F1, u"F1", 4288, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_SCHIFFLI_DAT, u"DAT", 4289, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_MST, u"MST", 4290, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_MST_DAT, u"DAT", 4290, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_CAP, u"CAP", 4290, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_ZSS, u"ZSS", 4291, u"", 0, true, MACHINE_SCHIFFLI},
    {FT_MIC, u"MIC", 4310, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_MIG, u"MIG", 4310, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_WEMS_DAT, u"DAT", 4404, u"", 0, false, MACHINE_SCHIFFLI},
    {FT_DST, u"DST", 4087, u"", 0, false, MACHINE_EMBROIDERY},
    {FT_DSB, u"DSB", 4088, u"", 0, false, MACHINE_EMBROIDERY},
    {FT_DSZ, u"DSZ", 4089, u"", 0, false, MACHINE_EMBROIDERY},
    {FT_FDR, u"FDR", 4088, u"", 0, true, MACHINE_EMBROIDERY},
    {FT_FMC, u"FMC", 4088, u"", 0, true, MACHINE_EMBROIDERY},
    {FT_ZSK, u"ZSK", 4089, u"", 0, true, MACHINE_EMBROIDERY},
    {FT_EXP, u"EXP", 4090, u"", 0, false, MACHINE_EMBROIDERY},
    {FT_REC, u"REC", 4091, u" 106", 0, false, MACHINE_EMBROIDERY},
    {FT_ARC, u"ARC", 4091, u" 105C", 0, false, MACHINE_EMBROIDERY},
    {FT_E80, u"E80", 4356, u" E80", 0, false, MACHINE_EMBROIDERY},
    {FT_E00, u"E00", 4356, u" E00", 0, false, MACHINE_EMBROIDERY},
    {FT_PLS, u"PLS", 4287, u"", 0, false, MACHINE_SCHIFFLI},
};

// Output kinds per machine kind, in the order the output dialogs list them.
constexpr FILE_TYPE kEmbroideryOutputs[] = {FT_DST, FT_DSB, FT_DSZ, FT_FDR, FT_FMC, FT_ZSK,
                                            FT_EXP, FT_REC, FT_ARC, FT_E80, FT_E00};
constexpr FILE_TYPE kSchiffliOutputs[] = {FT_PAT, FT_SAS,     FT_PLS, FT_DP,  FT_F1,  FT_SCHIFFLI_DAT, FT_WEMS_DAT,
                                          FT_MST, FT_MST_DAT, FT_CAP, FT_ZSS, FT_MIC, FT_MIG};
constexpr FILE_TYPE kQuiltingOutputs[] = {FT_NC, FT_QUILT_DAT, FT_QUI, FT_QLT, FT_HFD};
// The kinds before the output kinds in the order a filter entry is matched.
constexpr FILE_TYPE kInputTypes[] = {FT_EDD, FT_PLB, FT_MLB, FT_CLB, FT_TLB, FT_DRP, FT_DIR, FT_DXF, FT_WMF,
                                     FT_EMF, FT_CND, FT_PLT, FT_BMP, FT_GIF, FT_PCX, FT_TGA, FT_TIF, FT_JPG};

const FileTypeRow* FindRow(int type) {
  const auto it =
      std::find_if(std::begin(kRows), std::end(kRows), [type](const FileTypeRow& r) { return r.type == type; });
  return it == std::end(kRows) ? nullptr : &*it;
}

std::span<const FILE_TYPE> OutputTypesOf(int kind) {
  switch (kind) {
    case MACHINE_EMBROIDERY: return kEmbroideryOutputs;
    case MACHINE_SCHIFFLI: return kSchiffliOutputs;
    case MACHINE_QUILTING: return kQuiltingOutputs;
    default: return {};
  }
}

bool IsCodeIn(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

CString GetFileTypeExt(int type) {
  const FileTypeRow* row = FindRow(type);
  return row ? CString(row->ext) : CString();
}

CString GetFileTypeName(int type) {
  const FileTypeRow* row = FindRow(type);
  if (!row) return CString();
  CString name = row->nameId ? LoadResStringPart(row->nameId, 0) : CString();
  name += row->nameTail;
  return name;
}

void EmptyHook(const CString& path, CString* drive, CString* folder, CString* name, CString* extension) {
  const bool hasDrive = path.GetLength() >= 2 && path[1] == u':' &&
                        ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
  const plat::PathParts parts = plat::SplitPath(hasDrive ? path.Mid(2) : path);
  if (drive) *drive = hasDrive ? path.Left(2) : CString();
  if (folder) *folder = parts.folder;
  if (name) *name = parts.title;
  if (extension) *extension = parts.extension.IsEmpty() ? CString() : parts.extension.Mid(1);
}

int GetFileTypeByExt(const CString& path) {
  CString ext;
  EmptyHook(path, nullptr, nullptr, nullptr, &ext);
  if (ext.IsEmpty()) return FT_NONE;
  ext.MakeUpper();
  for (const FileTypeRow& row : kRows) {
    if (ext == row.ext && ext != u"DAT") return row.type;
  }
  return FT_NONE;
}

int IsIconOrDibExt(const CString& ext) {
  CString upper = ext;
  upper.MakeUpper();
  return upper == u"DIB" || upper == u"ICO" || upper == u"CUR" ? 1 : 0;
}

CString GetFileFilterText(int type) {
  const CString ext = GetFileTypeExt(type);
  if (ext.IsEmpty()) return GetFileTypeName(type);
  return u"(*." + ext + u") " + GetFileTypeName(type);
}

CString GetFileFilterEntry(int type, int labelOnly) {
  const CString ext = GetFileTypeExt(type);
  const CString pattern = ext.IsEmpty() ? CString(u"*.*") : u"*." + ext;
  CString entry = u"(" + pattern + u") " + GetFileTypeName(type);
  if (!labelOnly) entry += u"|" + pattern;
  return entry;
}

CString GetFilterEntryText(const CString& filter, int index) {
  if (index < 0) return CString();
  const int length = filter.GetLength();
  int entryStart = 0;
  int from = 0;
  for (int entry = 0;; ++entry) {
    // The '|' after the label; a '|' right after it ends the list.
    const int labelEnd = filter.Find(u'|', from);
    if (labelEnd < 0 || labelEnd == length - 1 || filter[labelEnd + 1] == u'|') return CString();
    const int patternEnd = filter.Find(u'|', labelEnd + 1);
    if (patternEnd < 0) return CString();
    if (entry == index) return filter.Mid(entryStart, patternEnd - entryStart);
    entryStart = patternEnd + 1;
    from = entryStart;
  }
}

CString GetFilterEntryExt(const CString& filter, int index) {
  const CString entry = GetFilterEntryText(filter, index);
  if (entry.IsEmpty()) return CString();
  const CString pattern = entry.Mid(entry.Find(u'|') + 1);
  const int dot = pattern.ReverseFind(u'.');
  return dot < 0 ? pattern : pattern.Mid(dot + 1);
}

int GetFileTypeByFilterEntry(const CString& entry) {
  if (entry.IsEmpty()) return FT_NONE;
  for (auto types : {std::span<const FILE_TYPE>(kInputTypes), OutputTypesOf(MACHINE_EMBROIDERY),
                     OutputTypesOf(MACHINE_SCHIFFLI), OutputTypesOf(MACHINE_QUILTING)}) {
    for (FILE_TYPE type : types) {
      if (GetFileFilterEntry(type, 0) == entry) return type;
    }
  }
  return FT_NONE;
}

CString GetMachineKindName(int kind) {
  switch (kind) {
    case MACHINE_EMBROIDERY: return LoadResStringPart(4284, 0);
    case MACHINE_SCHIFFLI: return LoadResStringPart(4285, 0);
    case MACHINE_QUILTING: return LoadResStringPart(4286, 0);
    default: return LoadResStringPart(4283, 0);
  }
}

void AddOutputFilterTexts(int kind, CStringArray& texts) {
  for (FILE_TYPE type : OutputTypesOf(kind)) texts.Add(GetFileFilterText(type));
}

int GetOutputTypeByFilterText(const CString& label) {
  for (int kind : {MACHINE_EMBROIDERY, MACHINE_SCHIFFLI, MACHINE_QUILTING}) {
    for (FILE_TYPE type : OutputTypesOf(kind)) {
      if (GetFileFilterText(type) == label) return type;
    }
  }
  return FT_NONE;
}

int GetFileTypeGroup(int type, int* disk, int* machineKind, int plainNc) {
  if (disk) *disk = 0;
  if (machineKind) *machineKind = MACHINE_NONE;
  const FileTypeRow* row = FindRow(type);
  if (!row) return -1;
  if (disk) *disk = row->disk ? 1 : 0;
  if (machineKind) *machineKind = row->machine;
  if (type == FT_NC && plainNc) return 0;
  return row->group;
}

int IsFormatSpecialCode(int type, int code, int flag) {
  const int c = code & 0xFF;
  switch (type) {
    case FT_PAT: return IsCodeIn(c, {15, 51, 255}) ? 1 : 0;
    case FT_F1:
    case FT_MIC:
    case FT_MIG:
    case FT_WEMS_DAT: return IsCodeIn(c, {15, 255}) ? 1 : 0;
    case FT_DST: return flag == 0 && IsCodeIn(c, {15, 51, 54, 55, 56, 57, 255}) ? 1 : 0;
    default: return 0;
  }
}

int IsJumpRunFormat(int type) { return IsCodeIn(type, {FT_MST, FT_MST_DAT, FT_CAP, FT_DSZ, FT_ZSK, FT_EXP}) ? 1 : 0; }

}  // namespace plintor
