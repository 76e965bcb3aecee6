#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/codepage.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/metafile_dc.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_service.h"
#include "platform/ui/shell.h"

namespace {

using plat::FileFilter;

// ---- file dialogs ----

TEST(FileFilterTest, ParsesDescriptionPatternPairs) {
  struct Case {
    const char16_t* filter;
    std::vector<FileFilter> expected;
  };
  const Case cases[] = {
      {u"BMP (*.BMP)|*.BMP||", {{u"BMP (*.BMP)", {u"*.BMP"}}}},
      {u"Excel(*.xlsx)|*.xlsx|Excel(*.xls)|*.xls||", {{u"Excel(*.xlsx)", {u"*.xlsx"}}, {u"Excel(*.xls)", {u"*.xls"}}}},
      {u"图像|*.jpg; *.png ;*.bmp|All|*.*", {{u"图像", {u"*.jpg", u"*.png", u"*.bmp"}}, {u"All", {u"*.*"}}}},
      {u"Designs|*.dst||ignored|*.x||", {{u"Designs", {u"*.dst"}}}},
      {u"No patterns|", {}},
      {u"Empty|;;|Dst|*.dst||", {{u"Dst", {u"*.dst"}}}},
      {u"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ParseFileFilter(c.filter), c.expected) << CString(c.filter);
}

TEST(FileDialogTest, RequestCarriesTheCallersSettingsAndTheChoiceComesBack) {
  plat::ScriptedFileDialogs dialogs;
  dialogs.Choose(u"/designs/rose", 2);
  CFileDialog dlg(FALSE, u"BMP", nullptr, OFN_NOREADONLYRETURN | OFN_OVERWRITEPROMPT,
                  u"BMP (*.BMP)|*.BMP|PNG (*.PNG)|*.png||");
  dlg.m_ofn.lpstrTitle = u"Save picture";
  dlg.m_ofn.lpstrInitialDir = u"/designs";
  ASSERT_EQ(dlg.DoModal(), IDOK);

  ASSERT_EQ(dialogs.Requests().size(), 1u);
  const plat::FileDialogRequest& request = dialogs.Requests().front();
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.title, u"Save picture");
  EXPECT_EQ(request.initialFolder, u"/designs");
  EXPECT_EQ(request.defaultExtension, u"BMP");
  EXPECT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);

  // A name chosen without an extension gets the default one.
  EXPECT_EQ(dlg.GetPathName(), u"/designs/rose.BMP");
  EXPECT_EQ(dlg.GetFileName(), u"rose.BMP");
  EXPECT_EQ(dlg.GetFileExt(), u"BMP");
  EXPECT_EQ(dlg.GetFileTitle(), u"rose");
  EXPECT_EQ(dlg.GetFolderPath(), u"/designs");
  EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
  EXPECT_EQ(CString(dlg.m_ofn.lpstrFile), u"/designs/rose.BMP");
  EXPECT_EQ(dlg.m_ofn.nFileOffset, 9);
}

TEST(FileDialogTest, CancelAndTheHeadlessDefaultChooseNothing) {
  {
    plat::ScriptedFileDialogs dialogs;
    dialogs.Cancel();
    CFileDialog dlg(TRUE, nullptr, u"old.dst");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.Requests().front().fileName, u"old.dst");
    EXPECT_EQ(dlg.GetPathName(), u"old.dst");  // unchanged
  }
  CFileDialog headless(TRUE);
  EXPECT_EQ(headless.DoModal(), IDCANCEL);
}

TEST(FileDialogTest, MultipleSelectionWalksEveryPath) {
  plat::ScriptedFileDialogs dialogs;
  dialogs.ChooseMany({u"/in/a.dst", u"/in/b.dst", u"/in/c.dst"});
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT, u"Designs|*.dst||");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  std::vector<CString> paths;
  for (POSITION pos = dlg.GetStartPosition(); pos;) paths.push_back(dlg.GetNextPathName(pos));
  EXPECT_EQ(paths, (std::vector<CString>{u"/in/a.dst", u"/in/b.dst", u"/in/c.dst"}));
  // The record holds the folder, then each name.
  EXPECT_EQ(CString(dlg.m_ofn.lpstrFile), u"/in");
  EXPECT_EQ(CString(dlg.m_ofn.lpstrFile + dlg.m_ofn.nFileOffset), u"a.dst");
}

// ---- common dialogs ----

