#include <gtest/gtest.h>

#include "platform/wx/tests/toolkit_up.h"

#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/frame.h>

#include "platform/base/exceptions.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/font_service.h"
#include "platform/ui/drop_files.h"
#include "platform/ui/ui_constants.h"
#include "platform/wx/clipboard_wx.h"
#include "platform/wx/common_dialogs_wx.h"
#include "platform/wx/drop_target_wx.h"
#include "platform/wx/file_dialog_wx.h"
#include "platform/wx/message_box_wx.h"
#include "platform/wx/print_wx.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/shell_wx.h"
#include "platform/wx/wx_app.h"

namespace {

using plat::wx::test::ToolkitUp;

class WxServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ToolkitUp()) GTEST_SKIP() << "no display";
  }
};

// ---- clipboard ----

class WxClipboardTest : public WxServicesTest {
 protected:
  void SetUp() override {
    WxServicesTest::SetUp();
    if (IsSkipped()) return;
    plat::SetClipboardService(&clipboard);
  }
  void TearDown() override { plat::SetClipboardService(nullptr); }

  static void Publish(UINT format, const std::vector<BYTE>& bytes, bool empty = true) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    if (empty) EmptyClipboard();
    SetClipboardData(format, bytes);
    CloseClipboard();
  }
  static std::vector<BYTE> Read(UINT format) {
    std::vector<BYTE> bytes;
    EXPECT_TRUE(OpenClipboard(nullptr));
    const BOOL found = GetClipboardData(format, bytes);
    CloseClipboard();
    return found ? bytes : std::vector<BYTE>{};
  }

  plat::wx::WxClipboard clipboard;
};

TEST_F(WxClipboardTest, PrivateFormatBytesGoToTheDesktopUnderTheirRegisteredName) {
  const UINT format = RegisterClipboardFormat(u"Kuv test stitches");
  const std::vector<BYTE> bytes = {0x00, 0x01, 0xFF, 0x00, 0x7F, 0x80, 0x00, 0x00};
  Publish(format, bytes);

  // A fresh data object of the same name, straight from wx, sees the bytes as they were put.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxCustomDataObject fresh(wxDataFormat("Kuv test stitches"));
  ASSERT_TRUE(wxTheClipboard->IsSupported(fresh.GetFormat()));
  ASSERT_TRUE(wxTheClipboard->GetData(fresh));
  wxTheClipboard->Close();
  ASSERT_EQ(fresh.GetSize(), bytes.size());
  const auto* data = static_cast<const BYTE*>(fresh.GetData());
  EXPECT_EQ(std::vector<BYTE>(data, data + fresh.GetSize()), bytes);

  EXPECT_EQ(Read(format), bytes);
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
}

TEST_F(WxClipboardTest, ChineseTextRoundTripsInBothTextFormats) {
  const CString text(u"绣花图案 rose ✓ 第2版");
  ASSERT_TRUE(plat::SetClipboardText(text));

  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject fresh;
  ASSERT_TRUE(wxTheClipboard->GetData(fresh));
  wxTheClipboard->Close();
  EXPECT_EQ(plat::wx::CoreText(fresh.GetText()), text);

  CString back;
  ASSERT_TRUE(plat::GetClipboardText(back));
  EXPECT_EQ(back, text);
  EXPECT_EQ(Read(CF_UNICODETEXT), plat::UnicodeTextBlock(text.view()));
  EXPECT_EQ(Read(CF_TEXT), plat::AnsiTextBlock(text.view()));
}

