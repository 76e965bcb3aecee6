#include "platform/base/object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class CAnimal : public CObject {
  PLAT_DECLARE_DYNAMIC(CAnimal)
};
PLAT_IMPLEMENT_DYNAMIC(CAnimal, CObject)

class CDog : public CAnimal {
  PLAT_DECLARE_DYNCREATE(CDog)
 public:
  int legs = 4;
};
PLAT_IMPLEMENT_DYNCREATE(CDog, CAnimal)

class CStone : public CObject {
  PLAT_DECLARE_DYNCREATE(CStone)
};
PLAT_IMPLEMENT_DYNCREATE(CStone, CObject)

// The stored name differs from the C++ name on purpose: names are file data.
class CObjectRecordTestShape : public CObject {
  PLAT_DECLARE_SERIAL(CObjectRecordTestShape)
};
PLAT_IMPLEMENT_SERIAL(CObjectRecordTestShape, "CShapeForObjectTest", CObject, VERSIONABLE_SCHEMA)

// A second class claiming a name that CStone will hold in the registry.
class CImpostor : public CObject {
  PLAT_DECLARE_SERIAL(CImpostor)
};
PLAT_IMPLEMENT_SERIAL(CImpostor, "CStone", CObject, 1)

TEST(RuntimeClass, KindFollowsTheBaseChain) {
  CDog dog;
  const CObject& asObject = dog;
  EXPECT_EQ(asObject.GetRuntimeClass(), RUNTIME_CLASS(CDog));
  EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CDog)));
  EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CAnimal)));
  EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(dog.IsKindOf(RUNTIME_CLASS(CStone)));
  EXPECT_FALSE(RUNTIME_CLASS(CAnimal)->IsDerivedFrom(RUNTIME_CLASS(CDog)));
  EXPECT_STREQ(RUNTIME_CLASS(CDog)->m_lpszClassName, "CDog");
  EXPECT_EQ(RUNTIME_CLASS(CDog)->m_pBaseClass, RUNTIME_CLASS(CAnimal));
  EXPECT_EQ(RUNTIME_CLASS(CDog)->m_nObjectSize, int(sizeof(CDog)));
}

TEST(RuntimeClass, CreatesOnlyCreatableClasses) {
  std::unique_ptr<CObject> dog(RUNTIME_CLASS(CDog)->CreateObject());
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->GetRuntimeClass(), RUNTIME_CLASS(CDog));
  EXPECT_EQ(static_cast<CDog*>(dog.get())->legs, 4);
  EXPECT_EQ(RUNTIME_CLASS(CAnimal)->CreateObject(), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(RuntimeClass, SchemaMarksSerialAndVersionableClasses) {
  CDog dog;
  CObjectRecordTestShape shape;
  EXPECT_FALSE(dog.IsSerializable());
  EXPECT_TRUE(shape.IsSerializable());
  EXPECT_TRUE(RUNTIME_CLASS(CObjectRecordTestShape)->IsVersionable());
  EXPECT_STREQ(shape.GetRuntimeClass()->m_lpszClassName, "CShapeForObjectTest");
}

TEST(RuntimeClass, DowncastAnswersNullForOtherKinds) {
  CDog dog;
  CStone stone;
  CObject* asObject = &dog;
  EXPECT_EQ(DYNAMIC_DOWNCAST(CAnimal, asObject), &dog);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDog, asObject), &dog);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDog, static_cast<CObject*>(&stone)), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDog, static_cast<CObject*>(nullptr)), nullptr);
  const CObject* constObject = &dog;
  const CDog* constDog = DYNAMIC_DOWNCAST(CDog, constObject);
  EXPECT_EQ(constDog, &dog);
}

TEST(ClassRegistry, FindsOnlyWhatWasRegisteredByItsStoredName) {
  EXPECT_EQ(CRuntimeClass::FromName("CShapeForObjectTest"), nullptr);
  EXPECT_TRUE(plat::RegisterClass(RUNTIME_CLASS(CObjectRecordTestShape)));
  EXPECT_EQ(CRuntimeClass::FromName("CShapeForObjectTest"), RUNTIME_CLASS(CObjectRecordTestShape));
  EXPECT_EQ(CRuntimeClass::FromName("CObjectRecordTestShape"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("cshapeforobjecttest"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(ClassRegistry, SecondRegistrationOfOneClassIsHarmlessButANameIsNotTakenTwice) {
  EXPECT_TRUE(plat::RegisterClass(RUNTIME_CLASS(CStone)));
  EXPECT_TRUE(plat::RegisterClass(RUNTIME_CLASS(CStone)));
  EXPECT_FALSE(plat::RegisterClass(RUNTIME_CLASS(CImpostor)));
  EXPECT_EQ(CRuntimeClass::FromName("CStone"), RUNTIME_CLASS(CStone));
  EXPECT_FALSE(plat::RegisterClass(nullptr));
}

}  // namespace