TEST(CommonDialogTest, ColourFontAndFolderAnswersComeBack) {
  plat::ScriptedCommonDialogs dialogs;
  dialogs.AnswerColor(RGB(10, 20, 30));
  dialogs.AnswerColor(std::nullopt);
  CColorDialog colour(RGB(255, 0, 0), CC_FULLOPEN);
  ASSERT_EQ(colour.DoModal(), IDOK);
  EXPECT_EQ(colour.GetColor(), RGB(10, 20, 30));
  EXPECT_EQ(dialogs.colorRequests.front().initial, RGB(255, 0, 0));
  EXPECT_TRUE(dialogs.colorRequests.front().flags & CC_FULLOPEN);
  CColorDialog cancelled(RGB(1, 2, 3));
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetColor(), RGB(1, 2, 3));

  plat::FontDialogResult font;
  std::u16string face = u"SimSun";
  std::copy(face.begin(), face.end(), font.font.lfFaceName);
  font.font.lfHeight = -16;
  font.font.lfWeight = FW_BOLD;
  font.color = RGB(0, 0, 255);
  dialogs.AnswerFont(font);
  CFontDialog fontDialog;
  ASSERT_EQ(fontDialog.DoModal(), IDOK);
  LOGFONTW chosen;
  fontDialog.GetCurrentFont(&chosen);
  EXPECT_EQ(chosen.lfHeight, -16);
  EXPECT_EQ(fontDialog.GetFaceName(), u"SimSun");
  EXPECT_EQ(fontDialog.GetSize(), 120);  // 16 pixels at 96 dpi are 12 points
  EXPECT_TRUE(fontDialog.IsBold());
  EXPECT_EQ(fontDialog.GetColor(), RGB(0, 0, 255));

  dialogs.AnswerFolder(CString(u"/home/user/designs"));
  CString folder = u"unchanged";
  EXPECT_TRUE(plat::ChooseFolder(nullptr, u"Pick", u"/home", folder));
  EXPECT_EQ(folder, u"/home/user/designs");
  EXPECT_FALSE(plat::ChooseFolder(nullptr, u"Pick", u"/home", folder));
  EXPECT_EQ(folder, u"/home/user/designs");
}

// ---- clipboard ----

TEST(ClipboardTest, RegisteredFormatsAreStableByName) {
  const UINT soft = RegisterClipboardFormat(u"CF_Ulk_SOFT");
  EXPECT_GE(soft, kFirstRegisteredClipboardFormat);
  EXPECT_EQ(RegisterClipboardFormat(u"CF_Ulk_SOFT"), soft);
  EXPECT_EQ(RegisterClipboardFormat(u"cf_ulk_soft"), soft);  // names compare without case
  const UINT drawing = RegisterClipboardFormat(u"CF_EDD_DRAWING");
  EXPECT_NE(drawing, soft);
  EXPECT_EQ(RegisterClipboardFormat(u""), 0u);
  char16_t name[32];
  EXPECT_EQ(GetClipboardFormatName(soft, name, 32), 11);
  EXPECT_EQ(CString(name), u"CF_Ulk_SOFT");
  EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, 32), 0);
}

TEST(ClipboardTest, PrivateBlocksRoundTripAndOtherFormatsStay) {
  plat::ScopedClipboard clipboard;
  const UINT format = RegisterClipboardFormat(u"CF_EDD_DRAWING");
  const std::vector<BYTE> block = {1, 2, 3, 0, 250};

  EXPECT_FALSE(SetClipboardData(format, block));  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(SetClipboardData(CF_DIB, std::vector<BYTE>{9, 9}));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());

  // Copy without emptying first: the picture stays.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(SetClipboardData(format, block));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_EQ(CountClipboardFormats(), 2);

  std::vector<BYTE> read;
  EXPECT_FALSE(GetClipboardData(format, read));  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(GetClipboardData(format, read));
  EXPECT_EQ(read, block);
  EXPECT_FALSE(GetClipboardData(RegisterClipboardFormat(u"CF_Ulk_SOFT"), read));
  CloseClipboard();
}

TEST(ClipboardTest, OneWindowHoldsItOpenAtATime) {
  plat::ScopedClipboard clipboard;
  auto* a = reinterpret_cast<HWND>(std::uintptr_t(0x10));
  auto* b = reinterpret_cast<HWND>(std::uintptr_t(0x20));
  ASSERT_TRUE(OpenClipboard(a));
  EXPECT_TRUE(OpenClipboard(a));
  EXPECT_FALSE(OpenClipboard(b));
  EXPECT_EQ(GetOpenClipboardWindow(), a);
  CloseClipboard();
  EXPECT_TRUE(OpenClipboard(b));
  CloseClipboard();
}

