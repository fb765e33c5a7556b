// The camera interface: its record, the levels saved before it existed, and the
// editor drawing of a camera's frustum.

#include "Engine/zCTGoPtr.h"
#include "Files/zCMemoryTextStream.h"
#include "Game/zCSpawnData.h"
#include "Game/zICameraInterfaceGo.h"
#include "Math/zCDebugDrawInfo.h"
#include "Math/zCNullImRenderer.h"
#include "Reflection/zCMetaClassLister.h"
#include "Serialization/zCTextLoader.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class zCTestCameraGo : public zICameraInterfaceGo
{
    zMETA_CLASS(zCTestCameraGo, zICameraInterfaceGo, 4940001) public : void ApplyToCamera(zCCamera&) override {}
    void SetCurrentCamera(bool a_bVal) override { m_bCurrent = a_bVal; }
    bool m_bCurrent = false;
};

// Records the lines drawn.
class zCLineCounter : public zCNullImRenderer
{
public:
    void DrawLine(const zCVec3& a_v3From, const zCVec3& a_v3To, const zCImDrawOpt&) const override
    {
        ++m_uLines;
        m_bFinite = m_bFinite && a_v3From == a_v3From && a_v3To == a_v3To;
    }
    mutable zUInt m_uLines = 0;
    mutable bool m_bFinite = true;
};

std::string _Replace(std::string a_sText, const std::string& a_sOld, const std::string& a_sNew)
{
    const std::size_t stAt = a_sText.find(a_sOld);
    EXPECT_NE(stAt, std::string::npos) << a_sOld;
    if (stAt != std::string::npos)
        a_sText.replace(stAt, a_sOld.size(), a_sNew);
    return a_sText;
}

bool _Load(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = a_sText.c_str();
    zCTextLoader oLoader;
    oLoader.m_bOptionA = true;
    const bool bLoaded =
        oLoader.Open(oStream).IsSuccess() && oLoader.ProcessObjectAndPointers(a_rObject, "Object").IsSuccess();
    if (!bLoaded)
        oLoader.DeleteObjectsNotHandedOut();
    return bLoaded;
}
} // namespace

TEST(CameraInterfaceGo, RecordsOfTheInterfaceAndTheSpawnData)
{
    const zIMetaClass* pInterface = zCMetaClassLister::GrabInstance().TryFindMetaClass(278954308);
    ASSERT_EQ(pInterface, &zGetMetaClass<zICameraInterfaceGo>());
    EXPECT_TRUE(pInterface->IsAbstract());
    EXPECT_EQ(pInterface->GetSuperClass(), &zGetMetaClass<zCGameObject>());
    EXPECT_STREQ(pInterface->GetLabel().GetBuffer(), "Camera Interface");

    const zIMetaClass* pSpawnData = zCMetaClassLister::GrabInstance().TryFindMetaClass(205152173);
    ASSERT_EQ(pSpawnData, &zGetMetaClass<zCSpawnData>());
    EXPECT_FALSE(pSpawnData->IsAbstract());
    EXPECT_EQ(pSpawnData->GetSuperClass(), &zGetMetaClass<zISerializable>());
    zCSpawnData* pCreated = pSpawnData->CreateObjectPtrT<zCSpawnData>();
    ASSERT_NE(pCreated, nullptr);
    delete pCreated;
}

TEST(CameraInterfaceGo, ACameraSavedAsAPlainGameObjectLoads)
{
    zCTestCameraGo oSaved;
    oSaved.SetName(zCTStrLiteral<char>("Cam"));
    zCTString<char> sSaved;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, sSaved).IsSuccess());
    // The camera's record names the game object as its direct base.
    const std::string sOld =
        _Replace(sSaved.GetBuffer(), "zCTestCameraGo[4940001](1.0)<[278954308]", "zCTestCameraGo[4940001](1.0)<[6034]");
    zCTestCameraGo oLoaded;
    EXPECT_TRUE(_Load(oLoaded, sOld)) << zTakeErrorText();
    EXPECT_STREQ(oLoaded.GetName().GetBuffer(), "Cam");

    // Another class at that level is refused.
    const std::string sOther = _Replace(sSaved.GetBuffer(), "zCTestCameraGo[4940001](1.0)<[278954308]",
                                        "zCTestCameraGo[4940001](1.0)<[1941868]");
    zCTestCameraGo oRefused;
    EXPECT_FALSE(_Load(oRefused, sOther));
    zTakeErrorText();
}

TEST(CameraInterfaceGo, TheFrustumIsDrawnOnlyAlongADirection)
{
    zCTestCameraGo oCamera;
    zCDebugDrawInfo oInfo;
    zCLineCounter oRenderer;
    oCamera.DrawCameraFrustum(oRenderer, oInfo, zCVec3(0.0f, 0.0f, 0.0f), zCVec3(0.0f, 0.0f, -1.0f), 1.0f, 0.1f, 10.0f);
    EXPECT_EQ(oRenderer.m_uLines, 12u);
    EXPECT_TRUE(oRenderer.m_bFinite);
    // Straight up, and without a direction.
    oRenderer.m_uLines = 0;
    oCamera.DrawCameraFrustum(oRenderer, oInfo, zCVec3(0.0f, 0.0f, 0.0f), zCVec3(0.0f, 2.0f, 0.0f), 1.0f, 0.1f, 10.0f);
    EXPECT_EQ(oRenderer.m_uLines, 12u);
    EXPECT_TRUE(oRenderer.m_bFinite);
    oRenderer.m_uLines = 0;
    oCamera.DrawCameraFrustum(oRenderer, oInfo, zCVec3(0.0f, 0.0f, 0.0f), zCVec3(0.0f, 0.0f, 0.0f), 1.0f, 0.1f, 10.0f);
    EXPECT_EQ(oRenderer.m_uLines, 0u);
}

TEST(CameraInterfaceGo, CameraUsersHoldTypedPointersToTheInterface)
{
    const zIMetaClass& rPtrClass = zGetMetaClass<zCTGoPtr<zICameraInterfaceGo>>();
    EXPECT_STREQ(rPtrClass.GetName().GetBuffer(), "zCTGoPtr<zICameraInterfaceGo>");
    EXPECT_TRUE(rPtrClass.IsKindOf(zIGoPtr::MetaClass()));

    // A declared pointer offers no copy; one bound to its owner does.
    zCTestCameraGo oUser;
    zCTGoPtr<zICameraInterfaceGo> oPtr;
    EXPECT_EQ(oPtr.GetCopyConstructFunction(), nullptr);
    oPtr.Initialize(oUser, zSGoPtrContext::Level);
    oPtr.SetTargetName(zCTStrLiteral<char>("level:Cam"));
    EXPECT_NE(oPtr.GetCopyConstructFunction(), nullptr);
    auto* pCopy = static_cast<zCTGoPtr<zICameraInterfaceGo>*>(rPtrClass.CreateObjectCopy(&oPtr));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_STREQ(pCopy->GetTargetName().GetBuffer(), "level:Cam");
    EXPECT_FALSE(pCopy->IsResolved());
    rPtrClass.DeleteObject(pCopy);
}