TEST_F(WxClipboardTest, PuttingWithoutEmptyingKeepsTheOtherFormats) {
  const UINT format = RegisterClipboardFormat(u"Kuv test drawing");
  const std::vector<BYTE> bytes = {1, 2, 3};
  Publish(format, bytes);
  Publish(CF_UNICODETEXT, plat::UnicodeTextBlock(u"label"), false);

  EXPECT_EQ(Read(format), bytes);
  CString text;
  ASSERT_TRUE(plat::GetClipboardText(text));
  EXPECT_EQ(text, CString(u"label"));

  // Emptying takes everything away.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(WxClipboardTest, DibRoundTripsItsPixelsAndABrokenOneIsRefused) {
  plat::Surface pixels(3, 2);
  pixels.Row(0)[0] = 0xFF0000;
  pixels.Row(0)[2] = 0x00FF00;
  pixels.Row(1)[1] = 0x0000FF;
  pixels.Row(1)[2] = 0x123456;
  Publish(CF_DIB, plat::Dib::FromSurface(pixels, 24).ToPackedDib());

  const std::vector<BYTE> back = Read(CF_DIB);
  ASSERT_FALSE(back.empty());
  const plat::Surface got = plat::Dib::FromPackedDib(back).ToSurface();
  ASSERT_EQ(got.Width(), 3);
  ASSERT_EQ(got.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(got.Row(y)[x] & 0xFFFFFF, pixels.Row(y)[x]) << x << "," << y;

  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_THROW(SetClipboardData(CF_DIB, std::vector<BYTE>{1, 2, 3}), CFileException);
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
}

// ---- message boxes (without showing one) ----

TEST(WxMessageBoxTest, StyleCarriesButtonsIconDefaultAndTopmost) {
  struct Case {
    UINT type;
    long buttons;
    long icon;
    long defaults;
  };
  const Case cases[] = {
      {MB_OK, wxOK, wxICON_NONE, 0},
      {MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, wxOK | wxCANCEL, wxICON_QUESTION, wxCANCEL_DEFAULT},
      {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, wxYES_NO, wxICON_WARNING, wxNO_DEFAULT},
      {MB_YESNOCANCEL | MB_ICONERROR | MB_DEFBUTTON3, wxYES_NO | wxCANCEL, wxICON_ERROR, wxCANCEL_DEFAULT},
      {MB_RETRYCANCEL | MB_ICONINFORMATION, wxOK | wxCANCEL, wxICON_INFORMATION, 0},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, wxYES_NO | wxCANCEL, wxICON_NONE, wxNO_DEFAULT},
      {0xE, wxOK, wxICON_NONE, 0},  // no such kind: a plain OK box
  };
  const long buttonMask = wxOK | wxCANCEL | wxYES_NO;
  const long iconMask = wxICON_NONE | wxICON_ERROR | wxICON_QUESTION | wxICON_WARNING | wxICON_INFORMATION;
  const long defaultMask = wxNO_DEFAULT | wxCANCEL_DEFAULT;
  for (const Case& c : cases) {
    const long style = plat::wx::MessageBoxStyle(c.type);
    EXPECT_EQ(style & buttonMask, c.buttons) << std::hex << c.type;
    EXPECT_EQ(style & iconMask, c.icon) << std::hex << c.type;
    EXPECT_EQ(style & defaultMask, c.defaults) << std::hex << c.type;
    EXPECT_FALSE(style & wxSTAY_ON_TOP);
  }
  EXPECT_TRUE(plat::wx::MessageBoxStyle(MB_OK | MB_TOPMOST) & wxSTAY_ON_TOP);
  EXPECT_TRUE(plat::wx::MessageBoxStyle(MB_OK | MB_SYSTEMMODAL) & wxSTAY_ON_TOP);
}

