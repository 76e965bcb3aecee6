#include "kuv/model/content_list_releases.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/model/content.h"
#include "platform/base/object.h"

namespace kuv::test {
namespace {

struct CountedRecord : CObject {
  explicit CountedRecord(int& count) : deleted(count) {}
  ~CountedRecord() override { ++deleted; }
  int& deleted;
};

TEST(ContentListReleases, TheContentReleasesItsListsWithEveryRecord) {
  int deleted = 0;
  auto content = std::make_unique<CDesignContent>();
  auto* scheme = new tagOBJECT_SCHEME;
  scheme->m_Colors.AddTail(tagOBJ_COLOR{1, RGB(1, 2, 3)});
  content->m_ColorSchemes.AddTail(scheme);
  auto* record = new tagSEQUIN_SCHEME;
  record->thread.lstValues.AddTail(45.0);
  record->pCustomForm = std::make_unique<tagSequinForm>();
  content->m_ParmRecords.AddTail(record);
  content->m_OwnedPointers.AddTail(new CountedRecord(deleted));
  content->m_OwnedPointers.AddTail(new CountedRecord(deleted));
  content.reset();  // the sanitizer build reports anything left behind
  EXPECT_EQ(deleted, 2);
}

TEST(ContentListReleases, EachReleaseEmptiesItsList) {
  ContentSchemeList schemes;
  schemes.AddTail(new tagOBJECT_SCHEME);
  schemes.AddTail(static_cast<tagOBJECT_SCHEME*>(nullptr));
  ReleaseObjectSchemeList(schemes);
  EXPECT_TRUE(schemes.IsEmpty());

  ContentParmRecordList records;
  records.AddTail(new tagSEQUIN_SCHEME);
  ReleaseParmRecordList(records);
  EXPECT_TRUE(records.IsEmpty());

  int deleted = 0;
  CObList owned;
  owned.AddTail(new CountedRecord(deleted));
  ReleaseOwnedPointerList(owned);
  EXPECT_TRUE(owned.IsEmpty());
  EXPECT_EQ(deleted, 1);
}

}  // namespace
}  // namespace kuv::test
