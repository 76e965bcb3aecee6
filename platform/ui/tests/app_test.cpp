#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/exceptions.h"
#include "platform/io/profile.h"
#include "platform/io/registry.h"
#include "platform/testkit/temp_folder.h"
#include "platform/io/resources.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/win_app.h"

namespace {

struct CommandLineCase {
  std::vector<CString> args;
  int shellCommand;
  const char16_t* fileName;
  const char16_t* printerName;
  bool embedded;
  bool splash;
};

TEST(CommandLineTest, ParsesTheShellCommandAndFileName) {
  const CommandLineCase cases[] = {
      {{}, CCommandLineInfo::FileNew, u"", u"", false, true},
      {{u"a.emf"}, CCommandLineInfo::FileOpen, u"a.emf", u"", false, true},
      {{u"/home/u/my design.emf"}, CCommandLineInfo::FileOpen, u"/home/u/my design.emf", u"", false, true},
      {{u"/p", u"a.emf"}, CCommandLineInfo::FilePrint, u"a.emf", u"", false, true},
      {{u"-pt", u"a.emf", u"Office printer", u"drv", u"port"}, CCommandLineInfo::FilePrintTo, u"a.emf",
       u"Office printer", false, true},
      {{u"/dde"}, CCommandLineInfo::FileDDE, u"", u"", false, true},
      {{u"/Embedding"}, CCommandLineInfo::FileNew, u"", u"", true, false},
      {{u"/AUTOMATION", u"b.emf"}, CCommandLineInfo::FileOpen, u"b.emf", u"", false, false},
      // The printing switch is case-sensitive: "/P" is an unknown switch.
      {{u"/P", u"a.emf"}, CCommandLineInfo::FileOpen, u"a.emf", u"", false, true},
  };
  for (const auto& c : cases) {
    CWinApp app(u"Kuv");
    app.SetCommandLine(c.args);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    SCOPED_TRACE(app.m_lpCmdLine.ToUtf8());
    EXPECT_EQ(info.m_nShellCommand, c.shellCommand);
    EXPECT_EQ(info.m_strFileName, c.fileName);
    EXPECT_EQ(info.m_strPrinterName, c.printerName);
    EXPECT_EQ(bool(info.m_bRunEmbedded), c.embedded);
    EXPECT_EQ(bool(info.m_bShowSplash), c.splash);
  }
}

TEST(CommandLineTest, SplitKeepsQuotedBlanksAndDoubledQuotes) {
  const auto args = CWinApp::SplitCommandLine(u"  one \"two three\"  \"say \"\"hi\"\"\" \"\"");
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[0], u"one");
  EXPECT_EQ(args[1], u"two three");
  EXPECT_EQ(args[2], u"say \"hi\"");
  EXPECT_EQ(args[3], u"");
}

TEST(AppTest, GlobalAccessorsFollowTheApplicationObject) {
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    CWinApp app(u"Kuv");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, u"main", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);
    app.m_pMainWnd = nullptr;
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

// Settings in an INI file (as the library build keeps them) and below a registry key (as the program does).
class AppProfileTest : public ::testing::TestWithParam<bool> {
 protected:
  void Configure(CWinApp& app) {
    if (GetParam()) {
      app.SetProfileStore(&m_store);
      app.SetRegistryKey(u"Morvalends");
    } else {
      app.m_pszProfileName = m_folder / u"Drawing.ini";
    }
  }
  plat::test::TempFolder m_folder;
  plat::RegistryStore m_store{m_folder / u"registry"};
};

TEST_P(AppProfileTest, ValuesSurviveANewApplicationObject) {
  const BYTE bytes[] = {0x00, 0x7F, 0xFF, 0x10};
  {
    CWinApp app(u"Kuv");
    Configure(app);
    EXPECT_TRUE(app.WriteProfileInt(u"Main", u"SoftType", -7));
    EXPECT_TRUE(app.WriteProfileString(u"Main", u"Name", u"花样设计"));
    EXPECT_TRUE(app.WriteProfileBinary(u"Main", u"Blob", bytes, sizeof bytes));
  }
  CWinApp app(u"Kuv");
  Configure(app);
  EXPECT_EQ(int(app.GetProfileInt(u"Main", u"SoftType", 0)), -7);
  EXPECT_EQ(app.GetProfileInt(u"Main", u"Missing", 42), 42u);
  EXPECT_EQ(app.GetProfileString(u"Main", u"Name"), u"花样设计");
  EXPECT_EQ(app.GetProfileString(u"Main", u"Missing", u"dflt"), u"dflt");
  std::vector<BYTE> data;
  ASSERT_TRUE(app.GetProfileBinary(u"Main", u"Blob", data));
  EXPECT_EQ(data, std::vector<BYTE>(std::begin(bytes), std::end(bytes)));
  EXPECT_EQ(app.Profile().UsesRegistry(), GetParam());
}

