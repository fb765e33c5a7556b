#include "Reflection/zCPointerMetaType.h"

#include "Reflection/zCTNativeMetaClass.h"

namespace
{
constinit const zSSizeAlign c_oPointerSizeAlign = {8, 8};

// The name until BuildNames has built the real one.
constinit const zCTStrLiteral<char> c_sConstructorName("zCPointerMetaType");
} // namespace

zCPointerMetaType::zCPointerMetaType(const zIMetaType& a_rPointee, bool a_bConst)
    : zIMetaType(c_uPointerMetaTypeId, a_bConst), m_pPointee(&a_rPointee)
{
    SetName(c_sConstructorName);
    SetLabel(zCTStrLiteral<char>("Pointer meta type"));
}

const zSSizeAlign& zCPointerMetaType::GetSizeAlign() const
{
    return c_oPointerSizeAlign;
}

bool zCPointerMetaType::DefaultConstructObject(void* a_pVal) const
{
    *static_cast<void**>(a_pVal) = nullptr;
    return true;
}

bool zCPointerMetaType::CopyConstructObject(void* a_pDst, const void* a_pSrc) const
{
    *static_cast<void**>(a_pDst) = *static_cast<void* const*>(a_pSrc);
    return true;
}

zIMetaAspect& zCPointerMetaType::GetDefaultAspect() const
{
    return zGetMetaClass<void*>().GetDefaultAspect();
}

zIMetaAdapter* zCPointerMetaType::FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                                              bool a_bRecursive) const
{
    return zGetMetaClass<void*>().FindAdapter(a_pAccessType, a_pAspect, a_bRecursive);
}

void zCPointerMetaType::AppendFullId(zCMetaTypeFullId& a_rFullId) const
{
    a_rFullId.Append(zuVoidPtrTypeId, IsConst());
    m_pPointee->AppendFullId(a_rFullId);
}

void zCPointerMetaType::AppendName(zCTString<char>& a_rsOut) const
{
    m_pPointee->AppendName(a_rsOut);
    if (IsConst())
        a_rsOut += zCTStrLiteral<char>(" const");
    a_rsOut += '*';
}

void zCPointerMetaType::AppendLabel(zCTString<char>& a_rsOut) const
{
    m_pPointee->AppendLabel(a_rsOut);
    if (IsConst())
        a_rsOut += zCTStrLiteral<char>(" const");
    a_rsOut += '*';
}

void zCPointerMetaType::BuildNames()
{
    if (m_sName.GetBuffer() != c_sConstructorName.GetBuffer())
        return;
    const_cast<zIMetaType*>(m_pPointee)->BuildNames();
    zCTString<char> sName;
    m_pPointee->AppendName(sName);
    if (IsConst())
        sName += zCTStrLiteral<char>(" const");
    sName += '*';
    zCTString<char> sLabel(zCTStrLiteral<char>("Pointer to "));
    if (IsConst())
        sLabel += zCTStrLiteral<char>("constant ");
    sLabel += m_pPointee->GetLabel();
    SetName(sName);
    SetLabel(sLabel);
}

bool zCPointerMetaType::IsKindOf(const zIMetaType& a_rType) const
{
    if (a_rType.GetId() == zuVoidPtrTypeId)
        return true;
    if (a_rType.GetItemType() != PointerType)
        return false;
    const zIMetaType& rOtherPointee = *static_cast<const zCPointerMetaType&>(a_rType).m_pPointee;
    if (rOtherPointee.IsSameType(zGetMetaClass<void>()))
        return true;
    return m_pPointee->IsKindOf(rOtherPointee);
}

bool zCPointerMetaType::IsSameType(const zIMetaType& a_rType) const
{
    if (a_rType.IsConst() != IsConst() || a_rType.GetItemType() != PointerType)
        return false;
    return m_pPointee->IsSameType(*static_cast<const zCPointerMetaType&>(a_rType).m_pPointee);
}
