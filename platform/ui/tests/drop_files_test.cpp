#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/drop_files.h"
#include "platform/ui/ui_constants.h"

namespace {

// Reads every drop the way a window's handler does; `extra` runs on the live drop before it is finished.
class DropWnd : public CWnd {
 public:
  std::vector<CString> files;
  CPoint point;
  BOOL inClient = FALSE;
  int drops = 0;
  bool finish = true;
  HDROP lastDrop = nullptr;
  std::function<void(HDROP)> extra;

  void OnDropFiles(HDROP drop) {
    ++drops;
    lastDrop = drop;
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      const UINT length = DragQueryFile(drop, i, nullptr, 0);
      std::vector<char16_t> buffer(length + 1, u'?');
      EXPECT_EQ(DragQueryFile(drop, i, buffer.data(), length + 1), length);
      files.emplace_back(buffer.data());
    }
    inClient = DragQueryPoint(drop, &point);
    if (extra) extra(drop);
    if (finish) DragFinish(drop);
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropWnd, CWnd)
  ON_WM_DROPFILES()
END_MESSAGE_MAP()

class DropFilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (child.m_hWnd) child.DestroyWindow();
    if (top.m_hWnd) top.DestroyWindow();
  }
  DropWnd top;
  DropWnd child;
};

TEST_F(DropFilesTest, AcceptingWindowReadsEveryFileAndThePoint) {
  ASSERT_TRUE(top.CreateEx(WS_EX_ACCEPTFILES, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
  const std::vector<CString> dropped = {u"/home/ann/rose.dst", u"/home/ann/玫瑰 图案.emb"};

  ASSERT_TRUE(plat::DropFiles(top.m_hWnd, dropped, CPoint(40, 25)));
  EXPECT_EQ(top.drops, 1);
  EXPECT_EQ(top.files, dropped);
  EXPECT_EQ(top.point, CPoint(40, 25));
  EXPECT_TRUE(top.inClient);
}

TEST_F(DropFilesTest, DropOnChildGoesToNearestAcceptingAncestorInItsCoordinates) {
  ASSERT_TRUE(top.CreateEx(WS_EX_ACCEPTFILES, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
  ASSERT_TRUE(child.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(50, 60, 150, 160), &top, 7));

  ASSERT_TRUE(plat::DropFiles(child.m_hWnd, {u"/tmp/a.dst"}, CPoint(5, 6)));
  EXPECT_EQ(child.drops, 0);
  ASSERT_EQ(top.drops, 1);
  CPoint expected(5, 6);
  child.ClientToScreen(&expected);
  top.ScreenToClient(&expected);
  EXPECT_EQ(top.point, expected);
  EXPECT_NE(expected, CPoint(5, 6));
}

TEST_F(DropFilesTest, NothingIsSentWhenNoWindowAcceptsOrNoFiles) {
  ASSERT_TRUE(top.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
  EXPECT_FALSE(plat::DropFiles(top.m_hWnd, {u"/tmp/a.dst"}, CPoint(1, 1)));
  top.ModifyStyleEx(0, WS_EX_ACCEPTFILES);
  EXPECT_FALSE(plat::DropFiles(top.m_hWnd, {}, CPoint(1, 1)));
  EXPECT_FALSE(plat::DropFiles(nullptr, {u"/tmp/a.dst"}, CPoint(1, 1)));
  EXPECT_EQ(top.drops, 0);
}

TEST_F(DropFilesTest, ShortBuffersTruncateAndBadIndexesGiveNothing) {
  ASSERT_TRUE(top.CreateEx(WS_EX_ACCEPTFILES, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
  UINT copied = 99, outOfRange = 99, noRoom = 99;
  char16_t buffer[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
  top.extra = [&](HDROP drop) {
    copied = DragQueryFile(drop, 0, buffer, 5);
    outOfRange = DragQueryFile(drop, 1, buffer, 5);
    noRoom = DragQueryFile(drop, 0, buffer, 0);
  };
  ASSERT_TRUE(plat::DropFiles(top.m_hWnd, {u"/tmp/design.dst"}, CPoint(1, 1)));
  EXPECT_EQ(copied, 4u);
  EXPECT_EQ(CString(buffer), CString(u"/tmp"));
  EXPECT_EQ(buffer[5], u'x');
  EXPECT_EQ(outOfRange, 0u);
  EXPECT_EQ(noRoom, 0u);
}

TEST_F(DropFilesTest, DropIsGoneAfterItsMessageWhetherFinishedOrNot) {
  top.finish = false;
  ASSERT_TRUE(top.CreateEx(WS_EX_ACCEPTFILES, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
  ASSERT_TRUE(plat::DropFiles(top.m_hWnd, {u"/tmp/design.dst"}, CPoint(1, 1)));
  ASSERT_NE(top.lastDrop, nullptr);

  EXPECT_EQ(DragQueryFile(top.lastDrop, 0xFFFFFFFF, nullptr, 0), 0u);
  POINT p{7, 7};
  EXPECT_FALSE(DragQueryPoint(top.lastDrop, &p));
  EXPECT_EQ(p.x, 7);
  // Finishing a dead or null handle does nothing.
  DragFinish(top.lastDrop);
  DragFinish(nullptr);
  EXPECT_EQ(DragQueryFile(nullptr, 0, nullptr, 0), 0u);
}

}  // namespace
