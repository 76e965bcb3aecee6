#include <gtest/gtest.h>

#include "plintor/ui/widgets/dlg_edit_ex.h"
#include "plintor/ui/widgets/double_edits.h"
#include "plintor/ui/widgets/page_int_edit.h"
#include "plintor/ui/widgets/tests/widgets_fixture.h"

namespace plintor::test {
namespace {

class NumberEdits : public WidgetsTest {
 protected:
  CString TextOf(const CWnd& wnd) const {
    CString text;
    wnd.GetWindowText(text);
    return text;
  }
  // Types `keys` at the selection [start, end) of the field's text.
  void TypeAt(CEdit& field, const char16_t* text, int start, int end, const char16_t* keys) {
    field.SetWindowText(text);
    field.SetSel(start, end);
    for (const char16_t* k = keys; *k; ++k) plat::UserInput::PressChar(field.m_hWnd, *k);
  }
};

TEST_F(NumberEdits, StartValuesAndTheTwoDecimalText) {
  CDDEdit dd;
  CDFocEdit foc;
  CDoubleEdit dbl;
  for (CTwoDecimalEdit* field : {static_cast<CTwoDecimalEdit*>(&dd), static_cast<CTwoDecimalEdit*>(&foc),
                                 static_cast<CTwoDecimalEdit*>(&dbl)}) {
    EXPECT_EQ(field->m_dScale, 100.0);
    EXPECT_EQ(field->m_dMax, 999.99);
    EXPECT_EQ(field->m_dMin, -99.99);
    EXPECT_EQ(field->m_bCheck, 1);
    EXPECT_EQ(field->FormatValue(12.345), CString(u"12.34"));
    EXPECT_EQ(field->FormatValue(0.5), CString(u"0.50"));
    EXPECT_EQ(field->FormatValue(0.05), CString(u"0.05"));
    EXPECT_EQ(field->FormatValue(0), CString(u"0.00"));
    EXPECT_EQ(field->FormatValue(-1.5), CString(u"-1.50"));
  }
  OpenDialog(dbl);
  dbl.SetValue(1234.567);
  EXPECT_EQ(TextOf(dbl), CString(u"1234.56")) << "not clamped to the limits";
  EXPECT_DOUBLE_EQ(dbl.GetValue(), 1234.56);
  dbl.SetWindowText(u"abc");
  EXPECT_EQ(dbl.GetValue(), 0.0);
}

TEST_F(NumberEdits, KeyFilter) {
  CDDEdit field;
  OpenDialog(field);
  struct Case {
    double min;
    const char16_t* text;
    int start, end;
    const char16_t* keys;
    const char16_t* expected;
    int beeps;
  };
  const Case cases[] = {
      {-99.99, u"", 0, 0, u"-1.5", u"-1.5", 0},     // a negative lower limit admits a leading minus
      {0, u"", 0, 0, u"-1.5", u"1.5", 1},           // a lower limit of 0 does not
      {-99.99, u"12", 2, 2, u"-", u"12", 1},        // not after a digit
      {-99.99, u"12", 0, 0, u"-", u"-12", 0},       // at the start
      {-99.99, u"12", 0, 2, u"-", u"-", 0},         // over a selection from the start
      {-99.99, u"123", 1, 2, u"-", u"123", 1},      // not over one further in
      {-99.99, u"1.5", 0, 3, u".", u"1.5", 1},      // a second point, even over the first
      {0, u"1.5", 3, 3, u".", u"1.5", 1},
      {0, u"2", 1, 1, u".25", u"2.25", 0},
      {0, u"7", 1, 1, u"a+e ", u"7", 4},
      {-99.99, u"75", 2, 2, u"\b", u"7", 0},        // control characters pass
  };
  for (const Case& c : cases) {
    field.m_dMin = c.min;
    const std::size_t beepsBefore = m_shell.beeps.size();
    TypeAt(field, c.text, c.start, c.end, c.keys);
    EXPECT_EQ(TextOf(field), CString(c.expected)) << CString(c.text).ToUtf8() << " + " << CString(c.keys).ToUtf8();
    EXPECT_EQ(int(m_shell.beeps.size() - beepsBefore), c.beeps) << CString(c.keys).ToUtf8();
  }
  for (UINT beep : m_shell.beeps) EXPECT_EQ(beep, UINT(MB_ICONINFORMATION));
}

TEST_F(NumberEdits, SpinStepsByTheScaleAndAcceleratesAndStopsAtTheLimits) {
  CDoubleEdit field;
  OpenDialog(field);
  HWND spin = field.m_spin.m_hWnd;
  struct Case {
    const char16_t* text;
    int direction;
    UINT held;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"0.99", 1, 0, u"1.00"},    {u"0.05", -1, 0, u"0.04"},   {u"0.00", -1, 0, u"-0.01"},
      {u"1.00", 1, 2, u"1.05"},    {u"1.00", 1, 5, u"1.20"},    {u"1.00", 1, 10, u"2.00"},
      {u"1.00", -1, 10, u"0.00"},  {u"999.99", 1, 0, u"999.99"}, {u"-99.99", -1, 0, u"-99.99"},
      {u"999.00", 1, 10, u"999.00"}, {u"", 1, 0, u"0.01"},
  };
  for (const Case& c : cases) {
    field.SetWindowText(c.text);
    ASSERT_TRUE(plat::UserInput::SpinArrow(spin, c.direction, c.held));
    EXPECT_EQ(TextOf(field), CString(c.expected)) << CString(c.text).ToUtf8() << " " << c.direction << " " << c.held;
  }
  field.m_dScale = 10;
  field.SetWindowText(u"1.00");
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"1.10"));

  // A limit one decimal step away is reached although the step is not exact in binary.
  field.m_dScale = 100;
  field.m_dMax = 0.06;
  field.SetWindowText(u"0.05");
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"0.06"));
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"0.06"));
  field.m_dMax = 1;
  field.m_dMin = 0.14;
  field.SetWindowText(u"0.15");
  plat::UserInput::SpinArrow(spin, -1, 0);
  EXPECT_EQ(TextOf(field), CString(u"0.14"));
}