TEST(WxMessageBoxTest, WxButtonsTranslateBackToTheBoxAnswers) {
  struct Case {
    UINT type;
    int wxId;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, wxID_OK, IDOK},
      {MB_OK, wxID_CANCEL, IDOK},
      {MB_OKCANCEL, wxID_OK, IDOK},
      {MB_OKCANCEL, wxID_CANCEL, IDCANCEL},
      {MB_YESNO, wxID_YES, IDYES},
      {MB_YESNO, wxID_NO, IDNO},
      {MB_YESNO, wxID_CANCEL, IDNO},
      {MB_YESNOCANCEL, wxID_YES, IDYES},
      {MB_YESNOCANCEL, wxID_NO, IDNO},
      {MB_YESNOCANCEL, wxID_CANCEL, IDCANCEL},
      {MB_RETRYCANCEL, wxID_OK, IDRETRY},
      {MB_RETRYCANCEL, wxID_CANCEL, IDCANCEL},
      {MB_ABORTRETRYIGNORE, wxID_YES, IDABORT},
      {MB_ABORTRETRYIGNORE, wxID_NO, IDRETRY},
      {MB_ABORTRETRYIGNORE, wxID_CANCEL, IDIGNORE},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, wxID_YES, IDYES},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::wx::MessageBoxAnswer(c.type, c.wxId), c.answer) << std::hex << c.type << " " << std::dec << c.wxId;
}

// ---- file dialogs ----

TEST(WxFileDialogTest, FiltersBecomeAWildcardWithEveryFileForStarDotStar) {
  const auto filters =
      plat::ParseFileFilter(u"Designs (*.dst;*.emb)|*.dst; *.emb|绣花 (*.kuv)|*.kuv|All files (*.*)|*.*||");
  EXPECT_EQ(plat::wx::FileDialogWildcard(filters),
            wxString::FromUTF8("Designs (*.dst;*.emb)|*.dst;*.emb|绣花 (*.kuv)|*.kuv|All files (*.*)|*"));
  EXPECT_TRUE(plat::wx::FileDialogWildcard({}).empty());
}

TEST(WxFileDialogTest, StyleFollowsOpenOrSaveAndTheFlags) {
  plat::FileDialogRequest open;
  open.flags = OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_OVERWRITEPROMPT;
  EXPECT_EQ(plat::wx::FileDialogStyle(open), wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);

  plat::FileDialogRequest save;
  save.open = false;
  save.flags = OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT | OFN_FORCESHOWHIDDEN;
  EXPECT_EQ(plat::wx::FileDialogStyle(save), wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_SHOW_HIDDEN);
  save.flags = 0;
  EXPECT_EQ(plat::wx::FileDialogStyle(save), long(wxFD_SAVE));
}

// ---- fonts ----

LOGFONTW MakeLogFont(const char16_t* face, LONG height) {
  LOGFONTW lf;
  lf.lfHeight = height;
  const CString name(face);
  std::copy_n(name.GetString(), std::min(name.GetLength(), LF_FACESIZE - 1), lf.lfFaceName);
  return lf;
}

TEST_F(WxServicesTest, LogFontBecomesAWxFontAndComesBack) {
  LOGFONTW lf = MakeLogFont(u"DejaVu Sans", -16);
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  lf.lfUnderline = 1;
  lf.lfStrikeOut = 1;
  lf.lfWidth = 7;
  lf.lfEscapement = 900;
  lf.lfCharSet = GB2312_CHARSET;

  const wxFont font = plat::wx::WxFontFromLogFont(lf);
  ASSERT_TRUE(font.IsOk());
  EXPECT_DOUBLE_EQ(font.GetFractionalPointSize(), 12.0);
  EXPECT_EQ(font.GetNumericWeight(), 700);
  EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_TRUE(font.GetUnderlined());
  EXPECT_TRUE(font.GetStrikethrough());
  EXPECT_EQ(font.GetFaceName(), "DejaVu Sans");

  const LOGFONTW back = plat::wx::LogFontFromWxFont(font, lf);
  EXPECT_EQ(back.lfHeight, -16);
  EXPECT_EQ(back.lfWidth, 0);  // the chosen size has the face's own proportion
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_EQ(back.lfItalic, 1);
  EXPECT_EQ(back.lfUnderline, 1);
  EXPECT_EQ(back.lfStrikeOut, 1);
  EXPECT_EQ(back.lfEscapement, 900);
  EXPECT_EQ(back.lfCharSet, GB2312_CHARSET);
  EXPECT_EQ(CString(back.lfFaceName), CString(u"DejaVu Sans"));
}