TEST(ClipboardTest, TextGoesAsUnicodeAndAnsiChineseIncluded) {
  plat::ScopedClipboard clipboard;
  ASSERT_EQ(plat::GetAnsiCodePage(), 936);
  ASSERT_TRUE(plat::SetClipboardText(u"绣花 A"));
  ASSERT_TRUE(OpenClipboard(nullptr));
  std::vector<BYTE> ansi, unicode;
  ASSERT_TRUE(GetClipboardData(CF_TEXT, ansi));
  ASSERT_TRUE(GetClipboardData(CF_UNICODETEXT, unicode));
  CloseClipboard();
  EXPECT_EQ(ansi, (std::vector<BYTE>{0xD0, 0xE5, 0xBB, 0xA8, ' ', 'A', 0}));
  ASSERT_EQ(unicode.size(), 10u);  // four units and the terminator
  char16_t units[5];
  std::memcpy(units, unicode.data(), sizeof(units));
  EXPECT_EQ(std::u16string(units, 4), u"绣花 A");
  EXPECT_EQ(units[4], u'\0');

  // Only the Unicode block put there: the ANSI one is made from it, and the other way round.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, plat::UnicodeTextBlock(u"针迹"));
  ASSERT_TRUE(GetClipboardData(CF_TEXT, ansi));
  EXPECT_EQ(plat::TextFromAnsiBlock(ansi), u"针迹");
  EmptyClipboard();
  SetClipboardData(CF_TEXT, plat::AnsiTextBlock(u"图案"));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  ASSERT_TRUE(GetClipboardData(CF_UNICODETEXT, unicode));
  EXPECT_EQ(plat::TextFromUnicodeBlock(unicode), u"图案");
  CloseClipboard();
  CString text;
  ASSERT_TRUE(plat::GetClipboardText(text));
  EXPECT_EQ(text, u"图案");
}

TEST(ClipboardTest, EnhancedMetafilesGoAsTheirBytes) {
  plat::ScopedClipboard clipboard;
  CMetaFileDC recorder;
  const RECT frame{0, 0, 2540, 2540};
  recorder.CreateEnhanced(nullptr, nullptr, &frame, nullptr);
  recorder.Rectangle(10, 10, 50, 40);
  HENHMETAFILE drawing = recorder.CloseEnhanced();
  ASSERT_NE(drawing, nullptr);
  const UINT size = GetEnhMetaFileBits(drawing, 0, nullptr);

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_TRUE(SetClipboardData(CF_ENHMETAFILE, drawing));  // the clipboard takes the handle over
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));

  ASSERT_TRUE(OpenClipboard(nullptr));
  HENHMETAFILE pasted = GetClipboardEnhMetaFile();
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(GetEnhMetaFileBits(pasted, 0, nullptr), size);
  ENHMETAHEADER header{};
  GetEnhMetaFileHeader(pasted, sizeof header, &header);
  EXPECT_EQ(header.rclFrame.right, 2540);
  CloseClipboard();
}

// ---- printing and shell ----

TEST(PrintServiceTest, PagesArePaintedIntoSurfacesAtThePageResolution) {
  plat::RecordingPrinter printer;
  plat::PageSetup setup;
  ASSERT_TRUE(plat::GetPrintService().DefaultPrinter(setup));
  setup.dpi = 50;
  setup.orientation = DMORIENT_LANDSCAPE;
  EXPECT_EQ(setup.PagePixels(), CSize(585, 413));  // A4 turned, 297 x 210 mm at 50 dpi

  auto job = plat::GetPrintService().StartJob(u"rose.dst", setup);
  ASSERT_NE(job, nullptr);
  for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 0, 255)}) {
    CDC* dc = job->StartPage();
    ASSERT_NE(dc, nullptr);
    EXPECT_TRUE(dc->IsPrinting());
    dc->FillSolidRect(10, 10, 20, 20, colour);
    ASSERT_TRUE(job->EndPage());
  }
  ASSERT_TRUE(job->EndJob());
  ASSERT_EQ(printer.Pages().size(), 2u);
  EXPECT_EQ(printer.Pages()[0].Width(), 585);
  EXPECT_EQ(plat::PixelToColor(printer.Pages()[0].Row(15)[15]), RGB(255, 0, 0));
  EXPECT_EQ(plat::PixelToColor(printer.Pages()[1].Row(15)[15]), RGB(0, 0, 255));
  EXPECT_EQ(plat::PixelToColor(printer.Pages()[1].Row(100)[100]), RGB(255, 255, 255));
  EXPECT_EQ(printer.jobsStarted, std::vector<CString>{u"rose.dst"});
  EXPECT_EQ(printer.jobsPrinted, 1);

  // An aborted job leaves the last printed pages; a cancelled dialog prints nothing.
  job = plat::GetPrintService().StartJob(u"draft", setup);
  job->StartPage();
  job.reset();
  EXPECT_EQ(printer.jobsAborted, 1);
  EXPECT_EQ(printer.Pages().size(), 2u);
  plat::PrintChoice choice;
  printer.SetDialogsCancel(true);
  EXPECT_FALSE(plat::GetPrintService().ChoosePrinter(nullptr, choice));
}

