#include "plintor/app/document/view_state.h"

#include <algorithm>
#include <iterator>

#include "platform/io/archive.h"
#include "platform/io/archive_counts.h"
#include "plintor/base/record_version.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

constexpr int kFlagTableSize = 200;
constexpr int kDrawParaVersion = 2;
constexpr int kDisplayOptionsVersion = 2;

// The drawing parameters' int fields in the order the block stores them: the first eight, then (after one field
// the block leaves out) six more.
int32_t* DrawParaField(tagDRAW_PARA& para, int index) {
  int32_t* first[8] = {&para.m_nDrawFlags[0], &para.m_nDrawFlags[1], &para.m_nDrawFlags[2], &para.m_nDrawFlags[3],
                       &para.m_nDrawFlags[4], &para.m_nDrawStates[0], &para.m_nDrawStates[1], &para.m_nDrawStates[2]};
  int32_t* second[6] = {&para.m_bSuppressDraw, &para.m_nDrawState11, &para.m_bCopyStyle,
                        &para.m_nDrawState13,  &para.m_bShowFlags[0], &para.m_bShowFlags[1]};
  return index < 8 ? first[index] : second[index - 8];
}

void Ints(CArchive& ar, int32_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (ar.IsStoring())
      ar << INT(values[i]);
    else
      ar >> values[i];
  }
}

void Int(CArchive& ar, int32_t& value) { Ints(ar, &value, 1); }

}  // namespace

void SerializeViewDrawPara(CArchive& ar, tagVIEW_STATE& state) {
  tagDRAW_PARA& para = state.m_drawPara;
  const auto fields = [&](int from, int count) {
    for (int i = from; i < from + count; ++i) Int(ar, *DrawParaField(para, i));
  };
  if (ar.IsStoring()) {
    ar << INT(kDrawParaVersion);
    fields(0, 14);
    ar << INT(state.m_nDisplayValue) << INT(kFlagTableSize);
    ar.Write(para.m_byColorFlags, kFlagTableSize);
    return;
  }
  const int version = ReadRecordVersion(ar, u"View drawing parameters", kDrawParaVersion);
  fields(0, 8);
  fields(8, version == 2 ? 6 : 5);
  Int(ar, state.m_nDisplayValue);
  if (version == 0) return;
  INT count = 0;
  ar >> count;
  plat::CheckStoredCount(ar, count, 1);
  const int kept = std::min<int>(count, kFlagTableSize);
  ar.EnsureRead(para.m_byColorFlags, static_cast<UINT>(kept));
  // Entries beyond the table are passed over.
  for (int i = kept; i < count; ++i) {
    BYTE skipped = 0;
    ar >> skipped;
  }
}

void SerializeViewDisplayOptions(CArchive& ar, tagVIEW_STATE& state) {
  int32_t* show = state.m_displayOptions.m_bShow;
  if (ar.IsStoring()) {
    ar << INT(kDisplayOptionsVersion);
    Ints(ar, show, 17);
    Ints(ar, show + 18, 22);
    Ints(ar, show + 41, 3);
    return;
  }
  // Versions 0 and 1 lack fields 7 and (version 0) 37.
  const int version = ReadRecordVersion(ar, u"View display options", kDisplayOptionsVersion);
  Ints(ar, show, 7);
  if (version == 2) Int(ar, show[7]);
  Ints(ar, show + 8, 9);
  Ints(ar, show + 18, 18);
  Int(ar, show[36]);
  if (version >= 1) Int(ar, show[37]);
  Ints(ar, show + 38, 2);
  Ints(ar, show + 41, 3);
}

void SerializeViewState(CArchive& ar, tagVIEW_STATE& state, CPrintDraw& print) {
  if (ar.IsStoring()) {
    ar << INT(0);
    Ints(ar, state.m_nViewValues, 3);
    ar << INT(state.m_nCurStitch) << BYTE(state.m_cDisplayMode) << INT(state.m_nViewValue5);
  } else {
    ReadRecordVersion(ar, u"View state");
    Ints(ar, state.m_nViewValues, 3);
    state.m_bLoaded = 1;
    BYTE mode = 0;
    ar >> state.m_nCurStitch >> mode;
    state.m_cDisplayMode = static_cast<char>(mode);
    ValidateDisplayMode(state.m_cDisplayMode);
    ar >> state.m_nViewValue5;
  }
  print.SerializePrintPara(ar);
  SerializeViewDrawPara(ar, state);
  if (ar.IsLoading()) {
    state.m_drawPara.m_nDrawStates[2] = 0;
    state.m_drawPara.m_nDrawState11 = 0;
  }
  SerializeViewDisplayOptions(ar, state);
}

CViewStateRecord::CViewStateRecord(COLORREF* colorTable, CPen** penTable) {
  InitDrawPara(m_state.m_drawPara, colorTable, penTable);
  m_state.m_drawPara.m_nDrawStates[0] = 1;
  m_state.m_nDisplayValue = 1;
  InitKindFilter(m_state.m_displayOptions, DRAW_ALL, nullptr, -1, -1);
  m_state.m_displayOptions.m_bShow[KF_DISPLAY] = m_state.m_nDisplayValue;
}

}  // namespace plintor
