#include "Kernel/zCContextStack.h"

void zCContextStack::Push(zTAppendFunc a_pfAppend, const void* a_pData)
{
    zASSERT_LT(m_uCurDepth, zUInt(mc_uDepthMax));
    zASSERT_NOT_NULL(a_pfAppend);
    if (m_uCurDepth >= mc_uDepthMax || a_pfAppend == nullptr) [[unlikely]]
        return;
    m_aoData[m_uCurDepth].m_pfAppend = a_pfAppend;
    m_aoData[m_uCurDepth].m_pData = a_pData;
    ++m_uCurDepth;
}

void zCContextStack::Pop()
{
    zASSERT_GT(m_uCurDepth, zUInt(0));
    if (m_uCurDepth > 0) [[likely]]
        --m_uCurDepth;
}

const zCContextStack::zSContextStackData& zCContextStack::GetData(zUInt a_uDepth) const
{
    zASSERT_LT(a_uDepth, m_uCurDepth);
    return m_aoData[a_uDepth < mc_uDepthMax ? a_uDepth : mc_uDepthMax - 1];
}

void zCContextStack::Append(zCTString<char>& a_rsOut, zUInt a_uDepth, const zCContextStackLogContext& a_rLogContext)
{
    zASSERT_LT(a_uDepth, m_uCurDepth);
    if (a_uDepth >= m_uCurDepth) [[unlikely]]
        return;
    if (m_bInAppend)
    {
        a_rsOut += "[Recursive context stack log]";
        return;
    }
    m_bInAppend = true;
    const zSContextStackData& rData = m_aoData[a_uDepth];
    zASSERT_NOT_NULL(rData.m_pfAppend);
    if (rData.m_pfAppend != nullptr)
        rData.m_pfAppend(a_rsOut, rData.m_pData, a_rLogContext);
    m_bInAppend = false;
}

void zCContextStack::AppendAll(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsSeparator,
                               const zCContextStackLogContext& a_rLogContext)
{
    for (zUInt uIndex = 0; uIndex < m_uCurDepth; ++uIndex)
    {
        const zSContextStackData& rData = m_aoData[uIndex];
        bool bSeen = false;
        for (zUInt uBelow = 0; uBelow < uIndex && !bSeen; ++uBelow)
            bSeen = m_aoData[uBelow].m_pfAppend == rData.m_pfAppend && m_aoData[uBelow].m_pData == rData.m_pData;
        if (bSeen)
            continue;
        const zUInt uLength = a_rsOut.GetLength();
        Append(a_rsOut, uIndex, a_rLogContext);
        if (a_rsOut.GetLength() > uLength)
            a_rsOut += a_rsSeparator;
    }
}

void zCContextStack::AppendSz(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    const char* szVal = static_cast<const char*>(a_pData);
    zASSERT_NOT_NULLPTR(szVal);
    if (szVal != nullptr)
        a_rsOut += zCTStr<char>(szVal);
}

void zCContextStack::AppendStr(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    if (a_pData != nullptr)
        a_rsOut += *static_cast<const zCTStr<char>*>(a_pData);
}

zCContextStackScope::zCContextStackScope(zCContextStack& a_rStack, const zCTStr<char>& a_rsText)
    : m_rStack(a_rStack), m_sText(a_rsText)
{
    m_rStack.Push(&zCContextStack::AppendStr, &m_sText);
}

zCContextStackScope::zCContextStackScope(zCContextStack& a_rStack, const char* a_szText)
    : zCContextStackScope(a_rStack, zCTStr<char>(a_szText))
{
}

zCContextStackScope::~zCContextStackScope()
{
    m_rStack.Pop();
}
