#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/io/archive.h"
#include "platform/io/resources.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui/print_service.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

std::string ReadBytes(const CString& path) {
  std::ifstream in(path.ToUtf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A small document: a text and a number, stored as the archive stores them.
class NoteDoc : public CDocument {
 public:
  CString text;
  INT count = 0;
  int cleared = 0;
  bool failWhileStoring = false;

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << text;
      if (failWhileStoring) throw CArchiveException(CArchiveException::genericException, GetPathName());
      ar << count;
    } else {
      ar >> text >> count;
    }
  }
  void DeleteContents() override {
    ++cleared;
    text.Empty();
    count = 0;
  }
};

class DocumentFileTest : public ::testing::Test {
 protected:
  plat::test::TempFolder m_folder;
  plat::ScriptedMessageBoxes m_boxes;
};

TEST_F(DocumentFileTest, SaveAndOpenRoundTrip) {
  const CString path = m_folder / u"note.dat";
  NoteDoc saved;
  saved.text = u"刺绣 design";
  saved.count = 1234;
  saved.SetModifiedFlag();
  ASSERT_TRUE(saved.OnSaveDocument(path));
  EXPECT_FALSE(saved.IsModified());

  NoteDoc opened;
  ASSERT_TRUE(opened.OnOpenDocument(path));
  EXPECT_EQ(opened.text, u"刺绣 design");
  EXPECT_EQ(opened.count, 1234);
  EXPECT_FALSE(opened.IsModified());
  EXPECT_EQ(opened.cleared, 1);  // emptied once before reading
  EXPECT_TRUE(m_boxes.Shown().empty());
  // Only the file itself is left in the folder.
  EXPECT_EQ(plat::ListFiles(m_folder.Path()).size(), 1u);
}

TEST_F(DocumentFileTest, MissingFileIsReportedAndLeavesTheDocumentAlone) {
  NoteDoc doc;
  doc.text = u"kept";
  const CString path = m_folder / u"missing.dat";
  EXPECT_FALSE(doc.OnOpenDocument(path));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_NE(m_boxes.Shown()[0].text.Find(u"missing.dat"), -1);
  EXPECT_EQ(doc.text, u"kept");
  EXPECT_EQ(doc.cleared, 0);
}

TEST_F(DocumentFileTest, UnreadableFileIsReportedAndEmptiesTheDocument) {
  const CString path = m_folder / u"short.dat";
  std::ofstream(path.ToUtf8(), std::ios::binary) << "\x05";  // a string length with no string behind it
  NoteDoc doc;
  doc.text = u"old";
  EXPECT_FALSE(doc.OnOpenDocument(path));
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(doc.text, u"");
  EXPECT_EQ(doc.cleared, 2);  // before reading and after the failure
}

TEST_F(DocumentFileTest, FailedSaveKeepsTheOldFile) {
  const CString path = m_folder / u"note.dat";
  NoteDoc doc;
  doc.text = u"first version";
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const std::string before = ReadBytes(path);

  doc.text = u"second version, never complete";
  doc.failWhileStoring = true;
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnSaveDocument(path));
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(plat::ListFiles(m_folder.Path()).size(), 1u);  // no half-written file left behind

  // A folder that does not exist cannot be saved into either.
  doc.failWhileStoring = false;
  EXPECT_FALSE(doc.OnSaveDocument(m_folder / u"no/such/folder/note.dat"));
  EXPECT_EQ(m_boxes.Shown().size(), 2u);
}

struct SaveModifiedCase {
  int answer;
  BOOL result;
  bool written;
};

TEST_F(DocumentFileTest, SaveModifiedFollowsTheAnswer) {
  const SaveModifiedCase cases[] = {{IDYES, TRUE, true}, {IDNO, TRUE, false}, {IDCANCEL, FALSE, false}};
  for (const auto& c : cases) {
    const CString path = m_folder / u"answer.dat";
    plat::DeleteFile(path);
    NoteDoc doc;
    doc.SetPathName(path, FALSE);
    doc.text = u"changed";
    doc.SetModifiedFlag();
    m_boxes.Answer(c.answer);
    EXPECT_EQ(doc.SaveModified(), c.result);
    EXPECT_EQ(plat::FileExists(path), c.written);
    EXPECT_EQ(bool(doc.IsModified()), !c.written);
  }
  ASSERT_EQ(m_boxes.Shown().size(), 3u);
  EXPECT_EQ(m_boxes.Shown()[0].text, u"Save changes to answer.dat?");
  EXPECT_EQ(m_boxes.Shown()[0].type & MB_TYPEMASK, UINT(MB_YESNOCANCEL));

  NoteDoc unchanged;  // nothing to lose: no question
  EXPECT_TRUE(unchanged.SaveModified());
  EXPECT_EQ(m_boxes.Shown().size(), 3u);
}

