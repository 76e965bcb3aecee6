// Palette entries of a design: the search by colour index.
#include <gtest/gtest.h>

#include "kuv/resources/thread_palette.h"

namespace kuv {
namespace {

tagThread_Para Entry(INT colourIndex, INT code) {
  tagThread_Para entry;
  ResetThreadEntry(entry);
  entry.nColorIndex = colourIndex;
  entry.nCode = code;
  return entry;
}

TEST(ThreadEntries, TheSearchStopsAtTheMatchElseLeavesTheLastEntryAndAnEmptyListChangesNothing) {
  ThreadEntryList entries;
  tagThread_Para out = Entry(-5, 77);
  FindThreadEntryById(entries, out, 1);
  EXPECT_EQ(out.nCode, 77);

  entries.AddTail(Entry(1, 10));
  entries.AddTail(Entry(2, 20));
  entries.AddTail(Entry(3, 30));
  FindThreadEntryById(entries, out, 2);
  EXPECT_EQ(out.nCode, 20);
  FindThreadEntryById(entries, out, 9);
  EXPECT_EQ(out.nCode, 30);
}

}  // namespace
}  // namespace kuv
