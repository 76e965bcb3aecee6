#include "plintor/base/frame_services.h"

#include <gtest/gtest.h>

namespace plintor {
namespace {

class ScriptedFrame : public CFrameServices {
 public:
  tagDEFAULT_OBJECT_PARA* GetActiveDefaultPara(CMainFrame* frame) override {
    asked = frame;
    return para;
  }
  void BeginStatusProgress(UINT textId) override { shown = textId; }
  void EndStatusProgress() override { shown = 0; }

  tagDEFAULT_OBJECT_PARA* para = nullptr;
  CMainFrame* asked = nullptr;
  UINT shown = 0;
};

TEST(FrameServices, WithoutAFrameThereAreNoDefaultsAndNoProgress) {
  ASSERT_EQ(g_pFrameServices, nullptr);
  EXPECT_EQ(GetActiveDefaultPara(nullptr), nullptr);
  BeginStatusProgress(2095);
  EndStatusProgress();
}

TEST(FrameServices, CallsReachTheInstalledFrame) {
  ScriptedFrame frame;
  int record = 0;
  frame.para = reinterpret_cast<tagDEFAULT_OBJECT_PARA*>(&record);
  g_pFrameServices = &frame;
  auto* mainFrame = reinterpret_cast<CMainFrame*>(&record);
  EXPECT_EQ(GetActiveDefaultPara(mainFrame), frame.para);
  EXPECT_EQ(frame.asked, mainFrame);
  BeginStatusProgress(2095);
  EXPECT_EQ(frame.shown, 2095u);
  EndStatusProgress();
  EXPECT_EQ(frame.shown, 0u);
  g_pFrameServices = nullptr;
}

}  // namespace
}  // namespace plintor