TEST_F(DocumentFileTest, SaveWithoutPathAsksForAName) {
  CWinApp app(u"Kuv");
  plat::ScriptedFileDialogs dialogs;
  const CString chosen = m_folder / u"chosen.dat";
  dialogs.Choose(chosen);
  NoteDoc doc;
  doc.SetTitle(u"Untitled design");
  doc.SetModifiedFlag();
  EXPECT_TRUE(doc.DoFileSave());
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_FALSE(dialogs.Requests()[0].open);
  EXPECT_EQ(dialogs.Requests()[0].fileName, u"Untitled");  // the title cut at its first blank
  EXPECT_TRUE(plat::FileExists(chosen));
  EXPECT_EQ(doc.GetPathName(), chosen);
  EXPECT_EQ(doc.GetTitle(), u"chosen.dat");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(NoteDoc().DoSave(nullptr));  // the dialog is cancelled
}

// A window-less view that records what it is told.
class RecordingView : public CView {
 public:
  RecordingView() { m_bAutoDelete = FALSE; }
  void OnUpdate(CView* sender, LPARAM hint, CObject*) override { updates.emplace_back(sender, hint); }
  std::vector<std::pair<CView*, LPARAM>> updates;
};

TEST(DocumentViewsTest, UpdateAllViewsSkipsTheSender) {
  NoteDoc doc;
  doc.m_bAutoDelete = FALSE;
  RecordingView a, b;
  doc.AddView(&a);
  doc.AddView(&b);
  EXPECT_EQ(a.GetDocument(), &doc);
  doc.UpdateAllViews(&a, 7);
  EXPECT_TRUE(a.updates.empty());
  ASSERT_EQ(b.updates.size(), 1u);
  EXPECT_EQ(b.updates[0], std::make_pair(static_cast<CView*>(&a), LPARAM(7)));
  doc.UpdateAllViews(nullptr);
  EXPECT_EQ(a.updates.size(), 1u);
  EXPECT_EQ(b.updates.size(), 2u);

  doc.RemoveView(&a);
  EXPECT_EQ(a.GetDocument(), nullptr);
  POSITION pos = doc.GetFirstViewPosition();
  EXPECT_EQ(doc.GetNextView(pos), &b);
  EXPECT_EQ(pos, nullptr);
}

TEST(DocumentViewsTest, ADocumentWithoutViewsClosesItselfUnlessItIsNotOneOfThem) {
  static int deleted = 0;
  struct CountedDoc : NoteDoc {
    ~CountedDoc() override { ++deleted; }
  };
  auto* doc = new CountedDoc;
  RecordingView view;
  doc->AddView(&view);
  doc->RemoveView(&view);  // the last view went: the document deletes itself
  EXPECT_EQ(deleted, 1);

  // A view that points at a document without being in its list leaves it alone.
  struct PlainView : RecordingView {
    explicit PlainView(CDocument* doc) { m_pDocument = doc; }
  };
  auto* other = new CountedDoc;
  { PlainView plain(other); }
  EXPECT_EQ(deleted, 1);
  delete other;
}

constexpr UINT kTemplateId = 40101;
constexpr plat::StringEntry kStrings[] = {
    {kTemplateId, u"\nDesign\nDesign\nVelgrin(*.EMF)\n.emf;.vnf\nVelgrin.Design\nVelgrin Design"},
};

class TestDocTemplate : public CMultiDocTemplate {
 public:
  TestDocTemplate() : CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(CDocument), nullptr, nullptr) {}
};

