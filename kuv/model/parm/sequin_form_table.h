// The table of sequin forms that sequin schemes refer to, with its settings record.
#pragma once

#include "kuv/model/parm/sequin.h"
#include "platform/base/types.h"

namespace kuv {

// A short 8-bit text of at most 96 characters with its length byte.
struct tagSequinFormEntry {
  static constexpr int kMaxLength = 96;
  BYTE m_byLength = 0;
  BYTE m_Text[kMaxLength] = {};
};

// The table's settings. The inch-based lengths and the other values are carried as they are.
struct tagSequinFormSettings {
  static constexpr int kEntryCount = 3;

  BYTE m_byValue1 = 0;  // with m_bFlag1, the first 16-bit word
  BYTE m_bFlag1 = 0;
  INT m_nValue1 = 1;
  BYTE m_byValue2 = 0;  // with m_bFlag2, the third 16-bit word
  BYTE m_bFlag2 = 0;
  double m_dLength1 = 25.4;
  double m_dLength2 = 6.35;
  BYTE m_byCode = 5;
  BYTE m_byEntryCount = 2;  // entries in use
  tagSequinFormEntry m_Entries[kEntryCount];
  double m_dEntryValues[2] = {};  // of the second and the third entry
  double m_dValue3 = 2.0;
  double m_dValue4 = 1.0;
  BYTE m_bFlag3 = 0;
  double m_dValue5 = 100.0;
  double m_dValue6 = 100.0;
  double m_dValue7 = 3250.0;
  double m_dValue8 = 3250.0;
};

struct tagSequinFormTable {
  static constexpr int kFormCount = 15;
  static constexpr int kMoreFormCount = 8;

  INT m_nFormCount = 3;
  INT m_nFormValue = 0;
  double m_dFormValue = 3.0;
  tagSequinForm m_Forms[kFormCount];
  tagSequinForm m_MoreForms[kMoreFormCount];
  tagSequinFormSettings m_Settings;
};

// The defaults of the settings: first word 1, one entry in use, every entry the one-character text "L" with the
// entry values 76.2.
void InitSequinFormSettings(tagSequinFormSettings& settings);

// The words, lengths and code, the entries in use (each as long as its length byte says) with their values,
// then the remaining values.
void CopySequinFormSettings(tagSequinFormSettings& target, const tagSequinFormSettings& source);

// The table's values, every form (name, size, colours, points, groups) and the settings.
void CopySequinFormTable(tagSequinFormTable& target, const tagSequinFormTable& source);

// Fills a table from the document's form table: values 3, 2 and 3.0, every form copied from the same form of
// the document's table (when the document has one), the settings at their defaults.
void InitSequinFormTableFromDocument(tagSequinFormTable& table, const tagSequinFormTable* documentForms);

}  // namespace kuv
