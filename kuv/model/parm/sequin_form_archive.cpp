// Archive forms of sequin forms, the form table's settings and the whole table, with the forms that streams
// older than 3.3 take from the built-in list and the sequin form library.
#include <cstdlib>
#include <memory>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/points/group_index_kinds.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/model/point_list_blocks.h"
#include "kuv/resources/sequin_form_library.h"

namespace kuv {

using namespace archive_io;

namespace {

struct OldFormDefault {
  const char16_t* name;
  INT color;
};

// Forms 4 to 14 of a table read from a stream older than 3.3.
constexpr OldFormDefault kOldFormDefaults[] = {
    {u"Sequare", 0x64C8C8},       {u"Ellipse", 0x64C800},       {u"polygon", 0x6400C8},
    {u"diamond", 0x64C800},       {u"Loose beads", 0x0000FF},   {u"Loose beads 2", 0x00FF00},
    {u"Loose beads 3", 0xFFFF00}, {u"Sequin 9", 0x0000FF},      {u"Sequin 10", 0x0000FF},
    {u"Sequin 11", 0x0000FF},     {u"Sequin 12", 0x0000FF},
};

void Malformed() { throw CArchiveException(CArchiveException::genericException); }

int FirstGroupFormsInStream(double v) {
  if (v >= 7.7 && v <= 30.0) return 15;
  if (v >= 3.7) return 11;
  if (v >= 3.6) return 9;
  if (v >= 3.3) return 8;
  return 4;
}

// Takes the outline of the library form of the same name, when the library has one with data.
void LoadFormFromLibrary(tagSequinForm& form, const CStringList& libraryNames) {
  bool listed = false;
  for (const CString& name : libraryNames)
    if (name == form.m_strName) listed = true;
  if (!listed) return;
  BYTE* raw = nullptr;
  INT length = 0;
  const int found = LockedReadSequinForm(u"SequinForm", form.m_strName, raw, length);
  // The library hands out blocks of the C allocator.
  const std::unique_ptr<BYTE, decltype(&std::free)> block(raw, &std::free);
  if (found != 0 || !block || length <= 0) return;
  form.m_Points.RemoveAll();
  ClearGroupIndexList(&form.m_Groups);
  LoadPointListsFromBlock(length, block.get(), form.m_Points, form.m_Groups);
  tagsu_dBOX box;
  GetPathBoundingBox(box, form.m_Points, form.m_Groups);
  form.m_dSize = (box.max.x - box.min.x) / 10;
  if (!form.m_Groups.IsEmpty()) {
    tagGROUP_INDEX& head = form.m_Groups.GetHead();
    DeleteGroupPayload(GroupKindOf(head), head.attached);
    head.attached = nullptr;
    head.flags = WORD(GroupLowByte(head) | (WORD(kGroupFromShaping) << 8));
  }
}

void CompleteOldFirstGroup(tagSequinFormTable& table) {
  for (int i = 4; i < tagSequinFormTable::kFormCount; ++i) {
    tagSequinForm& form = table.m_Forms[i];
    form.m_strName = kOldFormDefaults[i - 4].name;
    form.m_dSize = 3.0;
    form.m_nColor = kOldFormDefaults[i - 4].color;
  }
  CStringList names;
  LockedListSequinForms(u"SequinForm", names);
  if (names.IsEmpty()) return;
  for (int slot = 4; slot < 4 + 15; ++slot) {
    tagSequinForm& form = slot < tagSequinFormTable::kFormCount ? table.m_Forms[slot]
                                                                 : table.m_MoreForms[slot - tagSequinFormTable::kFormCount];
    LoadFormFromLibrary(form, names);
  }
}

void IoEntry(CArchive& ar, tagSequinFormEntry& entry) {
  BYTE length = entry.m_byLength;
  if (length > tagSequinFormEntry::kMaxLength) Malformed();
  Io(ar, length);
  if (length > tagSequinFormEntry::kMaxLength) Malformed();
  entry.m_byLength = length;
  if (ar.IsStoring())
    ar.Write(entry.m_Text, entry.m_byLength);
  else
    ar.EnsureRead(entry.m_Text, entry.m_byLength);
}

}  // namespace

void SerializeSequinForm(tagSequinForm* form, CArchive& ar, double& version) {
  if (!form) return;
  Io(ar, form->m_strName, form->m_dSize, form->m_nColor);
  if (From(version, 2.48)) Io(ar, form->m_nColor2);
  SerializeSuDPointList(&form->m_Points, ar, version);
  SerializeGroupIndexList(&form->m_Groups, ar, version);
  if (ar.IsLoading() && version < 1.55) ResetGroupIndexKinds(&form->m_Groups);
}

void SerializeSequinFormB(tagSequinForm* form, CArchive& ar, double& version) {
  if (version <= 1.45) return;
  SerializeSequinForm(form, ar, version);
}

void SerializeSequinFormSettings(tagSequinFormSettings* s, CArchive& ar, double& version) {
  if (!s) return;
  if (version <= 1.85) {
    if (ar.IsLoading()) InitSequinFormSettings(*s);
    return;
  }
  Io(ar, s->m_byValue1, s->m_byValue2);
  if (From(version, 2.7)) IoFlag(ar, s->m_bFlag1);
  if (From(version, 2.78)) Io(ar, s->m_nValue1);
  if (version > 2.05)
    IoFlag(ar, s->m_bFlag2);
  else if (ar.IsLoading())
    s->m_bFlag2 = 0;
  Io(ar, s->m_dLength1, s->m_dLength2);
  if (version > 2.15)
    Io(ar, s->m_byCode);
  else if (ar.IsLoading())
    s->m_byCode = 5;
  // The record has three entry slots: a larger count is a damaged stream (or record) and is refused.
  BYTE count = s->m_byEntryCount;
  if (count > tagSequinFormSettings::kEntryCount) Malformed();
  Io(ar, count);
  if (count > tagSequinFormSettings::kEntryCount) Malformed();
  s->m_byEntryCount = count;
  for (int i = 0; i < s->m_byEntryCount; ++i) {
    IoEntry(ar, s->m_Entries[i]);
    if (i > 0) Io(ar, s->m_dEntryValues[i - 1]);
  }
  if (version > 1.95) {
    Io(ar, s->m_dValue3, s->m_dValue4, s->m_bFlag3);
    Io(ar, s->m_dValue5, s->m_dValue6, s->m_dValue7, s->m_dValue8);
    return;
  }
  // Streams from above 1.85 up to 1.95 are only read: their tail is consumed, then the defaults apply.
  if (ar.IsLoading()) {
    double d = 0;
    BYTE b = 0;
    ar >> d >> d >> d >> b >> b >> b >> b;
    InitSequinFormSettings(*s);
  }
}

void SerializeSequinFormTable(tagSequinFormTable* table, CArchive& ar, double& version) {
  if (!table) return;
  Io(ar, table->m_nFormCount);
  if (ar.IsLoading() && version < 1.65)
    table->m_nFormValue = 2;
  else
    Io(ar, table->m_nFormValue);
  Io(ar, table->m_dFormValue);
  const int inStream = FirstGroupFormsInStream(version);
  for (int i = 0; i < inStream; ++i) SerializeSequinForm(&table->m_Forms[i], ar, version);
  if (ar.IsLoading() && version < 3.3) CompleteOldFirstGroup(*table);
  const int moreInStream = version < 1.75 ? 2 : tagSequinFormTable::kMoreFormCount;
  for (int i = 0; i < moreInStream; ++i) SerializeSequinFormB(&table->m_MoreForms[i], ar, version);
  SerializeSequinFormSettings(&table->m_Settings, ar, version);
}

}  // namespace kuv
