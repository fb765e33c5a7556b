// Objects saved and loaded through their reflected attributes alone, in both
// formats, and the tolerance to fields that disappeared or shrank.

#include "Serialization/zReflectionSerialization.h"
#include "zSerializationTestRoundTrip.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zSTSerialize.h"

#include <gtest/gtest.h>

namespace
{
constexpr zUInt32 c_uReflectedCountId = 4200111;
constexpr zUInt32 c_uReflectedScaleId = 4200112;
constexpr zUInt32 c_uReflectedNameId = 4200113;
constexpr zUInt32 c_uReflectedValuesId = 4200114;
} // namespace

// No hand-written field code: Serialize hands the object to the reflection walk.
class zCTestReflected : public zISerializable
{
    zMETA_CLASS(zCTestReflected, zISerializable, 4200110) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zCVariant vThis;
        vThis.SetRef(*this);
        return zReflectionSerialization::SerializeFields(a_rSerializer, zCSubject(vThis, nullptr, 0));
    }

    zInt32 m_iCount = 0;
    float m_fScale = 0.0f;
    zCTString<char> m_sName;
    float m_afValues[3] = {};
};

void zCTestReflected::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uReflectedCountId, m_iCount);
    zMETA_ATTRIBUTE(c_uReflectedScaleId, m_fScale);
    zMETA_ATTRIBUTE(c_uReflectedNameId, m_sName);
    zMETA_ATTRIBUTE(c_uReflectedValuesId, m_afValues);
}

namespace
{
void _Fill(zCTestReflected& a_rObject)
{
    a_rObject.m_iCount = -42;
    a_rObject.m_fScale = 2.5f;
    a_rObject.m_sName = "reflected name";
    a_rObject.m_afValues[0] = 1.0f;
    a_rObject.m_afValues[1] = -3.25f;
    a_rObject.m_afValues[2] = 1e6f;
}

void _ExpectEqual(const zCTestReflected& a_rA, const zCTestReflected& a_rB)
{
    EXPECT_EQ(a_rA.m_iCount, a_rB.m_iCount);
    EXPECT_EQ(a_rA.m_fScale, a_rB.m_fScale);
    EXPECT_STREQ(a_rA.m_sName.GetBuffer(), a_rB.m_sName.GetBuffer());
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
        EXPECT_EQ(a_rA.m_afValues[uIndex], a_rB.m_afValues[uIndex]) << uIndex;
}
} // namespace

TEST(ReflectionSerializationTest, AttributesComeBackEqualInBothFormats)
{
    zCTestReflected oSaved;
    _Fill(oSaved);
    _zRoundTripBothFormats(oSaved, [&](const zCTestReflected& a_rLoaded) { _ExpectEqual(oSaved, a_rLoaded); });
}

// An older layout of zCTestReflected: one more attribute and two more values.
class zCTestReflectedWide
{
    zMETA_VALUE_CLASS(zCTestReflectedWide, zCNullClass, 4200120) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zInt32 m_iCount = 0;
    zUInt32 m_uGone = 0;
    float m_afValues[5] = {};
};

void zCTestReflectedWide::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uReflectedCountId, m_iCount);
    zMETA_ATTRIBUTE(4200125, m_uGone);
    zMETA_ATTRIBUTE(c_uReflectedValuesId, m_afValues);
}

// Saves the wide layout and loads the records into the current one.
class zCTestReflectedUpgrade : public zISerializable
{
    zMETA_CLASS(zCTestReflectedUpgrade, zISerializable, 4200121) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zCVariant vValue;
        if (a_rSerializer.IsSaving())
            vValue.SetRef(m_oWide);
        else
            vValue.SetRef(m_oCurrent);
        return zReflectionSerialization::SerializeFields(a_rSerializer, zCSubject(vValue, nullptr, 0));
    }

    zCTestReflectedWide m_oWide;
    zCTestReflected m_oCurrent;
};

TEST(ReflectionSerializationTest, DisappearedAndShrunkFieldsAreReadAndDropped)
{
    zCTestReflectedUpgrade oSaved;
    oSaved.m_oWide.m_iCount = 17;
    oSaved.m_oWide.m_uGone = 99;
    for (zUInt uIndex = 0; uIndex < 5; ++uIndex)
        oSaved.m_oWide.m_afValues[uIndex] = float(uIndex) + 0.5f;
    const auto fCheck = [](const zCTestReflectedUpgrade& a_rLoaded)
    {
        EXPECT_EQ(a_rLoaded.m_oCurrent.m_iCount, 17);
        EXPECT_EQ(a_rLoaded.m_oCurrent.m_afValues[0], 0.5f);
        EXPECT_EQ(a_rLoaded.m_oCurrent.m_afValues[2], 2.5f);
    };
    _zRoundTripBothFormats(oSaved, fCheck);
}

TEST(ReflectionSerializationTest, NonClassSubjectFailsInBothDirections)
{
    zCTestReflected oObject;
    zCTestReflected* pObject = &oObject;
    zCVariant vValue;
    vValue.SetRef(pObject);
    const zCSubject oSubject(vValue, nullptr, 0);
    zCBinarySaver oSaver;
    zCBinaryLoader oLoader;
    const struct
    {
        zISerializer* m_pSerializer;
        const char* m_szDirection;
    } aCases[] = {{&oSaver, "Can't save fields"}, {&oLoader, "Can't load fields"}};
    for (const auto& rCase : aCases)
    {
        EXPECT_TRUE(zReflectionSerialization::SerializeFields(*rCase.m_pSerializer, oSubject).IsFailure());
        zCTString<char> sText;
        zErrorStatus::AppendErrorText(sText);
        _zSilentError();
        const std::string sError = sText.GetBuffer();
        EXPECT_NE(sError.find(rCase.m_szDirection), std::string::npos) << sError;
        EXPECT_NE(sError.find("which is not a meta class"), std::string::npos) << sError;
    }
}
