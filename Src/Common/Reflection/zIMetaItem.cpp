#include "Reflection/zIMetaItem.h"

#include "Kernel/zStringFormat.h"

zIIconMetaItemUserDataApi* g_pIconMetaItemUserDataApi = nullptr;

zIMetaItem::zIMetaItem(bool a_bConstructionFlag1, bool a_bConstructionFlag2, zUInt32 a_uId) : m_uId(a_uId), m_uFlags(0)
{
    SetFlag(eFlagConstruction1, a_bConstructionFlag1);
    SetFlag(eFlagConstruction2, a_bConstructionFlag2);
}

zIMetaItem::~zIMetaItem()
{
    _ReleaseUserData();
}

void zIMetaItem::Clear()
{
    m_sName.Clear();
    m_sLabel.Clear();
    _ReleaseUserData();
}

void zIMetaItem::_ReleaseUserData()
{
    for (zUInt uIndex = 0; uIndex < m_vpUserData.GetLength(); ++uIndex)
    {
        zIMetaItemUserData* pUserData = m_vpUserData[uIndex];
        pUserData->OnRelease();
        delete pUserData;
    }
    m_vpUserData.Clear();
}

void zIMetaItem::SetName(const zCTStr<char>& a_sName)
{
    m_sName = a_sName;
}

void zIMetaItem::SetLabel(const zCTStr<char>& a_sLabel)
{
    m_sLabel = a_sLabel;
}

void zIMetaItem::_SetFlagTrue(zUInt a_uFlagIndex)
{
    zASSERT(a_uFlagIndex < sizeof(m_uFlags) * 8);
    if (a_uFlagIndex < sizeof(m_uFlags) * 8) [[likely]]
        m_uFlags |= zUInt32(1) << a_uFlagIndex;
}

void zIMetaItem::_SetFlagFalse(zUInt a_uFlagIndex)
{
    zASSERT(a_uFlagIndex < sizeof(m_uFlags) * 8);
    if (a_uFlagIndex < sizeof(m_uFlags) * 8) [[likely]]
        m_uFlags &= ~(zUInt32(1) << a_uFlagIndex);
}

bool zIMetaItem::_GetFlag(zUInt a_uFlagIndex) const
{
    zASSERT(a_uFlagIndex < sizeof(m_uFlags) * 8);
    return a_uFlagIndex < sizeof(m_uFlags) * 8 && (m_uFlags & (zUInt32(1) << a_uFlagIndex)) != 0;
}

void zIMetaItem::SetFlag(zUInt a_uFlagIndex, bool a_bVal)
{
    if (a_bVal)
        _SetFlagTrue(a_uFlagIndex);
    else
        _SetFlagFalse(a_uFlagIndex);
}

zIMetaItemUserData* zIMetaItem::FindUserData(zUInt32 a_uId) const
{
    for (zUInt uIndex = 0; uIndex < m_vpUserData.GetLength(); ++uIndex)
        if (m_vpUserData[uIndex]->GetId() == a_uId)
            return m_vpUserData[uIndex];
    return nullptr;
}

void zIMetaItem::_CheckNewUserDataKey(zUInt32 a_uId, const zCCodeRef& a_rCodeRef) const
{
    const zIMetaItemUserData* pFound = FindUserData(a_uId);
    if (pFound == nullptr) [[likely]]
        return;
    const zSizeT stFound = zSizeT(pFound);
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zSizeT(FindUserData(a_uId))", stFound)};
    zAssertion::_FailWithOperands("FindUserData(a_uId) == nullptr", "FindUserData(a_uId) == nullptr", a_rCodeRef,
                                  aOperands, 1);
}

void zIMetaItem::RemoveUserData(zUInt32 a_uId) const
{
    for (zUInt uIndex = 0; uIndex < m_vpUserData.GetLength(); ++uIndex)
    {
        zIMetaItemUserData* pUserData = m_vpUserData[uIndex];
        if (pUserData->GetId() != a_uId)
            continue;
        m_vpUserData.RemoveAt(uIndex);
        pUserData->OnRelease();
        delete pUserData;
        return;
    }
}

zIMetaItemUserData* zIMetaItem::GetIconData() const
{
    zASSERT(g_pIconMetaItemUserDataApi != 0);
    return FindUserData(c_uIconTextureMetaItemUserDataId);
}

template <class t_Char>
void _zStringFormatMetaItem(const zIMetaItem& a_rItem, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    const zCTStr<t_Char>& rsCode = a_rParam.As<zCTTextTypeFormatParam<t_Char>>().m_rsCode;
    static constexpr t_Char c_acDefaultCode[] = {'l', '(', 'i', ')', 0};
    const zCTStr<t_Char> sCode = rsCode.IsNotEmpty() ? rsCode : zCTStr<t_Char>(c_acDefaultCode, 4, 1, 1);
    for (zUInt uIndex = 0; uIndex < sCode.GetLength(); ++uIndex)
    {
        const t_Char cCode = sCode.GetBuffer()[uIndex];
        if (cCode == t_Char('i'))
        {
            const zUInt32 uId = a_rItem.GetId();
            _zStringFormatInteger<zUInt32, t_Char>(&uId, a_rsOut, zCTTextTypeFormatParam<t_Char>::GetDefault());
        }
        else if (cCode == t_Char('l'))
            a_rsOut += a_rItem.GetLabel();
        else if (cCode == t_Char('n'))
            a_rsOut += a_rItem.GetName();
        else if (cCode == t_Char('x'))
            a_rsOut.AddHexadecimal(zUInt64(reinterpret_cast<zPtrInt>(&a_rItem)));
        else
            a_rsOut += cCode;
    }
}

template void _zStringFormatMetaItem<char>(const zIMetaItem&, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatMetaItem<wchar_t>(const zIMetaItem&, zCTString<wchar_t>&, zITypeFormatParam&);

zCIconMetaItemUserDataBase::zCIconMetaItemUserDataBase() : zIMetaItemUserData(c_uIconTextureMetaItemUserDataId)
{
}

void zCIconMetaItemUserDataBase::SetFileName(const zCTStr<char>& a_sVal)
{
    zASSERT(a_sVal.IsNotEmpty());
    m_sFileName = a_sVal;
}
