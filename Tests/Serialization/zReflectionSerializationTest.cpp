// Objects saved and loaded through their reflected attributes alone, in both
// formats, and the tolerance to fields that disappeared or shrank.

#include "Serialization/zReflectionSerialization.h"
#include "zSerializationTestRoundTrip.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zITextSerializationAccess.h"
#include "Serialization/zSTSerialize.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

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
    zMETA_ATTRIBUTE(c_uReflectedScaleId, m_fScale)
        .AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f))
        .AddConstraint(zCTMaxMetaConstraint<float>::Create(100.0f));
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

TEST(ReflectionSerializationTest, StoredValuesOutOfTheAttributesBoundsAreClamped)
{
    const float aafScales[][2] = {
        {150.0f, 100.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {7.5f, 7.5f}};
    for (const auto& rafCase : aafScales)
    {
        zCTestReflected oSaved;
        _Fill(oSaved);
        oSaved.m_fScale = rafCase[0];
        _zRoundTripBothFormats(oSaved,
                               [&](const zCTestReflected& a_rLoaded)
                               {
                                   EXPECT_EQ(a_rLoaded.m_fScale, rafCase[1]) << rafCase[0];
                                   EXPECT_EQ(a_rLoaded.m_iCount, -42);
                               });
    }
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

// A class with every kind of member, serialized by its reflected attributes
// alone: its Serialize asks the class for its text-serialization access.
class zCTestReflectedObject : public zISerializable
{
    zMETA_CLASS(zCTestReflectedObject, zISerializable, 4200160) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        const zITextSerializationAccess* pAccess = zFindTextSerializationAccess(GetMetaClass());
        if (pAccess == nullptr)
            return _zStartError(zCODE_REF, "No text-serialization access");
        zCVariant vThis;
        vThis.Set(this, &GetMetaClass(), false);
        return pAccess->Serialize(a_rSerializer, zCSubject(vThis, nullptr, 0), "");
    }
};

void zCTestReflectedObject::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.AddAdapter(*new zCMetaFieldsTextSerializationAdapter(), nullptr, 0, zCTStr<char>());
}

class zCTestReflectedNode : public zCTestReflectedObject
{
    zMETA_CLASS(zCTestReflectedNode, zCTestReflectedObject, 4200161) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zInt32 m_iWeight = 0;
    zCTString<char> m_sLabel;
};

namespace
{
enum : zUInt32
{
    c_uOwnerSpeedId = 4200170,
    c_uOwnerLevelId,
    c_uOwnerBaseId,
    c_uOwnerTitleId,
    c_uOwnerFlagsId,
    c_uOwnerTintId,
    c_uOwnerSizeFieldId,
    c_uOwnerNodesId,
    c_uOwnerSizeId,
    c_uOwnerNodeCountId,
    c_uOwnerResetId,
    c_uOwnerScaledId,
    c_uOwnerSumId,
    c_uOwnerDescribeId,
};
} // namespace

void zCTestReflectedNode::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4200165, m_iWeight);
    zMETA_ATTRIBUTE(4200166, m_sLabel);
}

class zCTestReflectedOwner : public zCTestReflectedObject
{
    zMETA_CLASS(zCTestReflectedOwner, zCTestReflectedObject, 4200162) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    ~zCTestReflectedOwner() override
    {
        // The nodes belong to their owner; one may be listed twice.
        for (zUInt uIndex = 0; uIndex < m_vpNodes.GetLength(); ++uIndex)
        {
            zCTestReflectedNode* pNode = m_vpNodes[uIndex];
            for (zUInt uLater = uIndex + 1; uLater < m_vpNodes.GetLength(); ++uLater)
                if (m_vpNodes[uLater] == pNode)
                    m_vpNodes[uLater] = nullptr;
            delete pNode;
        }
    }

    float _GetSize() const { return m_fSize; }
    void _SetSize(float a_fSize) { m_fSize = a_fSize; }
    zInt32 _GetNodeCount() const { return zInt32(m_vpNodes.GetLength()); }
    void Reset() { m_fSpeed = 0.0f; }
    float Scaled(float a_fBy) const { return m_fSpeed * a_fBy; }
    zInt32 Sum(zInt32 a_iA, zInt32 a_iB) const { return a_iA + a_iB + m_iBase; }
    zCTString<char> Describe(const zCTString<char>& a_sPrefix, zInt32 a_iNode, float a_fScale) const
    {
        const zCTestReflectedNode* pNode = m_vpNodes[zUInt(a_iNode)];
        return zStringFormat("{0}:{1}:{2}", a_sPrefix, pNode != nullptr ? pNode->m_sLabel.GetBuffer() : "null",
                             float(pNode != nullptr ? pNode->m_iWeight : 0) * a_fScale);
    }

    float m_fSpeed = 1.0f;
    zUInt32 m_uLevel = 5;
    zInt32 m_iBase = 0;
    zCTString<wchar_t> m_sTitle;
    bool m_abFlags[3] = {};
    zCColor m_oTint;
    float m_fSize = 2.0f;
    zCTVector<zCTestReflectedNode*> m_vpNodes;
};

