// Kernel value types (colours, unique ids, full type ids) saved and loaded
// through both formats.

#include "zSerializationTestRoundTrip.h"

#include "Serialization/zSTSerialize.h"

#include <gtest/gtest.h>

class zCTestKernelValues : public zISerializable
{
    zMETA_CLASS(zCTestKernelValues, zISerializable, 4200130) public : zCStatus
                                                                      Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_oColor, "color").IsFailure() ||
            a_rSerializer.SerializeValue(m_oColor4u, "color4u").IsFailure() ||
            a_rSerializer.SerializeValue(m_oUniqueId, "id").IsFailure() ||
            a_rSerializer.SerializeValue(m_oFullId, "fullid").IsFailure() ||
            a_rSerializer.SerializeValue(m_iAfter, "after").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCColor m_oColor;
    zCColor4u m_oColor4u;
    zCUniqueId m_oUniqueId;
    zCMetaTypeFullId m_oFullId;
    zInt32 m_iAfter = 0;
};

TEST(KernelValueSerializationTest, ValuesComeBackEqualInBothFormats)
{
    zCTestKernelValues oSaved;
    oSaved.m_oColor = zCColor(0.25f, 0.5f, 0.75f, 1.0f);
    oSaved.m_oColor4u = zCColor4u(1, 2, 254, 255);
    oSaved.m_oUniqueId = zCUniqueId(0x12345678u, 0xFFFFFFFFu, 0, 42);
    oSaved.m_oFullId.Append(77, false);
    oSaved.m_oFullId.Append(0xFFFFFFF0u, true);
    oSaved.m_iAfter = -9;
    const auto fCheck = [&](const zCTestKernelValues& a_rLoaded)
    {
        EXPECT_TRUE(a_rLoaded.m_oColor == oSaved.m_oColor);
        EXPECT_EQ(a_rLoaded.m_oColor4u.GetPacked(), oSaved.m_oColor4u.GetPacked());
        EXPECT_TRUE(a_rLoaded.m_oUniqueId == oSaved.m_oUniqueId);
        EXPECT_TRUE(a_rLoaded.m_oFullId == oSaved.m_oFullId);
        EXPECT_EQ(a_rLoaded.m_oFullId.GetLength(), 2u);
        EXPECT_EQ(a_rLoaded.m_iAfter, -9);
    };
    _zRoundTripBothFormats(oSaved, fCheck);
}
