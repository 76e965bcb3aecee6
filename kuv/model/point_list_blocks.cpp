#include "kuv/model/point_list_blocks.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/model/globals.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr int kArchiveBufferBytes = 512;

// Reads the unscrambled block; groups only when asked for.
void ReadBlock(INT length, BYTE* block, DesignPointList& points, GroupIndexList* groups) {
  UnscrambleBuffer(block, length);
  CMemFile file(block, UINT(length));
  CArchive ar(&file, CArchive::load, kArchiveBufferBytes);
  double version = 0;
  ar >> version;
  // The readers replace their list; the block's entries are added behind what the caller holds.
  DesignPointList readPoints;
  SerializeSuDPointList(&readPoints, ar, version);
  GroupIndexList readGroups;
  if (groups) {
    try {
      SerializeGroupIndexList(&readGroups, ar, version);
    } catch (...) {
      ClearGroupIndexList(&readGroups);
      throw;
    }
  }
  ar.Close();
  points.AddTail(&readPoints);
  if (groups) groups->AddTail(&readGroups);  // the attached records move with their entries
}

void WriteBlock(INT& length, BYTE*& block, DesignPointList& points, GroupIndexList* groups) {
  WriteScrambledArchiveBlock(g_dDesignFileVersion, [&](CArchive& ar, double version) {
    SerializeSuDPointList(&points, ar, version);
    if (groups) SerializeGroupIndexList(groups, ar, version);
  }, block, length);
}

}  // namespace

int LoadPointListFromBlock(INT length, BYTE* block, DesignPointList& points) {
  if (length < 0) return 0;
  ReadBlock(length, block, points, nullptr);
  return 1;
}

int LoadPointListsFromBlock(INT length, BYTE* block, DesignPointList& points, GroupIndexList& groups) {
  if (length < 0) return 0;
  ReadBlock(length, block, points, &groups);
  return 1;
}

void SavePointListToBlock(INT& length, BYTE*& block, DesignPointList& points) {
  WriteBlock(length, block, points, nullptr);
}

void SavePointListsToBlock(GroupIndexList& groups, INT& length, BYTE*& block, DesignPointList& points) {
  WriteBlock(length, block, points, &groups);
}

void WriteScrambledArchiveBlock(double version, const std::function<void(CArchive&, double)>& content, BYTE*& block,
                                INT& length) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store, kArchiveBufferBytes);
    ar << version;
    content(ar, version);
    ar.Close();
  }
  const auto bytes = std::size_t(file.GetLength());
  BYTE* out = static_cast<BYTE*>(std::malloc(bytes + 1));
  if (!out) throw std::bad_alloc();
  out[bytes] = 0;
  file.SeekToBegin();
  if (bytes) file.Read(out, UINT(bytes));
  length = INT(bytes);
  ScrambleBuffer(out, length);
  block = out;
}

}  // namespace kuv
