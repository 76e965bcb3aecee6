#include <gtest/gtest.h>

#include <vector>

#include "kuv/cad/curve_fit_point.h"
#include "kuv/cad/dblpoint.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/testkit/testkit.h"

namespace kuv {
namespace {

using plat::test::Bytes;
using plat::test::ByteVector;

template <class List>
ByteVector Store(List& list) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    list.Serialize(ar);
    ar.Close();
  }
  ByteVector bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

template <class List>
void Load(const ByteVector& bytes, List& list) {
  CMemFile file;
  file.Write(bytes.data(), UINT(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  list.Serialize(ar);
}

TEST(CadArchive, DoublePointListWritesEightEmptyBytesBeforeEachPoint) {
  CDBLPointList list;
  list.AddTail(CDBLPoint(1.5, -2.0));
  list.AddTail(CDBLPoint(0.0, 1.0));
  EXPECT_BYTES_EQ(Store(list), Bytes("02 00"
                                     "00 00 00 00 00 00 00 00  00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 00 C0"
                                     "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 F0 3F"));
}

TEST(CadArchive, DoublePointListLoadingIgnoresTheLeadingBytesAndAppends) {
  CDBLPointList list;
  list.AddTail(CDBLPoint(7, 7));
  Load(Bytes("01 00  DE AD BE EF 01 02 03 04  00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 00 C0"), list);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetTail(), CDBLPoint(1.5, -2.0));

  CDBLPointList shortList;
  try {
    Load(Bytes("01 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 F8 3F  00 00"), shortList);
    FAIL() << "a short point was read";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

TEST(CadArchive, CurveFitPointsAreThreeRawDoubles) {
  CCurveFitPointList list;
  list.AddTail({1.5, -2.0, 1.0});
  const ByteVector bytes = Store(list);
  EXPECT_BYTES_EQ(bytes, Bytes("01 00  00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 00 C0  00 00 00 00 00 00 F0 3F"));

  CCurveFitPointList loaded;
  Load(bytes, loaded);
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.GetHead().x, 1.5);
  EXPECT_EQ(loaded.GetHead().y, -2.0);
  EXPECT_EQ(loaded.GetHead().t, 1.0);

  CCurveFitPointList cut;
  EXPECT_THROW(Load(ByteVector(bytes.begin(), bytes.end() - 1), cut), CArchiveException);
}

}  // namespace
}  // namespace kuv
