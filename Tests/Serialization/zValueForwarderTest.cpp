#include "Kernel/zErrorStatus.h"
#include "Serialization/zCPerformanceProfileValue.h"
#include "Serialization/zSTSerialize.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
class zCTestShapes : public zISerializable
{
    zMETA_CLASS(zCTestShapes, zISerializable, 4216101) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oSphere, "m_oSphere").IsFailure() ||
            a_rSerializer.SerializeValue(m_oCylinder, "m_oCylinder").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCSphere m_oSphere;
    zCCylinder m_oCylinder;
};

// Fails every save, so that no copy can be made of it.
class zCTestUnsavable : public zISerializable
{
    zMETA_CLASS(zCTestUnsavable, zISerializable, 4216102) public : zCStatus
                                                                   Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.IsSaving())
            return _zStartError(zCODE_REF, "Unsavable");
        return zSuccess;
    }
};
} // namespace

TEST(ValueForwarderTest, SpheresAndCylindersComeBackEqual)
{
    zCTestShapes oShapes;
    oShapes.m_oSphere = zCSphere(zCVec3(1.0f, -2.0f, 3.5f), 4.0f);
    oShapes.m_oCylinder = zCCylinder(zCVec3(0.5f, 0.25f, -1.0f), 2.0f, 3.0f);
    oShapes.m_oCylinder.m_fBottom = -7.0f;
    _zRoundTripBothFormats(oShapes,
                           [&](const zCTestShapes& a_rLoaded)
                           {
                               EXPECT_EQ(zMemEq(&a_rLoaded.m_oSphere, &oShapes.m_oSphere, sizeof(zCSphere)), true);
                               EXPECT_EQ(zMemEq(&a_rLoaded.m_oCylinder, &oShapes.m_oCylinder, sizeof(zCCylinder)),
                                         true);
                               EXPECT_EQ(a_rLoaded.m_oSphere.m_fSquaredRadius, 16.0f);
                           });
}

TEST(ValueForwarderTest, CloneObjectTCopiesThroughTheSourceClass)
{
    zCFloatPerformanceProfileValue oValue(2.0f);
    oValue.SetHighTier(5.0f);
    const zIPerformanceProfileValue& rSource = oValue;
    zIPerformanceProfileValue* pClone = nullptr;
    ASSERT_TRUE(zISerializable::CloneObjectT(rSource, pClone).IsSuccess());
    ASSERT_NE(pClone, nullptr);
    EXPECT_EQ(&pClone->GetMetaClass(), &zCFloatPerformanceProfileValue::MetaClass());
    EXPECT_EQ(static_cast<zCFloatPerformanceProfileValue*>(pClone)->m_atValues[12], 5.0f);
    delete pClone;

    zCTestUnsavable oUnsavable;
    zCTestUnsavable* pKept = &oUnsavable;
    {
        zCExpectAssertions oExpect; // the save of the main object is a program error
        EXPECT_TRUE(zISerializable::CloneObjectT(oUnsavable, pKept).IsFailure());
    }
    EXPECT_EQ(pKept, &oUnsavable);
    _zSilentError();
}