TEST(ShellTest, OpenRequestsAndBeepsGoToTheService) {
  plat::ScopedShell shell;
  EXPECT_GT(ShellExecute(nullptr, u"open", u"Ulk(chs).pdf", nullptr, u"/opt/kuv/Language/", SW_SHOWMAXIMIZED), 32);
  EXPECT_EQ(ShellExecute(nullptr, u"open", u"", nullptr, nullptr, SW_SHOW), 2);
  EXPECT_TRUE(plat::ShellOpen(u"https://example.com/"));
  ASSERT_EQ(shell.opened.size(), 2u);
  EXPECT_EQ(shell.opened[0].target, u"Ulk(chs).pdf");
  EXPECT_EQ(shell.opened[0].folder, u"/opt/kuv/Language/");
  EXPECT_EQ(shell.opened[0].show, SW_SHOWMAXIMIZED);
  EXPECT_EQ(shell.opened[1].verb, u"open");

  shell.openResult = false;
  EXPECT_LE(ShellExecute(nullptr, nullptr, u"/no/program/for.this", nullptr, nullptr, SW_SHOW), 32);
  MessageBeep(MB_ICONINFORMATION);
  EXPECT_EQ(shell.beeps, std::vector<UINT>{0x40});
}

// ---- pointer placement ----

// Records what the pointer backend is asked to do.
class PointerBackend : public plat::CursorBackend {
 public:
  void Show(HCURSOR) override {}
  void WaitChanged(bool) override {}
  void MovePointer(POINT p) override { moves.push_back(p); }
  void ConfinementChanged(const RECT* r) override { confinements.push_back(r ? CRect(*r) : CRect()); }
  std::vector<CPoint> moves;
  std::vector<CRect> confinements;
};

TEST(PointerTest, PositionStaysOnTheScreenAndInsideTheConfinement) {
  PointerBackend backend;
  plat::CursorService::SetBackend(&backend);
  CPoint at;
  ASSERT_TRUE(SetCursorPos(300, 200));
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(at, CPoint(300, 200));
  SetCursorPos(-20, 5000);  // the fixed screen is 1920 x 1080
  GetCursorPos(&at);
  EXPECT_EQ(at, CPoint(0, 1079));

  // Confining brings the pointer inside; the right and bottom edges are outside.
  const CRect view(100, 100, 400, 300);
  ASSERT_TRUE(ClipCursor(&view));
  GetCursorPos(&at);
  EXPECT_EQ(at, CPoint(100, 299));
  SetCursorPos(1000, 150);
  GetCursorPos(&at);
  EXPECT_EQ(at, CPoint(399, 150));
  CRect clip;
  GetClipCursor(&clip);
  EXPECT_EQ(clip, view);

  // A rectangle partly off the screen keeps its part on it; null frees the pointer.
  const CRect wide(1800, -50, 2500, 40);
  ClipCursor(&wide);
  GetClipCursor(&clip);
  EXPECT_EQ(clip, CRect(1800, 0, 1920, 40));
  ClipCursor(nullptr);
  GetClipCursor(&clip);
  EXPECT_EQ(clip, CRect(0, 0, 1920, 1080));
  SetCursorPos(1000, 700);
  GetCursorPos(&at);
  EXPECT_EQ(at, CPoint(1000, 700));
  plat::CursorService::SetBackend(nullptr);

  ASSERT_FALSE(backend.moves.empty());
  EXPECT_EQ(backend.moves.back(), CPoint(1000, 700));
  ASSERT_EQ(backend.confinements.size(), 3u);
  EXPECT_EQ(backend.confinements[0], view);
  EXPECT_TRUE(backend.confinements[2].IsRectNull());
}

}  // namespace
