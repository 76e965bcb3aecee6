// A document with its drawing view, optionally in a window whose client area is 200 x 100 pixels, as in the
// interactive program.
#pragma once

#include <gtest/gtest.h>

#include "plintor/app/document/document.h"
#include "plintor/app/view/drawing_view.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"

namespace plintor {

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : m_view(nullptr, &m_doc) {
    m_doc.m_bAutoDelete = FALSE;
    m_view.m_bAutoDelete = FALSE;
    ResetSystemParameters(0);
  }
  ~ViewTest() override { g_bLibraryBuild = m_savedLibraryBuild; }

  // The interactive build: a view window whose scroll position counts.
  void OpenWindow() {
    g_bLibraryBuild = 0;
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(m_view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 1));
    CPoint page;
    m_doc.GetPageExtent(page, false);
    m_view.SetScrollSizes(MM_TEXT, CSize(page.x, page.y));
    // The page is larger than the view, so both scroll bars show: widen the window by them so that the client
    // area stays 200 x 100.
    CRect client;
    m_view.GetClientRect(&client);
    m_view.MoveWindow(0, 0, 400 - client.Width(), 200 - client.Height());
  }

  BYTE m_savedLibraryBuild = g_bLibraryBuild;
  CDrawingDoc m_doc;
  CWnd m_parent;
  CDrawingView m_view;
};

}  // namespace plintor
