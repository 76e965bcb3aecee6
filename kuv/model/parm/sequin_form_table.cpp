#include "kuv/model/parm/sequin_form_table.h"

#include <algorithm>
#include <iterator>

namespace kuv {
namespace {

// A record read from a stream may say more than the record holds; only what fits is taken.
int EntriesInUse(const tagSequinFormSettings& settings) {
  return std::min<int>(settings.m_byEntryCount, tagSequinFormSettings::kEntryCount);
}

void CopyForms(tagSequinFormTable& target, const tagSequinFormTable& source) {
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) target.m_Forms[i].CopyFrom(source.m_Forms[i]);
  for (int i = 0; i < tagSequinFormTable::kMoreFormCount; ++i) {
    target.m_MoreForms[i].CopyFrom(source.m_MoreForms[i]);
  }
}

}  // namespace

void InitSequinFormSettings(tagSequinFormSettings& settings) {
  settings.m_byValue1 = 1;
  settings.m_bFlag1 = 0;
  settings.m_nValue1 = 1;
  settings.m_byValue2 = 0;
  settings.m_bFlag2 = 0;
  settings.m_dLength1 = 25.4;
  settings.m_dLength2 = 6.35;
  settings.m_byCode = 5;
  settings.m_byEntryCount = 1;
  for (tagSequinFormEntry& entry : settings.m_Entries) {
    entry.m_byLength = 1;
    std::fill(std::begin(entry.m_Text), std::end(entry.m_Text), BYTE('L'));
  }
  settings.m_dEntryValues[0] = 76.2;
  settings.m_dEntryValues[1] = 76.2;
  settings.m_dValue3 = 2.0;
  settings.m_dValue4 = 1.0;
  settings.m_bFlag3 = 0;
  settings.m_dValue5 = 100.0;
  settings.m_dValue6 = 100.0;
  settings.m_dValue7 = 3250.0;
  settings.m_dValue8 = 3250.0;
}

void CopySequinFormSettings(tagSequinFormSettings& target, const tagSequinFormSettings& source) {
  if (&target == &source) return;
  target.m_byValue1 = source.m_byValue1;
  target.m_bFlag1 = source.m_bFlag1;
  target.m_nValue1 = source.m_nValue1;
  target.m_byValue2 = source.m_byValue2;
  target.m_bFlag2 = source.m_bFlag2;
  target.m_dLength1 = source.m_dLength1;
  target.m_dLength2 = source.m_dLength2;
  target.m_byCode = source.m_byCode;
  target.m_byEntryCount = source.m_byEntryCount;
  for (int i = 0; i < EntriesInUse(source); ++i) {
    const tagSequinFormEntry& from = source.m_Entries[i];
    tagSequinFormEntry& to = target.m_Entries[i];
    to.m_byLength = from.m_byLength;
    const int length = std::min<int>(from.m_byLength, tagSequinFormEntry::kMaxLength);
    std::copy_n(from.m_Text, length, to.m_Text);
    if (i > 0) target.m_dEntryValues[i - 1] = source.m_dEntryValues[i - 1];
  }
  target.m_dValue3 = source.m_dValue3;
  target.m_dValue4 = source.m_dValue4;
  target.m_bFlag3 = source.m_bFlag3;
  target.m_dValue5 = source.m_dValue5;
  target.m_dValue6 = source.m_dValue6;
  target.m_dValue7 = source.m_dValue7;
  target.m_dValue8 = source.m_dValue8;
}

void CopySequinFormTable(tagSequinFormTable& target, const tagSequinFormTable& source) {
  if (&target == &source) return;
  target.m_nFormCount = source.m_nFormCount;
  target.m_nFormValue = source.m_nFormValue;
  target.m_dFormValue = source.m_dFormValue;
  CopyForms(target, source);
  CopySequinFormSettings(target.m_Settings, source.m_Settings);
}

void InitSequinFormTableFromDocument(tagSequinFormTable& table, const tagSequinFormTable* documentForms) {
  table.m_nFormCount = 3;
  table.m_nFormValue = 2;
  table.m_dFormValue = 3.0;
  if (documentForms && documentForms != &table) CopyForms(table, *documentForms);
  InitSequinFormSettings(table.m_Settings);
}

}  // namespace kuv
