#include "kuv/model/link_bookkeeping.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

class LinkedObject : public CDrawObject {
 public:
  StitchPointList* GetStitchList() override { return &stitches; }
  StitchPointList stitches;
};

// A chain of five nodes; the objects of nodes 1 and 3 have no stitch data.
struct Chain {
  Chain() {
    for (int i = 0; i < 5; ++i) {
      objects[i].HasStitchData = i != 1 && i != 3;
      nodes[i].pObject = &objects[i];
      objects[i].ChainEntry = &nodes[i];
      if (i > 0) nodes[i].pPrev = &nodes[i - 1];
      if (i < 4) nodes[i].pNext = &nodes[i + 1];
    }
  }
  std::vector<CDrawObjectNew*> Queue(const tagDocEditState& state) const {
    std::vector<CDrawObjectNew*> queue;
    for (INT_PTR i = 0; i < state.m_LinkMarkOrder.GetSize(); ++i) queue.push_back(state.m_LinkMarkOrder[i]);
    return queue;
  }
  LinkedObject objects[5];
  tagLinkNode nodes[5];
};

TEST(CollectLinkNeighbours, QueuesTheStitchedNeighboursOnce) {
  Chain chain;
  tagDocEditState state;
  CollectLinkNeighbours(state, &chain.nodes[2], 0);
  CollectLinkNeighbours(state, &chain.nodes[2], 0);
  EXPECT_EQ(chain.Queue(state), (std::vector<CDrawObjectNew*>{&chain.nodes[0], &chain.nodes[2], &chain.nodes[4]}));
  EXPECT_EQ(state.m_LinkMarkSet.size(), 3u);

  tagDocEditState skipping;
  CollectLinkNeighbours(skipping, &chain.nodes[3], 1);
  CollectLinkNeighbours(skipping, nullptr, 0);
  EXPECT_EQ(chain.Queue(skipping), (std::vector<CDrawObjectNew*>{&chain.nodes[2], &chain.nodes[4]}));
}

TEST(MarkObjectLinkFlags, FlagsByEndAndStitchData) {
  Chain chain;
  tagDocEditState state;
  MarkObjectLinkFlags(state, 1, chain.objects[0]);
  EXPECT_EQ(state.m_nLinkEndFlags, 2);
  MarkObjectLinkFlags(state, 2, chain.objects[1]);
  EXPECT_EQ(state.m_nLinkEndFlags, 2 | 4);
  MarkObjectLinkFlags(state, 3, chain.objects[0]);
  EXPECT_EQ(state.m_nLinkEndFlags, 2 | 4);
  MarkObjectLinkFlags(state, 2, chain.objects[4]);
  MarkObjectLinkFlags(state, 1, chain.objects[3]);
  EXPECT_EQ(state.m_nLinkEndFlags, 1 | 2 | 4 | 8);
}

TEST(RecordLinkEdit, ClearsThePendingFlagsBeforeRecording) {
  Chain chain;
  tagDocEditState state;
  state.m_nLinkMarkFlags = 3;
  RecordLinkEdit(state, chain.objects[0]);
  EXPECT_EQ(state.m_nLinkMarkFlags, 0);
}

}  // namespace
}  // namespace kuv