using zCTestNodeVector = zCTVector<zCTestReflectedNode*>;

void zCTestReflectedOwner::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uOwnerSpeedId, m_fSpeed).AddConstraint(zCTMaxMetaConstraint<float>::Create(10.0f));
    zMETA_ATTRIBUTE(c_uOwnerLevelId, m_uLevel).AddConstraint(zCTClampMetaConstraint<unsigned int>::Create(1, 9));
    zMETA_ATTRIBUTE(c_uOwnerBaseId, m_iBase);
    zMETA_ATTRIBUTE(c_uOwnerTitleId, m_sTitle);
    zMETA_ATTRIBUTE(c_uOwnerFlagsId, m_abFlags);
    zMETA_ATTRIBUTE(c_uOwnerTintId, m_oTint);
    zMETA_ATTRIBUTE(c_uOwnerSizeFieldId, m_fSize);
    zMETA_ATTRIBUTE(c_uOwnerNodesId, m_vpNodes);
    zMETA_PROPERTY(c_uOwnerSizeId, Size);
    zMETA_PROPERTY_READ_ONLY(c_uOwnerNodeCountId, NodeCount);
    zMETA_METHOD(c_uOwnerResetId, Reset);
    zMETA_METHOD(c_uOwnerScaledId, Scaled, "a_fBy");
    zMETA_METHOD(c_uOwnerSumId, Sum, "a_iA", "a_iB");
    zMETA_METHOD(c_uOwnerDescribeId, Describe, "a_sPrefix", "a_iNode", "a_fScale");
    // No container carries a text-serialization access of its own: this vector
    // of pointers gets the one that hands it to its per-type serializer.
    static_cast<zCMetaClass*>(zSTMetaClassOf<zCTestNodeVector>::GrabPointer())
        ->AddAdapter(
            *new zCTAccessAdapter<zCTProcessTextSerializationAccess<zCTestNodeVector>, zITextSerializationAccess>(),
            nullptr, 0, zCTStr<char>());
}

namespace
{
template <class T>
zCVariant _Copy(const T& a_rtValue)
{
    zCVariant vValue;
    vValue.SetCopy(a_rtValue);
    return vValue;
}

const zIMetaMember& _Member(zUInt32 a_uId)
{
    return *zGetMetaClass<zCTestReflectedOwner>().FindMember(a_uId, true);
}

// A field (attribute or property) read through a variant.
template <class T>
T _Read(const zCTestReflectedOwner& a_rOwner, zUInt32 a_uId)
{
    zCVariant vValue;
    static_cast<const zIMetaField&>(_Member(a_uId)).GetValue(const_cast<zCTestReflectedOwner*>(&a_rOwner), vValue);
    return vValue.GetValue<T>();
}

// A method's result through variants.
template <class T>
T _Call(zCTestReflectedOwner& a_rOwner, zUInt32 a_uId, std::initializer_list<zCVariant> a_lvArguments)
{
    zCTVector<zCVariant> vArguments;
    for (const zCVariant& rArgument : a_lvArguments)
        vArguments.AddCopy(rArgument);
    zCVariant vResult;
    static_cast<const zIMetaMethod&>(_Member(a_uId)).Invoke(&a_rOwner, vArguments, &vResult);
    return vResult.GetValue<T>();
}

// Everything the members answer, through reflection only.
std::string _Describe(zCTestReflectedOwner& a_rOwner)
{
    std::string sOut;
    sOut += std::to_string(_Read<float>(a_rOwner, c_uOwnerSpeedId)) + "|";
    sOut += std::to_string(_Read<unsigned int>(a_rOwner, c_uOwnerLevelId)) + "|";
    sOut += std::to_string(_Read<float>(a_rOwner, c_uOwnerSizeId)) + "|";
    sOut += std::to_string(_Read<int>(a_rOwner, c_uOwnerNodeCountId)) + "|";
    zCTString<char> sTitle;
    sTitle = _Read<zCTString<wchar_t>>(a_rOwner, c_uOwnerTitleId);
    sOut += std::string(sTitle.GetBuffer()) + "|";
    const zCColor oTint = _Read<zCColor>(a_rOwner, c_uOwnerTintId);
    sOut += std::to_string(oTint.m_fR) + "," + std::to_string(oTint.m_fA) + "|";
    for (const bool bFlag : a_rOwner.m_abFlags)
        sOut += bFlag ? "1" : "0";
    sOut += "|" + std::to_string(_Call<float>(a_rOwner, c_uOwnerScaledId, {_Copy(2.0f)}));
    sOut += "|" + std::to_string(_Call<int>(a_rOwner, c_uOwnerSumId, {_Copy(1), _Copy(2)}));
    for (zInt32 iNode = 0; iNode < zInt32(a_rOwner.m_vpNodes.GetLength()); ++iNode)
        sOut += std::string("|") + _Call<zCTString<char>>(a_rOwner, c_uOwnerDescribeId,
                                                          {_Copy(zCTString<char>("n")), _Copy(iNode), _Copy(0.5f)})
                                       .GetBuffer();
    return sOut;
}
} // namespace

