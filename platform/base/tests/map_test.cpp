#include "platform/base/map.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/base/cstring.h"

namespace {

template <class K, class AK, class V, class AV>
std::vector<std::pair<K, V>> Walk(const CMap<K, AK, V, AV>& map) {
  std::vector<std::pair<K, V>> entries;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    K key;
    V value;
    map.GetNextAssoc(pos, key, value);
    entries.emplace_back(key, value);
  }
  return entries;
}

template <class K, class AK, class V, class AV>
std::vector<K> WalkKeys(const CMap<K, AK, V, AV>& map) {
  std::vector<K> keys;
  for (const auto& [key, value] : Walk(map)) keys.push_back(key);
  return keys;
}

TEST(MapHash, IntegerKeysTakeTheParkMillerStep) {
  struct Case {
    LONG key;
    UINT hash;
  };
  // 16807, 282475249, 1622650073 are the first values of the minimal-standard generator from seed 1.
  const Case cases[] = {
      {0, 0},          {1, 16807},           {16807, 282475249}, {282475249, 1622650073},
      {200000, 1213916353}, {127773, 2147480811}, {-1, 2147466840},   {-5, 2147399612},
  };
  for (const Case& c : cases) EXPECT_EQ(HashKey(c.key), c.hash) << c.key;
  // Unsigned and wider keys hash as the 32-bit value the original `long` held.
  EXPECT_EQ(HashKey(DWORD(0xFFFFFFFFu)), HashKey(-1));
  EXPECT_EQ(HashKey(LONGLONG(0x100000001LL)), HashKey(1));
  EXPECT_EQ(HashKey(WORD(5)), HashKey(5));
}

TEST(MapHash, StringKeysHashTheSameWhateverTheirForm) {
  EXPECT_EQ(HashKey(CString(u"ab")), UINT('a') * 33 + 'b');
  EXPECT_EQ(HashKey(CString(u"stitch")), HashKey(u"stitch"));
  EXPECT_EQ(HashKey(static_cast<const char16_t*>(nullptr)), HashKey(CString()));
}

TEST(Map, IterationFollowsBucketsAndChainsNewestFirst) {
  CMap<int, int, int, int> map;
  EXPECT_EQ(map.GetHashTableSize(), 17u);
  const int keys[] = {1, 2, 3, 4, 5, 17, 34, -1, 200000};
  for (int key : keys) map[key] = key * 10;

  // Buckets (hash mod 17): 17 and 34 → 0 (34 newer), 5 → 4, 2 and 200000 → 5 (200000 newer), 4 → 10, 1 → 11,
  // -1 → 14, 3 → 16.
  const auto entries = Walk(map);
  EXPECT_EQ(WalkKeys(map), (std::vector<int>{34, 17, 5, 200000, 2, 4, 1, -1, 3}));
  for (const auto& [key, value] : entries) EXPECT_EQ(value, key * 10);
  EXPECT_EQ(INT_PTR(entries.size()), map.GetCount());
}

TEST(Map, TableSizeChangesTheOrderAndOnlyWhileEmpty) {
  CMap<int, int, int, int> map;
  map.InitHashTable(5);
  EXPECT_EQ(map.GetHashTableSize(), 5u);
  for (int key : {1, 2, 3, 4, 5, 17, 34, -1, 200000}) map.SetAt(key, 0);
  EXPECT_EQ(WalkKeys(map), (std::vector<int>{-1, 5, 3, 1, 200000, 34, 4, 17, 2}));

  EXPECT_THROW(map.InitHashTable(31), CInvalidArgException);
  EXPECT_EQ(map.GetCount(), 9);
  EXPECT_EQ(map.GetHashTableSize(), 5u);

  map.RemoveAll();  // keeps the size
  EXPECT_EQ(map.GetHashTableSize(), 5u);
  EXPECT_THROW(map.InitHashTable(0), CInvalidArgException);
  map.InitHashTable(31, FALSE);
  map[3] = 1;
  EXPECT_EQ(map.GetHashTableSize(), 31u);
}

TEST(Map, LookupInsertOverwriteRemove) {
  CMap<int, int, CString, const CString&> map;
  CString text;
  EXPECT_FALSE(map.Lookup(1, text));
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  EXPECT_FALSE(map.RemoveKey(1));

  EXPECT_TRUE(map[7].IsEmpty());  // operator[] inserts a default value
  EXPECT_EQ(map.GetCount(), 1);
  map.SetAt(7, u"seven");
  map.SetAt(8, u"eight");
  map.SetAt(7, u"SEVEN");
  EXPECT_EQ(map.GetCount(), 2);
  ASSERT_TRUE(map.Lookup(7, text));
  EXPECT_EQ(text, CString(u"SEVEN"));

  auto* pair = map.PLookup(8);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->key, 8);
  pair->value = u"changed";
  EXPECT_EQ(map[8], CString(u"changed"));
  EXPECT_EQ(map.PLookup(9), nullptr);

  EXPECT_TRUE(map.RemoveKey(7));
  EXPECT_FALSE(map.RemoveKey(7));
  EXPECT_FALSE(map.Lookup(7, text));
  EXPECT_TRUE(map.RemoveKey(8));
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);

  map[1] = u"back";  // usable after emptying
  EXPECT_EQ(map.GetSize(), 1);
}

TEST(Map, ManyKeysWithSharedChainsAgreeWithAReferenceMap) {
  CMap<int, int, int, int> map;
  std::map<int, int> reference;
  for (int i = 0; i < 2000; ++i) {
    const int key = (i * 7919) % 1500 - 300;  // repeats some keys
    map[key] = i;
    reference[key] = i;
  }
  for (int key = -300; key < 1200; key += 3) {
    EXPECT_EQ(map.RemoveKey(key), reference.erase(key) == 1 ? TRUE : FALSE) << key;
  }
  ASSERT_EQ(map.GetCount(), INT_PTR(reference.size()));

  std::map<int, int> seen;
  for (const auto& [key, value] : Walk(map)) {
    EXPECT_TRUE(seen.emplace(key, value).second) << "visited twice: " << key;
  }
  EXPECT_EQ(seen, reference);
}

TEST(Map, StringAndPointerKeys) {
  CMap<CString, const char16_t*, int, int> names;
  names[u"satin"] = 1;
  names[u"fill"] = 2;
  int value = 0;
  EXPECT_TRUE(names.Lookup(u"satin", value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(names.Lookup(u"Satin", value));

  int objects[6] = {};
  CMap<int*, int*, int, int> byObject;
  for (int i = 0; i < 6; ++i) byObject[&objects[i]] = i;
  std::vector<int> visited(6, 0);
  for (const auto& [key, index] : Walk(byObject)) {
    EXPECT_EQ(key, &objects[index]);
    ++visited[index];
  }
  EXPECT_EQ(visited, std::vector<int>(6, 1));  // order is address-dependent, coverage is not
  EXPECT_TRUE(byObject.RemoveKey(&objects[2]));
  EXPECT_FALSE(byObject.Lookup(&objects[2], value));
}

TEST(Map, NullPositionThrows) {
  CMap<int, int, int, int> map;
  POSITION pos = nullptr;
  int key = 0;
  int value = 0;
  EXPECT_THROW(map.GetNextAssoc(pos, key, value), CInvalidArgException);
}

}  // namespace