TEST(DocTemplateTest, StringPartsAndExtensionMatching) {
  plat::Resources::Global().Register(plat::ResourceTables{.strings = kStrings});
  TestDocTemplate t;
  t.LoadTemplate();
  CString part;
  EXPECT_FALSE(t.GetDocString(part, CDocTemplate::windowTitle));
  EXPECT_TRUE(t.GetDocString(part, CDocTemplate::docName));
  EXPECT_EQ(part, u"Design");
  EXPECT_TRUE(t.GetDocString(part, CDocTemplate::filterName));
  EXPECT_EQ(part, u"Velgrin(*.EMF)");
  EXPECT_TRUE(t.GetDocString(part, CDocTemplate::regFileTypeName));
  EXPECT_EQ(part, u"Velgrin Design");

  CDocument* match = nullptr;
  EXPECT_EQ(t.MatchDocType(u"/d/A.EMF", match), CDocTemplate::yesAttemptNative);
  EXPECT_EQ(t.MatchDocType(u"/d/old.Vnf", match), CDocTemplate::yesAttemptNative);
  EXPECT_EQ(t.MatchDocType(u"/d/a.dst", match), CDocTemplate::yesAttemptForeign);
  EXPECT_EQ(match, nullptr);

  NoteDoc doc;
  doc.m_bAutoDelete = FALSE;
  t.AddDocument(&doc);
  doc.SetPathName(u"/d/open.emf", FALSE);
  EXPECT_EQ(t.MatchDocType(u"/D/OPEN.EMF", match), CDocTemplate::yesAlreadyOpen);
  EXPECT_EQ(match, &doc);

  // New documents are numbered after the template's document name.
  t.SetDefaultTitle(&doc);
  EXPECT_EQ(doc.GetTitle(), u"Design1");
  t.m_nUntitledCount = 1;
  t.SetDefaultTitle(&doc);
  EXPECT_EQ(doc.GetTitle(), u"Design2");
  t.RemoveDocument(&doc);
  EXPECT_EQ(doc.GetDocTemplate(), nullptr);
}

// ---- scroll view ----

class ScrollProbe : public CScrollView {
 public:
  ScrollProbe() { m_bAutoDelete = FALSE; }
};

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(m_view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 1));
    m_view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
  }
  void VScroll(UINT code, UINT pos = 0) { m_view.SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(code), WORD(pos)), 0); }

  CWnd m_parent;
  ScrollProbe m_view;
};

TEST_F(ScrollViewTest, ScrollCodesMoveWithinTheRange) {
  EXPECT_EQ(m_view.GetTotalSize(), CSize(1000, 800));
  EXPECT_TRUE(m_view.GetStyle() & WS_VSCROLL);
  EXPECT_TRUE(m_view.GetStyle() & WS_HSCROLL);
  // The bars take their room from the window: 183 x 83 pixels are left of 200 x 100.
  CRect client;
  m_view.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 183, 83));
  // Page: a tenth of the total; line: a tenth of the page. The last position shows the area's bottom.
  const struct {
    UINT code;
    UINT pos;
    int expected;
  } steps[] = {
      {SB_LINEDOWN, 0, 8},     {SB_PAGEDOWN, 0, 88},    {SB_LINEUP, 0, 80},     {SB_BOTTOM, 0, 717},
      {SB_LINEDOWN, 0, 717},   {SB_TOP, 0, 0},          {SB_LINEUP, 0, 0},      {SB_THUMBTRACK, 345, 345},
      {SB_THUMBPOSITION, 5000, 717},
  };
  for (const auto& s : steps) {
    VScroll(s.code, s.pos);
    EXPECT_EQ(m_view.GetScrollPosition().y, s.expected) << "code " << s.code;
  }
  EXPECT_EQ(m_view.GetScrollPosition().x, 0);
}

TEST_F(ScrollViewTest, PreparedDcShowsTheScrolledPart) {
  m_view.ScrollToPosition(CPoint(150, 2000));  // kept inside the range
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(150, 717));
  CDC dc;
  m_view.OnPrepareDC(&dc);
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(-150, -717));
  CPoint p(150, 717);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(0, 0));
}

TEST_F(ScrollViewTest, WheelScrollsThreeLinesUnlessCtrlOrShiftIsHeld) {
  auto wheel = [&](int delta, UINT keys) {
    return m_view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(WORD(keys), WORD(SHORT(delta))), 0);
  };
  wheel(-120, 0);
  EXPECT_EQ(m_view.GetScrollPosition().y, 24);
  wheel(120, 0);
  EXPECT_EQ(m_view.GetScrollPosition().y, 0);
  wheel(-120, MK_CONTROL);
  EXPECT_EQ(m_view.GetScrollPosition().y, 0);
}

