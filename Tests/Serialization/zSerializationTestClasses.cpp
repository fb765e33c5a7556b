#include "zSerializationTestClasses.h"

#include "Serialization/zCSerializationChangeInfo.h"

namespace
{
template <class t_Vector>
bool _VectorsEqual(const t_Vector& a_rvA, const t_Vector& a_rvB)
{
    if (a_rvA.GetLength() != a_rvB.GetLength())
        return false;
    for (zUInt uIndex = 0; uIndex < a_rvA.GetLength(); ++uIndex)
        if (!(a_rvA[uIndex] == a_rvB[uIndex]))
            return false;
    return true;
}
constexpr zSEnumValueDesc c_aTestColourValues[] = {
    {c_uTestColourEnumId + 1, 0, "Red", ""},
    {c_uTestColourEnumId + 2, 1, "Green", ""},
    {c_uTestColourEnumId + 3, 2, "Blue", ""},
};
} // namespace

template <>
void zCTRegisterEnumClass<zETestColour, c_uTestColourEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterListedEnumValues(a_rMetaClass, "zETestColour", "", c_aTestColourValues);
}
zREGISTER_ENUM_META_CLASS(zETestColour, c_uTestColourEnumId)

    void zCTestA::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 0);
}

void zCTestB::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 2);
}

zCTestB::~zCTestB()
{
    delete m_pNext;
}

zCStatus zCTestB::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.SerializeValue(m_iCount, "count").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "count", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_pNext, "next").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "next", zCODE_REF);
    return zSuccess;
}

zCStatus zCTestInner::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.SerializeValue(m_fValue, "value").IsFailure() ||
        a_rSerializer.SerializeValue(m_sLabel, "label").IsFailure())
        return zFailure;
    return zSuccess;
}

void zCTestAll::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
}

