// The start of the program: run mode and its names, icon size, the interface reset, one instance per mode.
#include <gtest/gtest.h>

#include <mutex>
#include <utility>

#include "kuv/app/tarvellon_doc.h"
#include "kuv/app/tests/app_test_util.h"
#include "platform/sys/system_info.h"
#include "platform/sys/thread.h"
#include "platform/ui/doc_template.h"

namespace kuv {
namespace {

using testing::Sandbox;

constexpr const char16_t* kEmbroideryKey = u"Software\\Morvalends\\Embroidery Software\\Kuv";
constexpr const char16_t* kQuiltingKey = u"Software\\Morvalends\\ Quilting Software\\Kuv";

UINT TemplateResource(CWinApp& app) {
  POSITION pos = app.GetFirstDocTemplatePosition();
  return pos ? app.GetNextDocTemplate(pos)->GetResourceId() : 0;
}

class ScreenOf : public plat::SystemInfoProvider {
 public:
  explicit ScreenOf(int width) : m_width(width) { plat::SystemInfo::SetProvider(this); }
  ~ScreenOf() override { plat::SystemInfo::SetProvider(nullptr); }
  plat::SystemMetrics Metrics() const override {
    plat::SystemMetrics metrics;
    metrics.screenWidth = m_width;
    return metrics;
  }

 private:
  int m_width;
};

TEST(StartUp, AnyNonZeroSoftTypeStartsQuiltingWithItsNamesAndResource) {
  Sandbox sandbox;
  sandbox.WriteFile(u"Option/systemPara.opt", "[Main]\r\nSoftType=7\r\n");
  CTarvellonApp& app = sandbox.App();
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.m_nRunMode, 1);
  EXPECT_EQ(app.m_nSoftTypeWritten, 1);
  EXPECT_EQ(g_RunningMode, 1);
  EXPECT_EQ(g_SoftType, 1);
  EXPECT_EQ(g_strMainClassName, u"QuiltingClassName");
  EXPECT_EQ(app.m_nDocResourceId, 121u);
  EXPECT_EQ(TemplateResource(app), 121u);
  EXPECT_EQ(g_strRegKeyPath, u"Software\\Morvalends\\ Quilting Software");
  EXPECT_EQ(g_strRegKeyPathBig, u"Software\\Morvalends\\ Quilting Software Big");
  EXPECT_EQ(g_strRegKey, u"Morvalends\\ Quilting Software");
  EXPECT_EQ(g_strRegKeyBig, u"Morvalends\\ Quilting Software Big");
  EXPECT_EQ(app.m_pszRegistryKey, u"Morvalends\\ Quilting Software");

  // The switch is stored for the next start only when it changes the stored value.
  app.WriteSoftType(1);
  EXPECT_EQ(sandbox.Stored(u"Option/systemPara.opt", u"Main", u"SoftType"), u"7");
  app.WriteSoftType(0);
  EXPECT_EQ(sandbox.Stored(u"Option/systemPara.opt", u"Main", u"SoftType"), u"0");
  EXPECT_EQ(app.m_nSoftTypeWritten, 0);
  EXPECT_EQ(app.m_nRunMode, 1);
}

TEST(StartUp, WithoutOptionFileEmbroideryStartsQuietlyWithItsWindowAndANewDocument) {
  Sandbox sandbox;
  sandbox.m_registry.SetDword(plat::RegRoot::CurrentUser, CString(kEmbroideryKey) + u"\\Workspace\\Bars", u"Count",
                              3);
  CTarvellonApp& app = sandbox.App();
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.m_nRunMode, 0);
  EXPECT_EQ(g_strMainClassName, u"EmbroideryClassName");
  EXPECT_EQ(app.m_nDocResourceId, 117u);
  EXPECT_EQ(TemplateResource(app), 117u);
  EXPECT_EQ(g_nIconSizeMode, 0);
  EXPECT_TRUE(sandbox.m_registry.OpenKey(plat::RegRoot::CurrentUser, CString(kEmbroideryKey) + u"\\Workspace"));
  EXPECT_TRUE(sandbox.m_boxes.Shown().empty());
  EXPECT_FALSE(plat::FileExists(sandbox.m_program / u"Option/systemPara.opt"));