TEST_F(ScrollViewTest, AreaSmallerThanTheWindowHasNoBars) {
  m_view.ScrollToPosition(CPoint(0, 300));
  m_view.SetScrollSizes(MM_TEXT, CSize(150, 50));
  EXPECT_FALSE(m_view.GetStyle() & (WS_VSCROLL | WS_HSCROLL));
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 0));
  VScroll(SB_LINEDOWN);
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 0));
  // Growing the window over a large area hides the bar it no longer needs, counting the room the other bar takes:
  // 250 pixels of height need a bar at 260 (243 are left above the horizontal bar), none at 280.
  m_view.SetScrollSizes(MM_TEXT, CSize(1000, 250));
  EXPECT_TRUE(m_view.GetStyle() & WS_VSCROLL);
  m_view.MoveWindow(0, 0, 200, 260);
  EXPECT_TRUE(m_view.GetStyle() & WS_VSCROLL);
  m_view.MoveWindow(0, 0, 200, 280);
  EXPECT_FALSE(m_view.GetStyle() & WS_VSCROLL);
  EXPECT_TRUE(m_view.GetStyle() & WS_HSCROLL);
}

TEST_F(ScrollViewTest, MetricSizesBecomeScreenPixels) {
  m_view.SetScrollSizes(MM_LOMETRIC, CSize(2540, 2540));  // ten inches at 96 pixels an inch
  int mode;
  SIZE total, page, line;
  m_view.GetDeviceScrollSizes(mode, total, page, line);
  EXPECT_EQ(mode, MM_LOMETRIC);
  EXPECT_EQ(total.cx, 960);
  EXPECT_EQ(total.cy, 960);
  VScroll(SB_PAGEDOWN);
  EXPECT_EQ(m_view.GetDeviceScrollPosition().y, 96);
  EXPECT_EQ(m_view.GetScrollPosition().y, -254);  // y grows upwards in the metric modes
  EXPECT_THROW(m_view.SetScrollSizes(MM_ANISOTROPIC, CSize(10, 10)), CInvalidArgException);
}

TEST(PrintInfoTest, PagesAndThePrintDialog) {
  CPrintInfo info;
  info.SetMinPage(1);
  info.SetMaxPage(4);
  plat::RecordingPrinter printer;
  plat::ScriptedDialogs user;
  ScrollProbe view;
  // The user prints pages 2 to 3.
  user.On(PRINTDLGORD, [](CDialog& dialog) {
    dialog.CheckRadioButton(rad1, rad3, rad3);
    dialog.SetDlgItemText(edt1, u"2");
    dialog.SetDlgItemText(edt2, u"3");
    plat::PressDialogButton(dialog, IDOK);
  });
  EXPECT_TRUE(view.DoPreparePrinting(&info));
  EXPECT_EQ(printer.dialogsShown, 1);
  EXPECT_EQ(info.GetFromPage(), 2u);
  EXPECT_EQ(info.GetToPage(), 3u);
  // Unanswered, the dialog is cancelled; so it is when the printer says so.
  EXPECT_FALSE(view.DoPreparePrinting(&info));
  printer.SetDialogsCancel(true);
  EXPECT_FALSE(view.DoPreparePrinting(&info));
  // A preview takes the current printer without asking, over every page.
  info.m_bPreview = TRUE;
  EXPECT_TRUE(view.DoPreparePrinting(&info));
  EXPECT_EQ(printer.dialogsShown, 3);
  EXPECT_EQ(info.GetFromPage(), 1u);
  EXPECT_EQ(info.GetToPage(), 4u);
  ASSERT_NE(info.m_pPD->GetPrinterDC(), nullptr);
  EXPECT_EQ(info.m_pPD->GetPrinterDC()->GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);

  // A job of unknown length prints one page unless the view says otherwise.
  CPrintInfo open;
  CDC dc;
  open.m_nCurPage = 2;
  view.OnPrepareDC(&dc, &open);
  EXPECT_FALSE(open.m_bContinuePrinting);
}

}  // namespace
