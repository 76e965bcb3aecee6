#include "kuv/resources/motif_group_extraction.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "platform/base/exceptions.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

// Owns the attached records of a group list read from a block.
struct OwnedGroups {
  GroupIndexList list;
  ~OwnedGroups() { ClearGroupIndexList(&list); }
};

// Keeps the points first..last of the list (none when either lies outside it or first > last).
void KeepPointRange(DesignPointList& points, INT first, INT last) {
  if (last < 0 || last >= INT(points.GetCount())) {
    points.RemoveAll();
    return;
  }
  while (INT(points.GetCount()) > last + 1) points.RemoveTail();
  if (first < 0 || first >= INT(points.GetCount())) {
    points.RemoveAll();
    return;
  }
  for (INT i = 0; i < first; ++i) points.RemoveHead();
}

}  // namespace

void ExtractVectorMotifGroup(BYTE*& block, INT& length, INT group) {
  CMemFile scratch(4096);
  ExtractVectorMotifGroup(block, length, group, scratch);
}

void ExtractVectorMotifGroup(BYTE*& block, INT& length, INT group, CFile& scratch) {
  // Unscrambled in a copy: the caller's block stays as it is until the new one exists.
  std::vector<BYTE> plain(block, block + (block && length > 0 ? length : 0));
  UnscrambleBuffer(plain.data(), INT(plain.size()));
  CMemFile source(plain.data(), UINT(plain.size()));
  CArchive in(&source, CArchive::load, INT(plain.size()));
  double version = 0.0;
  in >> version;
  DesignPointList points;
  OwnedGroups groups;
  SerializeSuDPointList(&points, in, version);
  SerializeGroupIndexList(&groups.list, in, version);
  in.Close();
  if (groups.list.IsEmpty()) throw CInvalidArgException();

  POSITION chosenAt = group >= 0 && group < INT(groups.list.GetCount()) ? groups.list.FindIndex(group)
                                                                         : groups.list.GetHeadPosition();
  tagGROUP_INDEX& chosen = groups.list.GetAt(chosenAt);
  KeepPointRange(points, SlotToOrdinal(chosen.first), SlotToOrdinal(chosen.last));
  OwnedGroups kept;
  tagGROUP_INDEX only;
  only.first = OrdinalToSlot(0);
  only.last = OrdinalToSlot(INT(points.GetCount()) - 1);
  only.flags = chosen.flags;
  only.value = chosen.value;
  only.attached = chosen.attached;  // handed over with the group
  chosen.attached = nullptr;
  kept.list.AddTail(only);

  CArchive out(&scratch, CArchive::store, 512);
  out << version;
  SerializeSuDPointList(&points, out, version);
  SerializeGroupIndexList(&kept.list, out, version);
  out.Close();

  const ULONGLONG written = scratch.GetLength();
  if (written > ULONGLONG(INT_MAX)) throw CMemoryException();
  auto* result = static_cast<BYTE*>(std::malloc(written > 0 ? std::size_t(written) : 1));
  if (!result) throw CMemoryException();
  try {
    scratch.SeekToBegin();
    if (scratch.Read(result, UINT(written)) != UINT(written)) throw CFileException(CFileException::endOfFile);
  } catch (...) {
    std::free(result);
    throw;
  }
  ScrambleBuffer(result, INT(written));
  std::free(block);
  block = result;
  length = INT(written);
}

}  // namespace kuv
