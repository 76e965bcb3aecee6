#include "kuv/resources/sequin_thread_library.h"

#include <algorithm>

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"
#include "platform/ui/message_box.h"

namespace kuv {
namespace {

LibraryIndex ThreadIndex(const CString& indexName) { return LibraryIndex(u"SQThread", indexName); }

CString AngleKey(int n) {
  CString key;
  key.Format(u"ANG%d", n);
  return key;
}

}  // namespace

int CreateSequinThreadIndex(const CString& indexName) { return CreateLibraryIndex(ThreadIndex(indexName), -2); }

int ListSequinThreads(const CString& indexName, CStringList& names) {
  const LibraryIndex index = ThreadIndex(indexName);
  return ListLibraryEntries(index, names) < 0 ? -1 : index.Count();
}

int AddSequinThread(const CString& indexName, const tagSequinThread& thread) {
  if (!IsStorableName(thread.strName)) return -1;
  const LibraryIndex index = ThreadIndex(indexName);
  int slot = ChooseSlotForAdd(index, thread.strName, true, MB_OKCANCEL, true);
  if (slot < 0) return -1;
  if (slot == 0) {
    slot = std::max(index.Count(), 0) + 1;
    index.SetCount(slot);
  }
  index.WriteText(slot, u"Name", thread.strName);
  index.WriteInt(slot, u"TYPE", thread.iValue & 0xFF);
  index.WriteInt(slot, u"Count", int(thread.lstValues.GetCount()));
  int n = 0;
  for (double angle : thread.lstValues) index.WriteDouble(slot, AngleKey(n++), angle);
  index.WriteInt(slot, u"Del", 0);
  return 0;
}

int DeleteSequinThread(const CString& indexName, const CString& name) {
  return DeleteCompacting(ThreadIndex(indexName), name, nullptr, false);
}

int LoadLibraryIndexFile(const CString& indexName, tagSequinThread& thread) {
  const LibraryIndex index = ThreadIndex(indexName);
  const int count = index.Count();
  int slot = 0;
  if (thread.strName.IsEmpty()) {
    for (int s = 1; s <= count && slot == 0; ++s)
      if (index.Int(s, u"Del") == 0) slot = s;
    if (slot != 0) thread.strName = index.Name(slot);
  } else {
    slot = FindSlotByName(index, thread.strName, SlotOrder::Downward);
  }
  if (slot == 0) return -1;
  thread.iId = slot - 1;
  thread.iValue = index.Int(slot, u"TYPE");
  thread.lstValues.RemoveAll();
  // A damaged count cannot ask for more angles than the slot has keys.
  const int angles = std::min(index.Int(slot, u"Count"), index.KeyCount(slot));
  for (int n = 0; n < angles; ++n) thread.lstValues.AddTail(index.Double(slot, AngleKey(n)));
  return 0;
}

}  // namespace kuv
