#include "kuv/model/parm/style_lists.h"

#include "kuv/model/parm/archive_io.h"

namespace kuv {
namespace {

using archive_io::CheckStoredCount;
using archive_io::Io;

// The used flag joined the entries with this version.
constexpr double kUsedFlagVersion = 8.0;
// The least stored size of an entry: a sequin setting's code and empty name, an option's id and value.
constexpr ULONGLONG kLeastSequinSettingBytes = 5;
constexpr ULONGLONG kLeastStyleOptionBytes = 12;

template <class List, class Entry>
void SerializeList(List& list, CArchive& ar, ULONGLONG leastBytes, Entry&& entry) {
  if (ar.IsStoring()) {
    ar << INT(list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) entry(list.GetNext(pos));
    return;
  }
  list.RemoveAll();
  INT count = 0;
  ar >> count;
  CheckStoredCount(ar, count, leastBytes);
  for (INT i = 0; i < count; ++i) {
    typename List::value_type item;
    entry(item);
    list.AddTail(item);
  }
}

}  // namespace

void SerializeSequinSettingList(SequinSettingList* list, const double* version, CArchive& ar) {
  if (list == nullptr) return;
  const bool withUsed = *version >= kUsedFlagVersion;
  SerializeList(*list, ar, kLeastSequinSettingBytes, [&](tagSequinSetting& setting) {
    Io(ar, setting.nCode);
    if (ar.IsStoring())
      ar << setting.strThreadName;
    else
      ar >> setting.strThreadName;
    if (withUsed) Io(ar, setting.bUsed);
  });
}

void SerializeStyleOptionList(StyleOptionList* list, CArchive& ar) {
  if (list == nullptr) return;
  SerializeList(*list, ar, kLeastStyleOptionBytes,
                [&](tagStyleOption& option) { Io(ar, option.nId, option.dValue); });
}

}  // namespace kuv