TEST_F(NumberEdits, WideFieldSpinsWithItsDecimals) {
  CDlgEditEx field;
  OpenDialog(field);
  EXPECT_EQ(field.m_dMax, 999999999.99);
  EXPECT_EQ(field.m_dMin, -999999999.99);
  EXPECT_EQ(field.m_spin.GetDlgCtrlID(), int(kNumberSpinId));
  EXPECT_EQ(field.m_spin.GetBuddy(), &field);
  HWND spin = field.m_spin.m_hWnd;

  field.SetValue(1.5);
  EXPECT_EQ(TextOf(field), CString(u"1.50"));
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"1.51"));
  field.m_nDecimals = 3;
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"1.520"));
  field.m_nDecimals = 0;
  field.SetValue(7.6);
  EXPECT_EQ(TextOf(field), CString(u"7"));
  field.SetIntValue(-42);
  EXPECT_EQ(TextOf(field), CString(u"-42"));
  EXPECT_EQ(field.FormatValue(12345678.9), CString(u"12345679"));

  field.m_nDecimals = 2;
  field.SetWindowText(u"999999999.99");
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"999999999.99")) << "refused at the upper limit";
  field.m_dMax = 1.0;
  field.SetWindowText(u"1.00");
  plat::UserInput::SpinArrow(spin, 1, 0);
  EXPECT_EQ(TextOf(field), CString(u"1.00"));

  // The wide field filters keys as the others do.
  field.m_dMin = 0;
  TypeAt(field, u"", 0, 0, u"-3.5.");
  EXPECT_EQ(TextOf(field), CString(u"3.5"));
}

TEST_F(NumberEdits, PageIntEditStartValues) {
  CPageIntEdit field;
  EXPECT_EQ(field.m_nMax, 9999);
  EXPECT_EQ(field.m_nMin, -999);
  EXPECT_EQ(field.m_bCheck, 1);
  EXPECT_EQ(field.GetValue(), 0) << "no window yet";
  OpenDialog(field);
  field.SetWindowText(u"-17x");
  EXPECT_EQ(field.GetValue(), -17);
}

}  // namespace
}  // namespace plintor::test
