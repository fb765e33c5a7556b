#include "Reflection/zCReferenceMetaType.h"

namespace
{
constinit const zSSizeAlign c_oReferenceSizeAlign = {8, 8};
} // namespace

zCReferenceMetaType::zCReferenceMetaType(const zIMetaType& a_rType)
    : zIMetaType(c_uReferenceMetaTypeId, true), m_pType(&a_rType)
{
    SetName(zCTStrLiteral<char>("zCReferenceMetaType"));
    SetLabel(zCTStrLiteral<char>("Reference meta type"));
}

const zSSizeAlign& zCReferenceMetaType::GetSizeAlign() const
{
    return c_oReferenceSizeAlign;
}

bool zCReferenceMetaType::DefaultConstructObject(void* a_pVal) const
{
    if (a_pVal != nullptr)
        *static_cast<void**>(a_pVal) = nullptr;
    return a_pVal != nullptr;
}

bool zCReferenceMetaType::CopyConstructObject(void* a_pDst, const void* a_pSrc) const
{
    if (a_pDst != nullptr)
        *static_cast<void**>(a_pDst) = *static_cast<void* const*>(a_pSrc);
    return a_pDst != nullptr;
}

void zCReferenceMetaType::AppendFullId(zCMetaTypeFullId& a_rFullId) const
{
    a_rFullId.Append(zuReferenceMarkerTypeId, true);
    m_pType->AppendFullId(a_rFullId);
}

void zCReferenceMetaType::AppendName(zCTString<char>& a_rsOut) const
{
    m_pType->AppendName(a_rsOut);
    a_rsOut += '&';
}

void zCReferenceMetaType::AppendLabel(zCTString<char>& a_rsOut) const
{
    m_pType->AppendLabel(a_rsOut);
    a_rsOut += '&';
}

bool zCReferenceMetaType::IsKindOf(const zIMetaType& a_rType) const
{
    return a_rType.GetItemType() == ReferenceType &&
           m_pType->IsKindOf(*static_cast<const zCReferenceMetaType&>(a_rType).m_pType);
}

bool zCReferenceMetaType::IsSameType(const zIMetaType& a_rType) const
{
    return a_rType.GetItemType() == ReferenceType &&
           m_pType->IsSameType(*static_cast<const zCReferenceMetaType&>(a_rType).m_pType);
}
