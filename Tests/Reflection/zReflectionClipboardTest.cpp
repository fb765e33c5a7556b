// The reflection clipboard: a value copied from a subject with its path and
// units, and pasted into subjects, converted once to the first one's unit.

#include "Kernel/zUnits.h"
#include "Reflection/zCReflectionClipboard.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
constexpr zUInt32 c_uDegreesId = 4300501;
constexpr zUInt32 c_uRadiansId = 4300502;
constexpr zUInt32 c_uMetersId = 4300503;
constexpr zUInt32 c_uPlainId = 4300504;
constexpr zUInt32 c_uLockedId = 4300505;
} // namespace

class zCTestClipTarget
{
    zMETA_VALUE_CLASS(zCTestClipTarget, zCNullClass, 4300500) static void StaticConstructor(zCMetaClass& a_rMetaClass);

    float m_fDegrees = 0.0f;
    float m_fRadians = 0.0f;
    float m_fMeters = 0.0f;
    float m_fPlain = 0.0f;
    float m_fLocked = 0.0f;
};

void zCTestClipTarget::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uDegreesId, m_fDegrees).SetUnit(g_oUnitDegree);
    zMETA_ATTRIBUTE(c_uRadiansId, m_fRadians).SetUnit(g_oUnitRadian);
    zMETA_ATTRIBUTE(c_uMetersId, m_fMeters).SetUnit(g_oUnitMeter);
    zMETA_ATTRIBUTE(c_uPlainId, m_fPlain);
    zIMetaAttribute& rLocked = zMETA_ATTRIBUTE(c_uLockedId, m_fLocked);
    rLocked.SetUnit(g_oUnitRadian);
    rLocked._SetFlagTrue(zIMetaItem::eFlagReadOnly);
}

namespace
{
// A root subject over an object and one child per field.
class ReflectionClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oRoot.Set(&m_oObject, zGetMetaClass<zCTestClipTarget>(), nullptr, nullptr, zIMetaField::mc_uInvalidIndex);
        // Radians, locked and plain follow each other for the pastes into several subjects.
        const zUInt32 auIds[] = {c_uDegreesId, c_uMetersId, c_uRadiansId, c_uLockedId, c_uPlainId};
        for (zUInt uIndex = 0; uIndex < 5; ++uIndex)
        {
            m_aoFields[uIndex].Set(zCVariant(), nullptr,
                                   zGetMetaClass<zCTestClipTarget>().FindField(auIds[uIndex], false),
                                   zIMetaField::mc_uInvalidIndex);
            m_oRoot.BuildFieldChild(m_aoFields[uIndex]);
        }
    }
    void TearDown() override { m_oRoot.RemoveAllChildren(); }

    zCRecSubject& Degrees() { return m_aoFields[0]; }
    zCRecSubject& Meters() { return m_aoFields[1]; }
    zCRecSubject& Radians() { return m_aoFields[2]; }
    zCRecSubject& Plain() { return m_aoFields[4]; }

    zCTestClipTarget m_oObject;
    zCRecSubject m_oRoot;
    zCRecSubject m_aoFields[5];
    zCReflectionClipboard m_oClipboard;
};
} // namespace

TEST_F(ReflectionClipboardTest, AFloatIsConvertedOnceToTheFirstSubjectsUnit)
{
    m_oObject.m_fDegrees = 180.0f;
    m_oRoot.RemoveChild(Degrees());
    m_oRoot.BuildFieldChild(Degrees());
    m_oClipboard.Copy(Degrees());
    ASSERT_TRUE(m_oClipboard.IsNotEmpty());
    EXPECT_EQ(m_oClipboard.GetComputeUnit(), &g_oUnitDegree);

    m_oClipboard.Paste(Radians());
    EXPECT_NEAR(m_oObject.m_fRadians, 3.14159265f, 1e-5f);
    m_oObject.m_fDegrees = 0.0f;
    m_oClipboard.Paste(Degrees());
    EXPECT_EQ(m_oObject.m_fDegrees, 180.0f);
    // Another dimension takes the value as it is.
    m_oClipboard.Paste(Meters());
    EXPECT_EQ(m_oObject.m_fMeters, 180.0f);

    // One conversion for all: the first subject's; a subject that cannot take
    // the value is passed over.
    m_oObject.m_fMeters = 0.0f;
    m_oObject.m_fRadians = 0.0f;
    m_oClipboard.Paste(&Radians(), 3);
    EXPECT_NEAR(m_oObject.m_fRadians, 3.14159265f, 1e-5f);
    EXPECT_NEAR(m_oObject.m_fPlain, 3.14159265f, 1e-5f);
    EXPECT_EQ(m_oObject.m_fLocked, 0.0f);
}

TEST_F(ReflectionClipboardTest, LabelsNameThePathAndAnEmptyClipboardIsReported)
{
    m_oClipboard.Copy(Plain());
    const std::string sRoot = m_oRoot.GetName().GetBuffer();
    EXPECT_EQ(std::string(m_oClipboard.GetLabel().GetBuffer()), sRoot + " / " + Plain().GetName().GetBuffer());
    EXPECT_EQ(m_oClipboard.GetComputeUnit(), nullptr);
    m_oClipboard.Copy(m_oRoot);
    EXPECT_EQ(std::string(m_oClipboard.GetLabel().GetBuffer()), sRoot);

    // A unit given alone shows in its dimension's default unit.
    zCVariant vValue;
    float fValue = 2.0f;
    vValue.SetRef(fValue);
    m_oClipboard.Set(zCTStrLiteral<char>("given"), vValue, &g_oUnitRadian);
    EXPECT_EQ(m_oClipboard.GetComputeUnit(), &g_oUnitRadian);
    EXPECT_EQ(m_oClipboard.GetDisplayUnit(), &g_oUnitDegree);
    fValue = 5.0f;
    EXPECT_EQ(m_oClipboard.GetValue().GetValue<float>(), 2.0f);

    m_oClipboard.Clear();
    EXPECT_FALSE(m_oClipboard.IsNotEmpty());
    EXPECT_EQ(m_oClipboard.GetComputeUnit(), nullptr);
    zCExpectAssertions oExpect;
    m_oClipboard.Paste(Plain());
    m_oClipboard.Set(zCTStrLiteral<char>(""), vValue, nullptr);
    m_oClipboard.Paste(nullptr, 0);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "IsNotEmpty()");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_aSubjects != nullptr");
    EXPECT_EQ(oExpect[2].m_sExpanded, "(a_uSubjectsCount) > (0)");
    EXPECT_EQ(m_oObject.m_fPlain, 0.0f);
}