#define _zSERIALIZE(member)                                                                                            \
    if (a_rSerializer.SerializeValue(member, #member).IsFailure())                                                     \
    return _zAddMemberErrorLine(a_rSerializer, #member, zCODE_REF)

zCStatus zCTestAll::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_bFlag);
    _zSERIALIZE(m_iInt);
    _zSERIALIZE(m_uUInt);
    _zSERIALIZE(m_i16Short);
    _zSERIALIZE(m_u16Short);
    _zSERIALIZE(m_uByte);
    _zSERIALIZE(m_fFloat);
    _zSERIALIZE(m_i64Big);
    _zSERIALIZE(m_u64Big);
    _zSERIALIZE(m_sText);
    _zSERIALIZE(m_sWide);
    const zUInt uFixed = a_rSerializer.IsSaving() ? zStrLen(m_acFixed) : zUInt(sizeof(m_acFixed));
    if (a_rSerializer.Serialize(m_acFixed, uFixed, "m_acFixed").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_acFixed", zCODE_REF);
    if (a_rSerializer.Serialize(static_cast<void*>(m_auBlob), zUInt(sizeof(m_auBlob)), "m_auBlob").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_auBlob", zCODE_REF);
    _zSERIALIZE(m_v2);
    _zSERIALIZE(m_v3);
    _zSERIALIZE(m_v4);
    _zSERIALIZE(m_m4);
    _zSERIALIZE(m_u2);
    _zSERIALIZE(m_oRect);
    _zSERIALIZE(m_eColour);
    _zSERIALIZE(m_vfValues);
    _zSERIALIZE(m_vsNames);
    _zSERIALIZE(m_vv3Points);
    _zSERIALIZE(m_voInner);
    _zSERIALIZE(m_auTriple);
    _zSERIALIZE(m_abFlags);
    _zSERIALIZE(m_oBits);
    _zSERIALIZE(m_mRamp);
    _zSERIALIZE(m_oInner);
    _zSERIALIZE(m_pOther);
    _zSERIALIZE(m_pSelf);
    _zSERIALIZE(m_vpChildren);
    return zSuccess;
}

bool zCTestAll::IsEqual(const zCTestAll& a_rOther) const
{
    bool bEqual =
        m_bFlag == a_rOther.m_bFlag && m_iInt == a_rOther.m_iInt && m_uUInt == a_rOther.m_uUInt &&
        m_i16Short == a_rOther.m_i16Short && m_u16Short == a_rOther.m_u16Short && m_uByte == a_rOther.m_uByte &&
        m_fFloat == a_rOther.m_fFloat && m_i64Big == a_rOther.m_i64Big && m_u64Big == a_rOther.m_u64Big &&
        m_sText == a_rOther.m_sText && m_sWide == a_rOther.m_sWide && zStrCmp(m_acFixed, a_rOther.m_acFixed) == 0 &&
        zMemEq(m_auBlob, a_rOther.m_auBlob, sizeof(m_auBlob)) && m_v2 == a_rOther.m_v2 && m_v3 == a_rOther.m_v3 &&
        zMemEq(&m_v4, &a_rOther.m_v4, sizeof(m_v4)) && zMemEq(&m_m4, &a_rOther.m_m4, sizeof(m_m4)) &&
        m_u2 == a_rOther.m_u2 && zMemEq(&m_oRect, &a_rOther.m_oRect, sizeof(m_oRect)) &&
        m_eColour == a_rOther.m_eColour && _VectorsEqual(m_vfValues, a_rOther.m_vfValues) &&
        _VectorsEqual(m_vsNames, a_rOther.m_vsNames) && _VectorsEqual(m_vv3Points, a_rOther.m_vv3Points) &&
        _VectorsEqual(m_voInner, a_rOther.m_voInner) && zMemEq(m_auTriple, a_rOther.m_auTriple, sizeof(m_auTriple)) &&
        zMemEq(&m_abFlags, &a_rOther.m_abFlags, sizeof(m_abFlags)) &&
        m_oBits.GetStore() == a_rOther.m_oBits.GetStore() && m_mRamp.GetLength() == a_rOther.m_mRamp.GetLength() &&
        m_oInner == a_rOther.m_oInner && (m_pOther == nullptr) == (a_rOther.m_pOther == nullptr) &&
        (m_pSelf == this) == (a_rOther.m_pSelf == &a_rOther) &&
        m_vpChildren.GetLength() == a_rOther.m_vpChildren.GetLength();
    for (zUInt uIndex = 0; bEqual && uIndex < m_mRamp.GetLength(); ++uIndex)
        bEqual = m_mRamp.m_vObjects[uIndex].m_tKey == a_rOther.m_mRamp.m_vObjects[uIndex].m_tKey &&
                 m_mRamp.m_vObjects[uIndex].m_tValue == a_rOther.m_mRamp.m_vObjects[uIndex].m_tValue;
    for (zUInt uIndex = 0; bEqual && uIndex < m_vpChildren.GetLength(); ++uIndex)
        bEqual = m_vpChildren[uIndex]->IsEqual(*a_rOther.m_vpChildren[uIndex]);
    if (bEqual && m_pOther != nullptr && m_pOther != this)
        bEqual = m_pOther->m_iInt == a_rOther.m_pOther->m_iInt;
    return bEqual;
}

void zCTestVersioned::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 3);
}

zCStatus zCTestVersioned::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_iOld);
    // Data saved before version 1.3 has no m_iNew.
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor < 3)
        return zSuccess;
    _zSERIALIZE(m_iNew);
    return zSuccess;
}

zCStatus zCTestRenamed::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_iValue);
    return zSuccess;
}

bool zCTestRenamed::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (a_rInfo.HandleClassNameChange(zCTStrLiteral<char>("zCTestOldName"), zCTStrLiteral<char>("zCTestRenamed")))
        return true;
    return zISerializable::HandleSerializationChange(a_rInfo);
}

zCStatus zCTestTree::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_voChildren);
    _zSERIALIZE(m_vfValues);
    return zSuccess;
}

zCStatus zCTestEnumHolder::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_eColour);
    return zSuccess;
}

zCStatus zCTestListed::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_iValue);
    return zSuccess;
}

zCTestListHolder::~zCTestListHolder()
{
    while (zCTestListed* pItem = m_lItems.IsEmpty() ? nullptr : m_lItems.GetFirstNode())
    {
        m_lItems.Remove(*pItem);
        delete pItem;
    }
}

zCStatus zCTestListHolder::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_lItems);
    _zSERIALIZE(m_v2fGrid);
    return zSuccess;
}

zCStatus zCTestPostLoad::Serialize(zISerializer& a_rSerializer)
{
    _zSERIALIZE(m_pPeer);
    return zSuccess;
}
