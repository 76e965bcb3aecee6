#include "kuv/model/lineobjdata.h"

#include <memory>

#include "kuv/model/drawobject.h"
#include "kuv/model/lines/line_request_blocks.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "platform/base/exceptions.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

using archive_io::BytesLeft;
using archive_io::Io;

// Design-file versions from which the record holds the parameter set, the rail data and the satin byte.
constexpr double kParmSetVersion = 1.95;
constexpr double kRailVersion = 2.4;
constexpr double kSatinColumnVersion = 2.41;

[[noreturn]] void Malformed(CArchive& ar) {
  const CFile* file = ar.GetFile();
  throw CArchiveException(CArchiveException::genericException, file ? file->GetFilePath() : CString(),
                          CString(u"line object rail indices"));
}

// A stored list holds at most kMaxRailIndexCount indices: a longer one is refused before the record is written,
// so that no file is written that could not be read back.
void CheckRailListsWritable(CArchive& ar, const tagRailDivide& rails) {
  if (rails.m_FirstRailIndices.GetSize() > kMaxRailIndexCount ||
      rails.m_SecondRailIndices.GetSize() > kMaxRailIndexCount) {
    Malformed(ar);
  }
}

// Read indices are appended to the list.
void SerializeRailIndices(CArchive& ar, CArray<WORD, WORD>& indices) {
  if (ar.IsStoring()) {
    ar << INT(indices.GetSize());
    for (WORD index : indices) ar << index;
    return;
  }
  INT count = 0;
  ar >> count;
  if (count < 0 || count > kMaxRailIndexCount || ULONGLONG(count) * sizeof(WORD) > BytesLeft(ar)) Malformed(ar);
  for (INT i = 0; i < count; ++i) {
    WORD index = 0;
    ar >> index;
    indices.Add(index);
  }
}

// Files below 1.95 hold the three request records of the former layout instead of a parameter set.
void ReadLegacyParameters(CArchive& ar, tagLineObjData& data, double version) {
  auto group = std::make_unique<tagGroupParamBlock>();
  auto stitch = std::make_unique<tagStitchParamBlock>();
  auto effects = std::make_unique<tagEffectParamBlock>();
  BYTE status = 0;
  SerializeGroupParamBlock(ar, group.get(), version, status);
  status = 0;
  SerializeStitchParamBlock(ar, stitch.get(), version, status);
  status = 0;
  SerializeEffectParamBlock(effects.get(), status, ar, version);
  // The scheme entries just read belong to the conversion; those it does not take over go with the records.
  struct FreeLeftoverSchemes {
    tagEffectParamBlock& block;
    ~FreeLeftoverSchemes() {
      block.m_SequinSchemes.m_Schemes.DeleteAll();
      block.m_RhinestoneSchemes.m_Entries.DeleteAll();
    }
  } leftovers{*effects};
  ConvertOldKindParams(*group, data);
  ConvertOldStitchParams(*stitch, data);
  ConvertOldEffectParams(*effects, data);
}

}  // namespace

void tagLineObjData::Serialize(CArchive& ar, double version) {
  if (ar.IsStoring()) CheckRailListsWritable(ar, m_RailDivide);
  if (ar.IsLoading() && version < kParmSetVersion) {
    ReadLegacyParameters(ar, *this, version);
  } else {
    BYTE status = 0;
    SerializeStitchParmSet(ar, &m_Parm, version, status, 0, 0);
  }

  SerializeFlag(&m_bHasStoredStitches, ar);
  if (m_bHasStoredStitches) {
    SerializeStitchPtList(&m_StitchList, ar, version);
    if (ar.IsLoading()) {
      RefreshLineStitchDisplay(*this);
      if (m_pOwner != nullptr) m_pOwner->SetStitchesOutdated(0);
    }
  } else if (ar.IsLoading() && m_pOwner != nullptr) {
    m_pOwner->SetStitchesOutdated(1);
  }
  SerializeFlag(&m_bRefreshPredecessor, ar);

  if (version < kRailVersion) return;
  Io(ar, m_nRailSplit, m_RailDivide.m_nSplitOverride);
  if (version >= kSatinColumnVersion) Io(ar, m_RailDivide.m_bSatinColumn);
  SerializeRailIndices(ar, m_RailDivide.m_FirstRailIndices);
  SerializeRailIndices(ar, m_RailDivide.m_SecondRailIndices);
}

}  // namespace kuv