TEST_P(AppProfileTest, RecentFilesMoveToFrontAndPersist) {
  {
    CWinApp app(u"Kuv");
    Configure(app);
    app.LoadStdProfileSettings(10);
    for (int i = 1; i <= 11; ++i) {
      CString path;
      path.Format(u"/designs/d%d.emf", i);
      app.AddToRecentFileList(path);
    }
    // Eleven added, ten kept: the oldest fell off.
    EXPECT_EQ(app.GetRecentFile(0), u"/designs/d11.emf");
    EXPECT_EQ(app.GetRecentFile(9), u"/designs/d2.emf");
    EXPECT_EQ(app.GetRecentFile(10), u"");
    // A file already listed (in another case) moves to the front instead of appearing twice.
    app.AddToRecentFileList(u"/DESIGNS/D5.EMF");
    EXPECT_EQ(app.GetRecentFile(0), u"/DESIGNS/D5.EMF");
    EXPECT_EQ(app.GetRecentFile(1), u"/designs/d11.emf");
    EXPECT_EQ(app.GetRecentFile(9), u"/designs/d2.emf");
    for (int i = 0; i < 10; ++i)
      for (int j = i + 1; j < 10; ++j) EXPECT_NE(app.GetRecentFile(i).CompareNoCase(app.GetRecentFile(j)), 0);
  }
  // Saved at once, in the framework's section and entries.
  CWinApp reader(u"Kuv");
  Configure(reader);
  EXPECT_EQ(reader.GetProfileString(u"Recent File List", u"File1"), u"/DESIGNS/D5.EMF");
  EXPECT_EQ(reader.GetProfileString(u"Recent File List", u"File10"), u"/designs/d2.emf");
  EXPECT_EQ(reader.GetProfileString(u"Recent File List", u"File11"), u"");
  reader.LoadStdProfileSettings(10);
  EXPECT_EQ(reader.GetRecentFile(0), u"/DESIGNS/D5.EMF");
  EXPECT_EQ(reader.GetRecentFile(9), u"/designs/d2.emf");
  // A shorter list keeps the newest entries.
  reader.LoadStdProfileSettings(4);
  EXPECT_EQ(reader.GetRecentFile(3), u"/designs/d9.emf");
  EXPECT_EQ(reader.GetRecentFile(4), u"");
}

INSTANTIATE_TEST_SUITE_P(IniAndRegistry, AppProfileTest, ::testing::Bool());

TEST(AppTest, WithoutALoadedListNothingIsRemembered) {
  CWinApp app(u"Kuv");
  app.AddToRecentFileList(u"/a.emf");
  EXPECT_EQ(app.GetRecentFile(0), u"");
}

// A window whose handler fails, as a handler meeting a bad file would.
class FailingWnd : public CWnd {
 public:
  LRESULT OnFail(WPARAM, LPARAM) { throw CFileException(CFileException::fileNotFound, -1, u"/x/gone.emf"); }
  LRESULT OnQuit(WPARAM code, LPARAM) {
    PostQuitMessage(int(code));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingWnd, CWnd)
  ON_MESSAGE(WM_APP + 1, OnFail)
  ON_MESSAGE(WM_APP + 2, OnQuit)
END_MESSAGE_MAP()

class CountingApp : public CWinApp {
 public:
  CountingApp() : CWinApp(u"Kuv") {}
  BOOL OnIdle(LONG count) override {
    ++idleCalls;
    // Once idle, end the loop through the queue as a handler would.
    if (count == 0 && wnd) wnd->PostMessage(WM_APP + 2, 3);
    return CWinApp::OnIdle(count);
  }
  int ExitInstance() override {
    exited = true;
    return CWinApp::ExitInstance();
  }
  int idleCalls = 0;
  bool exited = false;
  CWnd* wnd = nullptr;
};

TEST(AppTest, RunReportsEscapedExceptionsAndEndsOnQuit) {
  plat::MessageQueue::ResetQuit();
  plat::ScriptedMessageBoxes boxes;
  CountingApp app;
  FailingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  app.wnd = &wnd;
  wnd.PostMessage(WM_APP + 1);
  EXPECT_EQ(app.Run(), 3);
  EXPECT_TRUE(app.exited);
  EXPECT_GE(app.idleCalls, 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.Find(u"/x/gone.emf"), -1);
  EXPECT_EQ(boxes.Shown()[0].caption, u"Kuv");
  plat::MessageQueue::ResetQuit();
}

TEST(AppTest, ReportsNothingForAUserException) {
  plat::ScriptedMessageBoxes boxes;
  CWinApp app(u"Kuv");
  plat::ReportException(CUserException(), AFX_IDP_FAILED_TO_OPEN_DOC);
  plat::ReportException(std::runtime_error("disk on fire"), AFX_IDP_FAILED_TO_OPEN_DOC);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, u"disk on fire");
}

TEST(AppTest, ShellCommandWithoutTemplatesFails) {
  plat::ScriptedMessageBoxes boxes;
  CWinApp app(u"Kuv");
  CCommandLineInfo info;
  EXPECT_FALSE(app.ProcessShellCommand(info));  // File New makes no main window without a template
  info.m_nShellCommand = CCommandLineInfo::AppRegister;
  EXPECT_FALSE(app.ProcessShellCommand(info));
  info.m_nShellCommand = CCommandLineInfo::FileNothing;
  EXPECT_TRUE(app.ProcessShellCommand(info));
}

constexpr plat::StringEntry kTemplateStrings[] = {
    {40301, u"\nDesign\nDesign\nVelgrin(*.EMF)\n.emf;.vnf\n\n"},
};

TEST(AppTest, FileOpenAsksTheFileDialogWithTheTemplateFilters) {
  plat::Resources::Global().Register(plat::ResourceTables{.strings = kTemplateStrings});
  plat::ScriptedFileDialogs dialogs;
  plat::ScriptedMessageBoxes boxes;
  CWinApp app(u"Kuv");
  app.AddDocTemplate(new CMultiDocTemplate(40301, nullptr, nullptr, nullptr));
  dialogs.Cancel();
  app.OnFileOpen();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  const plat::FileDialogRequest& request = dialogs.Requests()[0];
  EXPECT_TRUE(request.open);
  EXPECT_EQ(request.defaultExtension, u"emf");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, u"Velgrin(*.EMF)");
  EXPECT_EQ(request.filters[0].patterns, (std::vector<CString>{u"*.emf", u"*.vnf"}));
  EXPECT_EQ(request.filters[1].patterns, std::vector<CString>{u"*.*"});
  EXPECT_TRUE(boxes.Shown().empty());  // cancelled: nothing opened, nothing reported
}

}  // namespace
