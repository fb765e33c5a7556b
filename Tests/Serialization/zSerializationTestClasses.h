#pragma once

// Classes the serialization tests save and load: one of every member type the
// per-type serializers cover, pointers between objects, nested objects, and
// classes whose name or version changed.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTBitField.h"
#include "Kernel/zCTIndexVector.h"
#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTVector2.h"
#include "Reflection/zRegisterEnum.h"
#include "Serialization/zSTSerialize.h"

// The example classes A and B.
class zCTestA : public zISerializable
{
    zMETA_CLASS(zCTestA, zCNullClass, 10) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCTestB : public zCTestA
{
    zMETA_CLASS(zCTestB, zCTestA, 20) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    ~zCTestB() override;
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zInt32 m_iCount = 0;
    zCTestB* m_pNext = nullptr;
};

enum class zETestColour : zUInt32
{
    Red,
    Green,
    Blue,
};
inline constexpr zUInt32 c_uTestColourEnumId = 4200020;
zDECLARE_ENUM_META_CLASS(zETestColour, c_uTestColourEnumId)

    class zCTestInner : public zISerializable
{
    zMETA_CLASS(zCTestInner, zISerializable, 4200001) public : zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool operator==(const zCTestInner& a_rOther) const
    {
        return m_fValue == a_rOther.m_fValue && m_sLabel == a_rOther.m_sLabel;
    }

    float m_fValue = 0.0f;
    zCTString<char> m_sLabel;
};

// Every member kind; pointers reach other objects of the graph.
class zCTestAll : public zISerializable
{
    zMETA_CLASS(zCTestAll, zISerializable, 4200002) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Equal in every serialized value; pointers compare by the value they reach.
    bool IsEqual(const zCTestAll& a_rOther) const;

    bool m_bFlag = false;
    zInt32 m_iInt = 0;
    zUInt32 m_uUInt = 0;
    zInt16 m_i16Short = 0;
    zUInt16 m_u16Short = 0;
    zUInt8 m_uByte = 0;
    float m_fFloat = 0.0f;
    zInt64 m_i64Big = 0;
    zUInt64 m_u64Big = 0;
    zCTString<char> m_sText;
    zCTString<wchar_t> m_sWide;
    char m_acFixed[16] = {};
    zUInt8 m_auBlob[40] = {};
    zCVec2 m_v2;
    zCVec3 m_v3;
    zCVec4 m_v4;
    zCMatrix4 m_m4;
    zCUInt2 m_u2;
    zCIntRect m_oRect;
    zETestColour m_eColour = zETestColour::Red;
    zCTVector<float> m_vfValues;
    zCTVector<zCTString<char>> m_vsNames;
    zCTVector<zCVec3> m_vv3Points;
    zCTVector<zCTestInner> m_voInner;
    zUInt32 m_auTriple[3] = {};
    // A fixed array leaves its elements uninitialised, like a C array.
    zCTArrayBase<bool, 4> m_abFlags{};
    zCTBitField<64> m_oBits;
    zCTIndexVector<float, float> m_mRamp;
    zCTestInner m_oInner;
    zCTestAll* m_pOther = nullptr;
    zCTestAll* m_pSelf = nullptr;
    zCTVector<zCTestAll*> m_vpChildren;
};

// Saved with version 1.2; the newer version 1.3 adds a member.
class zCTestVersioned : public zISerializable
{
    zMETA_CLASS(zCTestVersioned, zISerializable, 4200003) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zInt32 m_iOld = 0;
    zInt32 m_iNew = 7;
};

// Formerly "zCTestOldName", id 4200005.
class zCTestRenamed : public zISerializable
{
    zMETA_CLASS(zCTestRenamed, zISerializable, 4200004) public : zCStatus
                                                                 Serialize(zISerializer& a_rSerializer) override;
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

    zInt32 m_iValue = 0;
};

// Holds its children by value, so that the data chooses the nesting depth.
class zCTestTree : public zISerializable
{
    zMETA_CLASS(zCTestTree, zISerializable, 4200007) public : zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTVector<zCTestTree> m_voChildren;
    zCTVector<float> m_vfValues;
};

// An enumeration alone, so that its value is the one number of the record.
class zCTestEnumHolder : public zISerializable
{
    zMETA_CLASS(zCTestEnumHolder, zISerializable, 4200008) public : zCStatus
                                                                    Serialize(zISerializer& a_rSerializer) override;

    zETestColour m_eColour = zETestColour::Green;
};

// An object that sits in a node list.
class zCTestListed : public zISerializable, public zCTNodeListNode<zCTestListed>
{
    zMETA_CLASS(zCTestListed, zISerializable, 4200009) public : zCStatus
                                                                Serialize(zISerializer& a_rSerializer) override;

    zInt32 m_iValue = 0;
};

// Owns the objects of its list; a grid of floats beside it.
class zCTestListHolder : public zISerializable
{
    zMETA_CLASS(zCTestListHolder, zISerializable, 4200010) public : ~zCTestListHolder() override;
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTNodeList<zCTestListed> m_lItems;
    zCTVector2<float> m_v2fGrid;
};

// Counts its post-loads.
class zCTestPostLoad : public zISerializable
{
    zMETA_CLASS(zCTestPostLoad, zISerializable, 4200006) public : zCStatus
                                                                  Serialize(zISerializer& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }
    void OnPostLoad(zISerializerPostLoad&) override { ++m_iPostLoads; }

    zCTestPostLoad* m_pPeer = nullptr;
    zInt32 m_iPostLoads = 0;
};