  ASSERT_NE(app.m_pMainWnd, nullptr);
  EXPECT_TRUE(app.m_pMainWnd->IsWindowVisible());
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);
  EXPECT_EQ(app.m_strFileVersion, u"1.0.0.01");
  // The window rectangle and the icon size are kept in "Parm\", the file type in the classes root.
  CRect rect;
  app.m_pMainWnd->GetWindowRect(&rect);
  EXPECT_EQ(int(app.GetProfileInt(u"Parm\\", u"Parm03", -1)), rect.right);
  EXPECT_EQ(int(app.GetProfileInt(u"Parm\\", u"Parm05", -1)), 1);
  EXPECT_EQ(int(app.GetProfileInt(u"Parm\\", u"Parm07", -1)), 0);
  EXPECT_EQ(sandbox.m_registry.QueryString(plat::RegRoot::ClassesRoot, u".emf", u""), CString(u"Kuv.Embroidery"));
  EXPECT_FALSE(sandbox.m_registry.OpenKey(plat::RegRoot::CurrentUser, u"Software\\Classes"));
}

TEST(StartUp, IconSizeChoosesTheBigKeyFromTheScreenOrTheSetting) {
  struct Case {
    INT mode;
    int width;
    BOOL large;
  };
  for (const Case& c : {Case{0, 1999, FALSE}, Case{0, 2000, TRUE}, Case{1, 4000, FALSE}, Case{2, 1024, TRUE},
                        Case{5, 2400, TRUE}})
    EXPECT_EQ(LargeIconsFor(c.mode, c.width), c.large) << c.mode << " " << c.width;

  for (const Case& c : {Case{0, 1999, FALSE}, Case{0, 2000, TRUE}}) {
    Sandbox sandbox;
    ScreenOf screen(c.width);
    sandbox.WriteFile(u"Option/systemPara.opt", "[Main]\r\nXiaoIcom=0\r\n");
    CTarvellonApp& app = sandbox.App();
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(g_bLargeIcons, c.large);
    EXPECT_EQ(app.m_pszRegistryKey,
              c.large ? u"Morvalends\\Embroidery Software Big" : u"Morvalends\\Embroidery Software");
    EXPECT_EQ(g_nScreenWidth, c.width);
  }
}

TEST(StartUp, AnInterfaceResetIsDoneOnceAndOnlyForTheModesOwnWorkspace) {
  Sandbox sandbox;
  sandbox.WriteFile(u"Option/systemPara.opt", "[Main]\r\nSoftwareInit=0\r\nLangeIdInit=1\r\n");
  for (const char16_t* key : {kEmbroideryKey, kQuiltingKey})
    sandbox.m_registry.SetDword(plat::RegRoot::CurrentUser, CString(key) + u"\\Workspace\\Pane\\Sub", u"Size", 4);
  CTarvellonApp& app = sandbox.App();
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(sandbox.Stored(u"Option/systemPara.opt", u"Main", u"SoftwareInit"), u"0");
  EXPECT_EQ(sandbox.Stored(u"Option/systemPara.opt", u"Main", u"LangeIdInit"), u"0");
  EXPECT_FALSE(sandbox.m_registry.OpenKey(plat::RegRoot::CurrentUser, CString(kEmbroideryKey) + u"\\Workspace"));
  EXPECT_TRUE(sandbox.m_registry.OpenKey(plat::RegRoot::CurrentUser, CString(kQuiltingKey) + u"\\Workspace\\Pane"));
}

TEST(StartUp, AStoredMaximisedPlacementIsMadeNormalBeforeTheFrameIsCreated) {
  Sandbox sandbox;
  const CString placement = CString(kEmbroideryKey) + u"\\Workspace\\WindowPlacement";
  sandbox.m_registry.SetDword(plat::RegRoot::CurrentUser, placement, u"ShowCmd", 3);
  CTarvellonApp& app = sandbox.App();
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(sandbox.m_registry.QueryDword(plat::RegRoot::CurrentUser, placement, u"ShowCmd"), DWORD(1));
}

