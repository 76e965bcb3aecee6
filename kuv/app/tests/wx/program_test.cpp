// The whole program on a real display (run under Xvfb): started as main() starts it in an empty program folder,
// it shows its main window with a new document and ends with exit code 0 when the window is closed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "kuv/app/main_frame.h"
#include "kuv/app/tarvellon_app.h"
#include "kuv/app/tarvellon_doc.h"
#include "kuv/model/program_objects.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "platform/wx/wx_app.h"

namespace kuv {
namespace {

// The program, looking at itself once it idles for the first time and then closing its main window.
class LookingProgram : public CTarvellonApp {
 public:
  BOOL OnIdle(LONG count) override {
    if (count == 0 && !m_looked && m_pMainWnd) {
      m_looked = true;
      auto* frame = DYNAMIC_DOWNCAST(CMainFrame, m_pMainWnd);
      if (frame && frame->m_hWnd && frame->IsWindowVisible()) std::fprintf(stderr, "main-window\n");
      CFrameWnd* child = frame ? frame->GetActiveFrame() : nullptr;
      CDocument* doc = child ? child->GetActiveDocument() : nullptr;
      if (doc && DYNAMIC_DOWNCAST(CTarvellonDoc, doc) && GetOpenDocumentCount() == 1)
        std::fprintf(stderr, "new-document\n");
      m_pMainWnd->PostMessage(WM_CLOSE);
    }
    return CTarvellonApp::OnIdle(count);
  }

 private:
  bool m_looked = false;
};

int RunProgramInEmptyFolder() {
  plat::test::TempProgramFolder program;
  plat::test::TempFolder runtime("kuv-runtime");
  plat::test::TempFolder config("kuv-config");
  ::setenv("XDG_RUNTIME_DIR", runtime.Path().ToUtf8().c_str(), 1);
  ::setenv("PLAT_CONFIG_DIR", config.Path().ToUtf8().c_str(), 1);
  int code = -1;
  {
    ProgramObjects programObjects;
    LookingProgram app;
    char name[] = "kuv";
    char* argv[] = {name, nullptr};
    code = plat::wx::RunApplication(app, 1, argv);
  }
  std::fprintf(stderr, "exit:%d\n", code);
  return code;
}

TEST(KuvProgram, StartsShowsANewDocumentAndEndsWhenItsWindowIsClosed) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(RunProgramInEmptyFolder()), ::testing::ExitedWithCode(0),
              "main-window\nnew-document\n.*exit:0");
}

}  // namespace
}  // namespace kuv
