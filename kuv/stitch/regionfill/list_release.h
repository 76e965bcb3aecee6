// Release of the record lists whose records hold cells naming blocks (hole contacts, block links, line records),
// and of whole blocks. The cells go with their lists; the blocks they name stay.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/block_refs.h"

namespace kuv::regionfill {

// Frees every record with its cell list and every node; the header ends empty (the index array is kept).
template <class Record, su_CalcList Record::*Cells>
su_CalcList& ReleaseCellRecords(su_CalcList& records) {
  for (su_CalcNode* node = records.head; node; node = node->next) {
    auto* record = static_cast<Record*>(node->data);
    DeleteBlockCells(record->*Cells);
    delete record;
  }
  CalcListRemoveAll(records);
  return records;
}

// For a list of su_BlockLink.
su_CalcList& ReleaseBlockLinks(su_CalcList& links);
// For a list of su_HoleContact.
su_CalcList& ReleaseHoleContacts(su_CalcList& contacts);

// Deletes everything a block owns: points, rows, outline, spine, neighbour cells and hole contacts.
void DeleteBlockContents(su_FillBlock& block);
// Unlinks the block's node from the block list and frees the block with everything it owns.
void RemoveFillBlock(su_CalcNode* node, su_CalcList& blocks);

}  // namespace kuv::regionfill
