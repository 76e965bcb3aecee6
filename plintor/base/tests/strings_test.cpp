#include "plintor/base/strings.h"

#include <gtest/gtest.h>

#include "platform/io/resources.h"

namespace plintor {
namespace {

// Ids of texts this test registers; far from the library's own ids.
constexpr int kIdPromptAndTip = 61001;
constexpr int kIdNoNewline = 61002;
constexpr int kIdTrailingNewline = 61003;
constexpr int kIdTwoArgs = 61004;
constexpr int kIdNoArg = 61005;
constexpr int kIdMissing = 61999;

const plat::StringEntry kTestStrings[] = {
    {kIdPromptAndTip, u"打开一个文件\n打开"},
    {kIdNoNewline, u"整个文本"},
    {kIdTrailingNewline, u"只有提示\n"},
    {kIdTwoArgs, u"%1 和 %1"},
    {kIdNoArg, u"没有参数"},
};

class ResourceTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Resources::Global().Register({.strings = kTestStrings});
    m_saved = g_bLibraryBuild;
    g_bLibraryBuild = 0;
  }
  void TearDown() override { g_bLibraryBuild = m_saved; }

 private:
  BYTE m_saved = 1;
};

TEST_F(ResourceTexts, LibraryBuildBlanksEveryTextAndKeepsTheCallersText) {
  g_bLibraryBuild = 1;
  for (int part : {0, 1, 2}) EXPECT_TRUE(LoadResStringPart(kIdPromptAndTip, part).IsEmpty()) << part;
  CString text = u"默认";
  EXPECT_EQ(FormatResString1(text, kIdTwoArgs), 0);
  EXPECT_EQ(text, u"默认");
}

TEST_F(ResourceTexts, MissingIdGivesEmptyTextAndNoSubstitution) {
  EXPECT_TRUE(LoadResStringPart(kIdMissing, 0).IsEmpty());
  CString text = u"x";
  EXPECT_EQ(FormatResString1(text, kIdMissing), 0);
  EXPECT_EQ(text, u"x");
}

TEST_F(ResourceTexts, PartsSplitAtTheFirstNewline) {
  const struct {
    int id;
    int part;
    const char16_t* expected;
  } cases[] = {
      {kIdPromptAndTip, 1, u"打开一个文件"},
      {kIdPromptAndTip, 2, u"打开"},
      {kIdPromptAndTip, 0, u"打开一个文件\n打开"},
      {kIdPromptAndTip, 7, u"打开一个文件\n打开"},
      {kIdNoNewline, 1, u"整个文本"},
      {kIdNoNewline, 2, u"整个文本"},
      {kIdTrailingNewline, 1, u"只有提示"},
      {kIdTrailingNewline, 2, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadResStringPart(c.id, c.part), c.expected) << c.id << " part " << c.part;
}

TEST_F(ResourceTexts, EveryPlaceholderIsReplaced) {
  CString text = u"甲";
  EXPECT_EQ(FormatResString1(text, kIdTwoArgs), 1);
  EXPECT_EQ(text, u"甲 和 甲");

  CString plain = u"甲";
  EXPECT_EQ(FormatResString1(plain, kIdNoArg), 1);
  EXPECT_EQ(plain, u"没有参数");
}

TEST(MenuTexts, StripAcceleratorRemovesTheMarkOrItsBrackets) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"&Open", u"Open"},      {u"Save &As", u"Save As"}, {u"Open(&O)", u"Open"}, {u"打开(&O)...", u"打开..."},
      {u"No mark", u"No mark"}, {u"(x) Save &As", u"As"},  // the nearest '(' before the mark starts the cut, however
                                                           // far
  };
  for (const auto& c : cases) {
    CString text = c.in;
    StripAccelerator(text);
    EXPECT_EQ(text, c.out) << CString(c.in);
  }
}

TEST(MenuTexts, StripTabSuffixCutsAtTheFirstTab) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {{u"Open\tCtrl+O", u"Open"}, {u"\tCtrl+O", u""}, {u"Open", u"Open"}, {u"a\tb\tc", u"a"}};
  for (const auto& c : cases) {
    CString text = c.in;
    StripTabSuffix(text);
    EXPECT_EQ(text, c.out) << CString(c.in);
  }
}

}  // namespace
}  // namespace plintor
