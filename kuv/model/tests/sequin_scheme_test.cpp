// Equality and copies of sequin schemes and scheme lists.
#include <gtest/gtest.h>

#include "kuv/model/parm/sequin.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::Pt;

void FillScheme(tagSEQUIN_SCHEME& scheme) {
  scheme.iType = 3;
  scheme.dSpacing = 2.5;
  scheme.thread.iId = 2;
  scheme.thread.strName = u"Gold";
  scheme.thread.lstValues.AddTail(45.0);
  scheme.thread.lstValues.AddTail(90.0);
}

tagSequinForm& AddForm(tagSEQUIN_SCHEME& scheme, const char16_t* name) {
  scheme.pCustomForm = std::make_unique<tagSequinForm>();
  tagSequinForm& form = *scheme.pCustomForm;
  form.m_strName = name;
  form.m_dSize = 4.0;
  form.m_nColor = 0x00FF00;
  form.m_Points.AddTail(Pt(0, 0, 0));
  form.m_Points.AddTail(Pt(4, 0, 1));
  form.m_Groups.AddTail(testing::Group(OrdinalToSlot(0), OrdinalToSlot(1), 0, 1));
  return form;
}

TEST(IsSameSequinScheme, ThreadNamesCompareWithoutCaseAndTheThreadIdIsLeftOut) {
  tagSEQUIN_SCHEME a, b;
  FillScheme(a);
  FillScheme(b);
  b.thread.strName = u"GOLD";
  b.thread.iId = 7;
  EXPECT_TRUE(IsSameSequinScheme(a, b));
  b.thread.lstValues.AddTail(0.0);
  EXPECT_FALSE(IsSameSequinScheme(a, b));
}

TEST(IsSameSequinScheme, FormsCompareByTheirShapeAndNotByName) {
  tagSEQUIN_SCHEME a, b;
  FillScheme(a);
  FillScheme(b);
  AddForm(a, u"Round");
  EXPECT_FALSE(IsSameSequinScheme(a, b));
  EXPECT_FALSE(IsSameSequinScheme(b, a));

  tagSequinForm& other = AddForm(b, u"Circle");
  other.m_Points.GetHead().kind = 5;  // point bytes are not compared
  EXPECT_TRUE(IsSameSequinScheme(a, b));
  other.m_Points.GetTail().x = 4.5;
  EXPECT_FALSE(IsSameSequinScheme(a, b));
}

TEST(CopySequinScheme, TheTargetGetsItsOwnFormOrLosesItsForm) {
  tagSEQUIN_SCHEME source, target;
  FillScheme(source);
  AddForm(source, u"Star");
  target.thread.lstValues.AddTail(1.0);
  for (int i = 0; i < 4; ++i) target.thread.lstValues.AddTail(2.0);
  CopySequinScheme(source, target);
  EXPECT_TRUE(IsSameSequinScheme(source, target));
  EXPECT_EQ(target.thread.iId, 2);
  EXPECT_EQ(target.thread.lstValues.GetCount(), 2);
  ASSERT_TRUE(target.pCustomForm);
  EXPECT_NE(target.pCustomForm.get(), source.pCustomForm.get());
  EXPECT_EQ(target.pCustomForm->m_strName, u"Star");

  const tagSEQUIN_SCHEME plain;
  CopySequinScheme(plain, target);
  EXPECT_FALSE(target.pCustomForm);
  EXPECT_TRUE(target.thread.lstValues.IsEmpty());
}

TEST(CopySequinSchemeList, ReplacesTheTargetWithNewCopies) {
  SequinSchemeList source;
  FillScheme(source.AppendNew());
  AddForm(source.AppendNew(), u"Heart");
  SequinSchemeList target;
  tagSEQUIN_SCHEME* former = &target.AppendNew();
  CopySequinScheme(*source.GetHead(), *former);

  CopySequinSchemeList(target, source);
  ASSERT_EQ(target.GetCount(), 2);
  EXPECT_NE(target.GetHead(), source.GetHead());
  EXPECT_TRUE(IsSameSequinScheme(*target.GetHead(), *source.GetHead()));
  EXPECT_TRUE(IsSameSequinScheme(*target.GetTail(), *source.GetTail()));
  // The copy outlives its source.
  source.DeleteAll();
  ASSERT_TRUE(target.GetTail()->pCustomForm);
  EXPECT_EQ(target.GetTail()->pCustomForm->m_Points.GetCount(), 2);

  CopySequinSchemeList(target, source);
  EXPECT_TRUE(target.IsEmpty());
}

TEST(CopySequinSchemeList, AListCopiedOntoItselfIsUnchanged) {
  SequinSchemeList list;
  FillScheme(list.AppendNew());
  tagSEQUIN_SCHEME* held = list.GetHead();
  CopySequinSchemeList(list, list);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetHead(), held);
  EXPECT_EQ(held->thread.strName, u"Gold");
}

}  // namespace
}  // namespace kuv