TEST(StartUp, DeletingARegistryTreeTakesEverythingBelowAndAMissingKeyCountsAsDeleted) {
  plat::test::TempFolder folder("kuv-registry");
  plat::RegistryStore store(folder.Path());
  store.SetString(plat::RegRoot::CurrentUser, u"Software\\Test\\Tree\\A\\B", u"x", u"1");
  store.SetString(plat::RegRoot::CurrentUser, u"Software\\Test\\Tree\\C", u"y", u"2");
  store.SetString(plat::RegRoot::CurrentUser, u"Software\\Test\\Other", u"z", u"3");
  const RegKey key{&store, plat::RegRoot::CurrentUser, u"Software\\Test"};
  EXPECT_TRUE(CTarvellonApp::DeleteRegistryTree(key, u"Tree"));
  EXPECT_FALSE(store.OpenKey(plat::RegRoot::CurrentUser, u"Software\\Test\\Tree"));
  EXPECT_TRUE(store.OpenKey(plat::RegRoot::CurrentUser, u"Software\\Test\\Other"));
  EXPECT_TRUE(CTarvellonApp::DeleteRegistryTree(key, u"Missing"));
}

// A running instance as a later one meets it: the mode's lock held and its channel listening.
class RunningInstance {
 public:
  explicit RunningInstance(const char* className) {
    EXPECT_TRUE(m_lock.Acquire(className));
    EXPECT_TRUE(m_channel.Listen(className, [this](std::uint32_t message, const std::u16string& text) {
      std::lock_guard lock(m_mutex);
      m_requests.emplace_back(message, text);
      return 1;
    }));
  }
  std::vector<std::pair<std::uint32_t, std::u16string>> Requests() {
    std::lock_guard lock(m_mutex);
    return m_requests;
  }

 private:
  plat::InstanceLock m_lock;
  plat::InstanceChannel m_channel;
  std::mutex m_mutex;
  std::vector<std::pair<std::uint32_t, std::u16string>> m_requests;
};

TEST(SingleInstance, ALaterInstanceHandsItsFileToTheRunningOneAndEndsWithoutAWindow) {
  Sandbox sandbox;
  RunningInstance running("EmbroideryClassName");
  const CString file = sandbox.m_program / u"rose.emf";
  CTarvellonApp& app = sandbox.App({file});
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  using Request = std::pair<std::uint32_t, std::u16string>;
  EXPECT_EQ(running.Requests(), (std::vector<Request>{{1024u, file.str()}}));

  CTarvellonApp& plain = sandbox.App();
  EXPECT_FALSE(plain.InitInstance());
  EXPECT_EQ(running.Requests().back(), (Request{1024u, u""}));
  EXPECT_TRUE(sandbox.m_boxes.Shown().empty());
}

TEST(SingleInstance, AnInstanceOfTheOtherModeDoesNotStopTheStart) {
  Sandbox sandbox;
  RunningInstance quilting("QuiltingClassName");
  CTarvellonApp& app = sandbox.App();
  EXPECT_TRUE(app.InitInstance());
  EXPECT_NE(app.m_pMainWnd, nullptr);
  EXPECT_TRUE(quilting.Requests().empty());
}

TEST(SingleInstance, TheRunningInstanceOpensOnlyFilesThatExist) {
  Sandbox sandbox;
  CTarvellonApp& app = sandbox.App();
  ASSERT_TRUE(app.InitInstance());
  plat::UiDispatcher::Drain();
  const CString missing = sandbox.m_program / u"missing.emf";
  const CString present = sandbox.m_program / u"present.emf";
  {
    // A design file the document can read: an empty file is a broken design and is not opened.
    CTarvellonDoc design{CTarvellonDoc::ReaderOnly{}};
    ASSERT_TRUE(design.OnSaveDocument(present));
  }
  std::int32_t answer = 0;
  ASSERT_TRUE(plat::InstanceChannel::Send("EmbroideryClassName", 1024, missing.str(), &answer));
  EXPECT_EQ(answer, 1);
  plat::UiDispatcher::Drain();
  EXPECT_EQ(app.GetOpenDocumentCount(), 1);
  ASSERT_TRUE(plat::InstanceChannel::Send("EmbroideryClassName", 1024, present.str()));
  plat::UiDispatcher::Drain();
  EXPECT_EQ(app.GetOpenDocumentCount(), 2);
}

}  // namespace
}  // namespace kuv
