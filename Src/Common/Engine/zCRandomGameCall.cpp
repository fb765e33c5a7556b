#include "Engine/zCRandomGameCall.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Reflection/zMetaConstraints.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"
#include "Serialization/zSerializationHelpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

void zCRandomGameCallEntry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Entry"));
    zMETA_ATTRIBUTE(18036, m_oSignal);
    zMETA_ATTRIBUTE(18037, m_fProbability).AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f));
}

zCStatus zCRandomGameCallEntry::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (m_oSignal.Serialize(a_rSerializer, "").IsFailure() || a_rSerializer.Serialize(m_fProbability, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading() && GetWeight() != m_fProbability)
    {
        zLOG_ERROR("Random call entry with the weight {0}: counted as 0", m_fProbability);
        m_fProbability = 0.0f;
    }
    return zSuccess;
}

void zCRandomGameCallEntry::GetDebugName(zCTString<char>& a_rsOut) const
{
    zUInt uIndex = 0;
    if (m_pRandomCall != nullptr && m_pRandomCall->FindEntry(*this, uIndex))
    {
        char acText[64];
        std::snprintf(acText, sizeof(acText), "Signal %d (% 3.00f%%)", int(uIndex),
                      double(GetNormalizedProbability() * 100.0f));
        a_rsOut += zCTStr<char>(acText, std::strlen(acText));
        return;
    }
    const zIMetaClass& rMetaClass = GetMetaClass();
    a_rsOut += rMetaClass.GetLabel().IsEmpty() ? rMetaClass.GetName() : rMetaClass.GetLabel();
}

void zCRandomGameCallEntry::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                                      const zIGameAtom* a_pAtom) const
{
    m_oSignal.GameCheck(a_eCheck, a_rReport, a_pAtom);
}

zIGoPtrOwner* zCRandomGameCallEntry::GetRelayedOwner() const
{
    if (m_pRandomCall == nullptr || m_pRandomCall->GetSignal() == nullptr)
        return nullptr;
    return m_pRandomCall->GetSignal()->GetPtrOwner();
}

float zCRandomGameCallEntry::GetWeight() const
{
    return std::isfinite(m_fProbability) && m_fProbability > 0.0f ? m_fProbability : 0.0f;
}

float zCRandomGameCallEntry::GetNormalizedProbability() const
{
    if (m_pRandomCall == nullptr)
        return 1.0f;
    const float fTotal = m_pRandomCall->GetTotalProbability();
    if (fTotal > 1e-7f)
        return GetWeight() / fTotal;
    return 1.0f / float(m_pRandomCall->GetEntryCount());
}

void zCRandomGameCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Random signals"));
}

zCRandomGameCall::zCRandomGameCall(const zCRandomGameCall& a_rOther) : zIGameCall(a_rOther)
{
    for (zUInt uIndex = 0; uIndex < a_rOther.m_vpEntries.GetLength(); ++uIndex)
    {
        zCRandomGameCallEntry* pClone = nullptr;
        if (zISerializable::CloneObjectT(*a_rOther.m_vpEntries[uIndex], pClone).IsFailure() || pClone == nullptr)
        {
            _zAddErrorLine(zCODE_REF, zCTString<char>("Error cloning entry {0}", uIndex));
            _zStopError();
            continue;
        }
        pClone->m_pRandomCall = this;
        m_vpEntries.AddLast(pClone);
    }
}

zCRandomGameCall::~zCRandomGameCall()
{
    _DeleteEntries();
}

void zCRandomGameCall::_DeleteEntries()
{
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
    {
        zCRandomGameCallEntry* pEntry = m_vpEntries[uIndex];
        if (pEntry->m_oSignal.IsGameRegistered())
            pEntry->m_oSignal.OnGameUnregister();
        delete pEntry;
    }
    m_vpEntries.Clear();
}

zCStatus zCRandomGameCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (a_rSerializer.IsLoading())
        _DeleteEntries();
    const zCStatus oStatus = a_rSerializer.SerializeValue(m_vpEntries, "");
    if (a_rSerializer.IsLoading())
    {
        // Bad data may name one entry twice or leave holes; each entry is owned once.
        _zDropNullAndRepeatedPointers(m_vpEntries);
        for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
            m_vpEntries[uIndex]->m_pRandomCall = this;
    }
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

float zCRandomGameCall::GetTotalProbability() const
{
    float fTotal = 0.0f;
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        fTotal += m_vpEntries[uIndex]->GetWeight();
    // Weights that each fit a float may add up past it.
    return std::isfinite(fTotal) ? fTotal : std::numeric_limits<float>::max();
}