TEST_F(WxServicesTest, LogFontHeightsFollowTheCoreRules) {
  // A cell height holds the internal leading: the em is smaller, as the font service measures it.
  const LOGFONTW cell = MakeLogFont(u"DejaVu Sans", 20);
  const plat::TextMetrics metrics = plat::FontService::Instance().GetTextMetrics(cell);
  ASSERT_GT(metrics.tmInternalLeading, 0);
  EXPECT_DOUBLE_EQ(plat::wx::WxFontFromLogFont(cell).GetFractionalPointSize(),
                   (metrics.tmHeight - metrics.tmInternalLeading) * 72.0 / 96.0);
  // 0 is a 12-pixel em.
  EXPECT_DOUBLE_EQ(plat::wx::WxFontFromLogFont(MakeLogFont(u"DejaVu Sans", 0)).GetFractionalPointSize(), 9.0);
  // FW_DONTCARE is a normal weight.
  EXPECT_EQ(plat::wx::WxFontFromLogFont(MakeLogFont(u"DejaVu Sans", -12)).GetNumericWeight(), 400);
}

TEST_F(WxServicesTest, MissingFaceIsKeptByNameAndLongNamesAreCut) {
  const wxFont missing = plat::wx::WxFontFromLogFont(MakeLogFont(u"宋体", -12));
  ASSERT_TRUE(missing.IsOk());
  EXPECT_EQ(CString(plat::wx::LogFontFromWxFont(missing).lfFaceName), CString(u"宋体"));

  const wxFont longName(wxFontInfo(12.0).FaceName(wxString('F', 40)));
  ASSERT_TRUE(longName.IsOk());
  EXPECT_EQ(CString(plat::wx::LogFontFromWxFont(longName).lfFaceName), CString(std::u16string(LF_FACESIZE - 1, u'F')));
}

// ---- printing ----

TEST_F(WxServicesTest, PageSetupSurvivesTheWxPrintData) {
  struct Case {
    int width, height, orientation;
  };
  const Case cases[] = {
      {2100, 2970, DMORIENT_LANDSCAPE},  // A4
      {2159, 2794, DMORIENT_PORTRAIT},   // Letter: tenths that whole millimetres would lose
      {1000, 1500, DMORIENT_PORTRAIT},   // no paper of that size
  };
  for (const Case& c : cases) {
    plat::PageSetup setup;
    setup.paperWidth = c.width;
    setup.paperHeight = c.height;
    setup.orientation = c.orientation;
    setup.copies = 3;
    plat::PageSetup back;
    plat::wx::ReadPrintData(plat::wx::PrintDataFor(setup), back);
    EXPECT_EQ(back.paperWidth, c.width);
    EXPECT_EQ(back.paperHeight, c.height);
    EXPECT_EQ(back.orientation, c.orientation);
    EXPECT_EQ(back.copies, 3);
    EXPECT_EQ(back.dpi, plat::wx::kMaxPrintDpi);
  }
  // A size given the wrong way round is the same paper.
  plat::PageSetup turned;
  turned.paperWidth = 2970;
  turned.paperHeight = 2100;
  plat::PageSetup back;
  plat::wx::ReadPrintData(plat::wx::PrintDataFor(turned), back);
  EXPECT_EQ(back.paperWidth, 2100);
  EXPECT_EQ(back.paperHeight, 2970);
}

