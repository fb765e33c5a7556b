#include "Reflection/zCPlainMetaType.h"

#include "Reflection/zIMetaClass.h"

zCPlainMetaType::zCPlainMetaType(const zIMetaType& a_rType, bool a_bConst)
    : zIMetaType(c_uPlainMetaTypeId, a_bConst), m_pType(&a_rType)
{
    SetName(zCTStrLiteral<char>("zCPlainMetaType"));
    SetLabel(zCTStrLiteral<char>("Plain meta type"));
}

void zCPlainMetaType::AppendFullId(zCMetaTypeFullId& a_rFullId) const
{
    a_rFullId.Append(m_pType->GetId(), IsConst());
}

template <class t_Char>
void zCPlainMetaType::_AppendText(zCTString<t_Char>& a_rsOut, bool a_bLabel) const
{
    if (a_bLabel)
        m_pType->AppendLabel(a_rsOut);
    else
        m_pType->AppendName(a_rsOut);
    if (IsConst())
        a_rsOut += zCTStrLiteral<char>(" const");
}

void zCPlainMetaType::AppendName(zCTString<wchar_t>& a_rsOut) const
{
    _AppendText(a_rsOut, false);
}

void zCPlainMetaType::AppendName(zCTString<char>& a_rsOut) const
{
    _AppendText(a_rsOut, false);
}

void zCPlainMetaType::AppendLabel(zCTString<wchar_t>& a_rsOut) const
{
    _AppendText(a_rsOut, true);
}

void zCPlainMetaType::AppendLabel(zCTString<char>& a_rsOut) const
{
    _AppendText(a_rsOut, true);
}

bool zCPlainMetaType::IsSameType(const zIMetaType& a_rType) const
{
    return a_rType.GetItemType() == PlainType && static_cast<const zCPlainMetaType&>(a_rType).m_pType == m_pType;
}

bool zCPlainMetaType::IsKindOf(const zIMetaType& a_rType) const
{
    return a_rType.GetItemType() == PlainType &&
           m_pType->IsKindOf(*static_cast<const zCPlainMetaType&>(a_rType).m_pType);
}

zIMetaAspect& zCPlainMetaType::GetDefaultAspect() const
{
    return m_pType->GetDefaultAspect();
}

zIMetaAdapter* zCPlainMetaType::FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                                            bool a_bRecursive) const
{
    return m_pType->FindAdapter(a_pAccessType, a_pAspect, a_bRecursive);
}

const zIMetaType& zCPlainMetaType::GetObjectBestMetaClass(const void* a_pVal) const
{
    return m_pType->GetObjectBestMetaClass(a_pVal);
}

void* zCPlainMetaType::AllocateObject() const
{
    return m_pType->AllocateObject();
}

void zCPlainMetaType::FreeObject(void* a_pVal) const
{
    m_pType->FreeObject(a_pVal);
}

bool zCPlainMetaType::DefaultConstructObject(void* a_pVal) const
{
    return m_pType->DefaultConstructObject(a_pVal);
}

bool zCPlainMetaType::CopyConstructObject(void* a_pDst, const void* a_pSrc) const
{
    return m_pType->CopyConstructObject(a_pDst, a_pSrc);
}

void zCPlainMetaType::DestructObject(void* a_pVal) const
{
    m_pType->DestructObject(a_pVal);
}

const zSMetaClassVersion& zCPlainMetaType::GetTypeVersion() const
{
    if (m_pType->GetItemType() == Class)
        return static_cast<const zIMetaClass*>(m_pType)->GetVersion();
    return GetNullVersion();
}