TEST(ReflectionSerializationTest, EveryKindOfMemberAndObjectPointersComeBackByReflectionAlone)
{
    zCTestReflectedOwner oSaved;
    oSaved.m_fSpeed = 10.0f;
    oSaved.m_uLevel = 9;
    oSaved.m_iBase = -40;
    oSaved.m_sTitle = L"Owner \u00e9";
    oSaved.m_abFlags[1] = true;
    oSaved.m_oTint = zCColor(0.25f, 0.5f, 0.75f, 0.125f);
    static_cast<const zIMetaField&>(_Member(c_uOwnerSizeId)).SetValue(&oSaved, _Copy(6.5f));
    zCTestReflectedNode* pFirst = new zCTestReflectedNode;
    pFirst->m_iWeight = 3;
    pFirst->m_sLabel = "first";
    zCTestReflectedNode* pSecond = new zCTestReflectedNode;
    pSecond->m_iWeight = 8;
    pSecond->m_sLabel = "second";
    oSaved.m_vpNodes.AddCopy(pFirst);
    oSaved.m_vpNodes.AddCopy(pSecond);
    oSaved.m_vpNodes.AddCopy(nullptr);
    oSaved.m_vpNodes.AddCopy(pFirst);
    const std::string sSaved = _Describe(oSaved);
    _zRoundTripBothFormats(
        oSaved,
        [&](const zCTestReflectedOwner& a_rLoaded)
        {
            zCTestReflectedOwner& rLoaded = const_cast<zCTestReflectedOwner&>(a_rLoaded);
            EXPECT_EQ(_Describe(rLoaded), sSaved);
            ASSERT_EQ(rLoaded.m_vpNodes.GetLength(), 4u);
            EXPECT_NE(rLoaded.m_vpNodes[0], pFirst);
            EXPECT_EQ(rLoaded.m_vpNodes[0], rLoaded.m_vpNodes[3]);
            EXPECT_EQ(rLoaded.m_vpNodes[2], nullptr);
            // The method without arguments acts on the loaded object.
            zCVariant vNone;
            static_cast<const zIMetaMethod&>(_Member(c_uOwnerResetId)).Invoke(&rLoaded, zCTVector<zCVariant>(), &vNone);
            EXPECT_EQ(rLoaded.m_fSpeed, 0.0f);
        });
}

// An older layout of zCTestReflectedOwner, where the size was an attribute under
// the id the size property has now.
class zCTestReflectedOwnerBefore
{
    zMETA_VALUE_CLASS(zCTestReflectedOwnerBefore, zCNullClass, 4200163) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    float m_fSize = 0.0f;
    zInt32 m_iBase = 0;
};

void zCTestReflectedOwnerBefore::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uOwnerSizeId, m_fSize);
    zMETA_ATTRIBUTE(c_uOwnerBaseId, m_iBase);
}

class zCTestReflectedOwnerUpgrade : public zISerializable
{
    zMETA_CLASS(zCTestReflectedOwnerUpgrade, zISerializable, 4200164) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zCVariant vValue;
        if (a_rSerializer.IsSaving())
            vValue.SetRef(m_oBefore);
        else
            vValue.SetRef(m_oOwner);
        return zReflectionSerialization::SerializeFields(a_rSerializer, zCSubject(vValue, nullptr, 0));
    }

    zCTestReflectedOwnerBefore m_oBefore;
    zCTestReflectedOwner m_oOwner;
};

// A record of a member that is a property now is read and dropped, and the
// records after it load; a record of an unknown field of an unknown type fails.
TEST(ReflectionSerializationTest, RecordsOfPropertiesAreSkippedAndUnknownTypesFail)
{
    zCTestReflectedOwnerUpgrade oSaved;
    oSaved.m_oBefore.m_fSize = 99.0f;
    oSaved.m_oBefore.m_iBase = 12;
    _zRoundTripBothFormats(oSaved,
                           [](const zCTestReflectedOwnerUpgrade& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.m_oOwner.m_fSize, 2.0f);
                               EXPECT_EQ(a_rLoaded.m_oOwner.m_iBase, 12);
                           });
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, sText).IsSuccess());
    std::string sEdited = sText.GetBuffer();
    const std::string sRecord = "u|Field id=" + std::to_string(c_uOwnerSizeId) + "\nu|=1\nu|=15\n";
    const std::size_t uAt = sEdited.find(sRecord);
    ASSERT_NE(uAt, std::string::npos) << sEdited;
    sEdited.replace(uAt, sRecord.size(), "u|Field id=4200199\nu|=1\nu|=4242\n");
    zCTestReflectedOwnerUpgrade oLoaded;
    EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sEdited.c_str()), oLoaded).IsFailure());
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    _zSilentError();
    EXPECT_NE(std::string(sError.GetBuffer()).find("Can't find disappeared field's type from full type id"),
              std::string::npos)
        << sError.GetBuffer();
}
