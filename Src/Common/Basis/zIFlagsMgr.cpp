#include "Basis/zIFlagsMgr.h"

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zGlobalFunctions.h"
#include "Serialization/zSTSerialize.h"

zDEFINE_GLOBAL_NODE_LIST(zIFlagsMgr, 0)

    void _zBasisGlobalFunction(bool a_bInit)
{
    if (a_bInit)
        return;
    if (zIFlagsMgr::zCGlobalList* plManagers = zIFlagsMgr::GetGlobalList())
        for (zIFlagsMgr* pMgr = plManagers->GetFirstNode(); pMgr != plManagers->End(); pMgr = plManagers->Next(pMgr))
            pMgr->ClearFlagNames();
}

namespace
{
zCGlobalFunction g_oBasisGlobalFunction(&_zBasisGlobalFunction, 1750);
} // namespace

void zCFlagDef::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Flag definition"));
}

zCStatus zCFlagDef::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_sName, "").IsFailure() || a_rSerializer.Serialize(m_bFirstOption, "").IsFailure() ||
        a_rSerializer.Serialize(m_bProfileDependent, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_cColor, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCFlagDef::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += m_sName;
}

void zIFlagsMgr::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("zIFlagsMgr"));
}

zIFlagsMgr::zIFlagsMgr()
{
    for (zUInt uIndex = 0; uIndex < c_uFlagsCount; ++uIndex)
        m_aoFlagDefs[uIndex].m_sName = zCTString<char>("Flag {}", uIndex);
}

zIFlagsMgr::zIFlagsMgr(const zIFlagsMgr& a_rOther) : zISerializable(a_rOther), zCTGlobalListNode<zIFlagsMgr, 0>()
{
    for (zUInt uIndex = 0; uIndex < c_uFlagsCount; ++uIndex)
        m_aoFlagDefs[uIndex] = a_rOther.m_aoFlagDefs[uIndex];
}

zIFlagsMgr& zIFlagsMgr::operator=(const zIFlagsMgr& a_rOther)
{
    for (zUInt uIndex = 0; uIndex < c_uFlagsCount; ++uIndex)
        m_aoFlagDefs[uIndex] = a_rOther.m_aoFlagDefs[uIndex];
    return *this;
}

zCStatus zIFlagsMgr::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_aoFlagDefs, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zIFlagsMgr::ClearFlagNames()
{
    for (zCFlagDef& rDef : m_aoFlagDefs)
        rDef.m_sName.Clear();
}

zCStatus zIFlagsMgr::SerializeFlags(zISerializer& a_rSerializer, zIFlagSet& a_rSet, const char*, const char*) const
{
    return _SerializeFlagSet(a_rSerializer, a_rSet);
}

zCStatus zIFlagsMgr::_SerializeFlagSet(zISerializer& a_rSerializer, zIFlagSet& a_rSet)
{
    zUInt32 uReserved = 0;
    if (a_rSerializer.Serialize(uReserved, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    zUInt64 u64Mask = a_rSet.GetMask();
    if (a_rSerializer.Serialize(u64Mask, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    a_rSet.SetMask(u64Mask);
    zUInt64 u64Reserved = 0;
    if (a_rSerializer.Serialize(u64Reserved, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    uReserved = 0;
    if (a_rSerializer.Serialize(uReserved, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zUInt32 zIFlagsMgr::FindFlagIndex(const zCTStr<char>& a_sName) const
{
    for (zUInt uIndex = 0; uIndex < c_uFlagsCount; ++uIndex)
        if (m_aoFlagDefs[uIndex].m_sName == a_sName)
            return zUInt32(uIndex);
    return c_uNoFlag;
}

bool zIFlagsMgr::HasProfileDependentFlag() const
{
    for (const zCFlagDef& rDef : m_aoFlagDefs)
        if (rDef.m_bProfileDependent)
            return true;
    return false;
}

zUInt zIFlagsMgr::_Checked(zUInt a_uIndex)
{
    zASSERT_LT(a_uIndex, c_uFlagsCount);
    return a_uIndex < c_uFlagsCount ? a_uIndex : 0;
}