zUInt zCRandomGameCall::_GetRandomEntryIndex() const
{
    const zUInt uSignalsCount = m_vpEntries.GetLength();
    zASSERT(uSignalsCount > 0);
    if (uSignalsCount <= 1)
        return 0;
    const float fTotal = GetTotalProbability();
    if (!(fTotal > 1e-7f))
        return zUInt(std::rand()) % uSignalsCount;
    return _GetEntryIndexForDraw(std::rand() % 1000, fTotal);
}

zUInt zCRandomGameCall::_GetEntryIndexForDraw(zInt a_iDraw, float a_fTotal) const
{
    const zUInt uSignalsCount = m_vpEntries.GetLength();
    float fDraw = float(a_iDraw) * 0.001f * a_fTotal;
    for (zUInt uIndex = 0; uIndex + 1 < uSignalsCount; ++uIndex)
    {
        fDraw -= m_vpEntries[uIndex]->GetWeight();
        if (fDraw <= 0.0f)
            return uIndex;
    }
    return uSignalsCount - 1;
}

void zCRandomGameCall::Call()
{
    if (m_vpEntries.IsEmpty() || m_pSignal == nullptr || m_pSignal->m_pCurrentInfo == nullptr)
        return;
    m_vpEntries[_GetRandomEntryIndex()]->m_oSignal.Call(*m_pSignal->m_pCurrentInfo);
}

void zCRandomGameCall::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const
{
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        m_vpEntries[uIndex]->GameCheck(a_eCheck, a_rReport, a_pAtom);
}

void zCRandomGameCall::OnGameRegister()
{
    zCGameScene* pScene = GetSignalScene();
    zASSERT(pScene != 0);
    if (pScene == nullptr) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        m_vpEntries[uIndex]->m_oSignal.OnGameRegister(*pScene);
}

void zCRandomGameCall::OnGameUnregister()
{
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        if (m_vpEntries[uIndex]->m_oSignal.IsGameRegistered())
            m_vpEntries[uIndex]->m_oSignal.OnGameUnregister();
}

void zCRandomGameCall::OnSceneChanged()
{
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        if (m_vpEntries[uIndex]->m_oSignal.IsGameRegistered())
            m_vpEntries[uIndex]->m_oSignal.OnSceneChanged();
}

void zCRandomGameCall::AddEntry(zCRandomGameCallEntry& a_rEntry)
{
    zASSERT(a_rEntry.m_oSignal.IsGameRegistered() == false);
    if (a_rEntry.m_oSignal.IsGameRegistered()) [[unlikely]]
        return;
    a_rEntry.m_pRandomCall = this;
    m_vpEntries.AddCopy(&a_rEntry);
    if (m_pSignal != nullptr && m_pSignal->IsGameRegistered())
        a_rEntry.m_oSignal.OnGameRegister(*m_pSignal->GetScene());
}

zCRandomGameCallEntry& zCRandomGameCall::NewEntry()
{
    zCRandomGameCallEntry* pEntry = new zCRandomGameCallEntry();
    AddEntry(*pEntry);
    return *pEntry;
}

zCStatus zCRandomGameCall::CloneEntry(zUInt a_uIndex)
{
    zASSERT(a_uIndex < m_vpEntries.GetLength());
    zCRandomGameCallEntry* pClone = nullptr;
    if (a_uIndex >= m_vpEntries.GetLength() || zISerializable::CloneObjectT(*m_vpEntries[a_uIndex], pClone).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error cloning entry {0}", a_uIndex));
    m_vpEntries.InsertCopy(a_uIndex + 1, pClone);
    pClone->m_pRandomCall = this;
    if (m_pSignal != nullptr && m_pSignal->IsGameRegistered())
        pClone->m_oSignal.OnGameRegister(*m_pSignal->GetScene());
    return zSuccess;
}

void zCRandomGameCall::RemoveEntry(zUInt a_uIndex)
{
    zASSERT(a_uIndex < m_vpEntries.GetLength());
    if (a_uIndex >= m_vpEntries.GetLength()) [[unlikely]]
        return;
    zCRandomGameCallEntry* pEntry = m_vpEntries[a_uIndex];
    if (pEntry->m_oSignal.IsGameRegistered())
        pEntry->m_oSignal.OnGameUnregister();
    delete pEntry;
    m_vpEntries.RemoveAt(a_uIndex);
}

bool zCRandomGameCall::FindEntry(const zCRandomGameCallEntry& a_rEntry, zUInt& a_ruIndex) const
{
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        if (m_vpEntries[uIndex] == &a_rEntry)
        {
            a_ruIndex = uIndex;
            return true;
        }
    return false;
}