TEST_F(WxServicesTest, PrintJobPaintsPagesAtAtMostThePrintResolution) {
  plat::wx::WxPrintService printer;
  plat::PageSetup setup;
  setup.orientation = DMORIENT_LANDSCAPE;
  setup.dpi = 1200;
  auto job = printer.StartJob(u"rose", setup);
  ASSERT_NE(job, nullptr);
  CDC* page = job->StartPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsPrinting());
  EXPECT_EQ(page->GetDeviceCaps(LOGPIXELSX), plat::wx::kMaxPrintDpi);
  EXPECT_EQ(page->GetDeviceCaps(HORZRES), 3508);  // A4 across at 300 dpi
  EXPECT_EQ(page->GetDeviceCaps(VERTRES), 2480);
  EXPECT_TRUE(job->EndPage());
  job->Abort();
  EXPECT_EQ(job->StartPage(), nullptr);

  setup.paperWidth = 0;
  EXPECT_EQ(printer.StartJob(u"nothing", setup), nullptr);
}

// ---- shell ----

TEST(WxShellTest, WebAddressesAreToldFromPaths) {
  for (const char16_t* address : {u"http://example.com/a?b=1", u"https://x.org", u"mailto:ann@example.com",
                                  u"www.example.com", u"WWW.Example.com"})
    EXPECT_TRUE(plat::wx::IsWebAddress(address)) << CString(address).ToUtf8();
  for (const char16_t* path : {u"C:\\Designs\\rose.dst", u"/home/ann/rose.dst", u"rose.dst", u"file:///tmp/a.dst",
                               u"d:rose.dst", u""})
    EXPECT_FALSE(plat::wx::IsWebAddress(path)) << CString(path).ToUtf8();
}

TEST(WxShellTest, MissingFilesAndUnknownVerbsOpenNothing) {
  plat::wx::WxShell shell;
  plat::ShellRequest request;
  request.target = u"/no/such/folder/rose.dst";
  EXPECT_FALSE(shell.Open(request));
  request.target = u"/tmp";
  request.verb = u"print";
  EXPECT_FALSE(shell.Open(request));
  request.target = u"";
  request.verb = u"open";
  EXPECT_FALSE(shell.Open(request));
}

// ---- dropped files ----

class DropProbe : public CWnd {
 public:
  std::vector<CString> files;
  CPoint point;
  void OnDropFiles(HDROP drop) {
    const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      char16_t buffer[MAX_PATH];
      DragQueryFile(drop, i, buffer, MAX_PATH);
      files.emplace_back(buffer);
    }
    DragQueryPoint(drop, &point);
    DragFinish(drop);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropProbe, CWnd)
  ON_WM_DROPFILES()
END_MESSAGE_MAP()

TEST_F(WxServicesTest, DesktopDropReachesAWindowThatAcceptsFiles) {
  DropProbe wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
  auto* frame = new wxFrame(nullptr, wxID_ANY, "drop");

  plat::wx::UpdateFileDropTarget(frame, wnd.m_hWnd);
  EXPECT_EQ(frame->GetDropTarget(), nullptr);

  wnd.DragAcceptFiles(TRUE);
  plat::wx::UpdateFileDropTarget(frame, wnd.m_hWnd);
  auto* target = dynamic_cast<plat::wx::FileDropTarget*>(frame->GetDropTarget());
  ASSERT_NE(target, nullptr);

  wxArrayString files;
  files.Add(wxString::FromUTF8("/home/ann/玫瑰.dst"));
  files.Add("/home/ann/leaf.emb");
  EXPECT_TRUE(target->OnDropFiles(12, 34, files));
  EXPECT_EQ(wnd.files, (std::vector<CString>{u"/home/ann/玫瑰.dst", u"/home/ann/leaf.emb"}));
  EXPECT_EQ(wnd.point, CPoint(12, 34));

  wnd.DragAcceptFiles(FALSE);
  EXPECT_FALSE(target->OnDropFiles(1, 1, files));
  plat::wx::UpdateFileDropTarget(frame, wnd.m_hWnd);
  EXPECT_EQ(frame->GetDropTarget(), nullptr);

  frame->Destroy();
  wnd.DestroyWindow();
}

}  // namespace
