#include "Kernel/zCTimer2.h"

#include "Kernel/zCTVector.h"
#include "Kernel/zLog.h"

namespace
{
// Constant-initialised: root timers of other statics may enter it first.
constinit zCTVector<zCTimer2*> g_vpRootTimers;

zUInt32 g_uTimerStartCounter = 0;

const char* const c_aszMeasureModeNames[] = {"Instant", "Mean", "Max"};
} // namespace

const char* zSTimerMeasureMode::GetName(EType a_eMode)
{
    if (zUInt(a_eMode) >= zUInt(_Count)) [[unlikely]]
    {
        zAssertion::_Fail("a_uVal < zUInt(t_EnumStruct::_Count)", "a_uVal < zUInt(t_EnumStruct::_Count)", zCODE_REF);
        return c_aszMeasureModeNames[0];
    }
    return c_aszMeasureModeNames[a_eMode];
}

zCTimer2::zCTimer2(const zCTStr<char>& a_rsName, zCTimer2& a_rParent) : m_sName(a_rsName)
{
    zASSERT(&a_rParent != this);
    if (&a_rParent != this)
        a_rParent.AddChild(*this);
}

zCTimer2::zCTimer2(const zCTStr<char>& a_rsName) : m_sName(a_rsName)
{
}

zCTimer2::zCTimer2() : m_sName(zCTStrLiteral<char>("Unnamed"))
{
}

zCTimer2::~zCTimer2()
{
    if (zCTimer2* pParent = GetParent())
        pParent->RemoveChild(*this);
    while (GetChildren().IsNotEmpty())
        RemoveChild(*GetChildren().Begin());
    if (m_bRegistered)
    {
        g_vpRootTimers.Remove(this);
        m_bRegistered = false;
    }
}

void zCTimer2::_Notify(ENotify a_eNotify, zCTimer2& a_rTimer, bool a_bSubtree)
{
    zCRootTimer* pRoot = dynamic_cast<zCRootTimer*>(GetRootTimer());
    if (pRoot == nullptr || pRoot->GetListeners().IsEmpty())
        return;
    const zCTNodeList<zITimerListener>& rListeners = pRoot->GetListeners();
    for (zITimerListener* pListener = rListeners.Begin(); pListener != rListeners.End();
         pListener = rListeners.Next(pListener))
    {
        if (a_eNotify == ENotify::Added)
            pListener->OnTimerAdded(a_rTimer);
        else if (a_eNotify == ENotify::Removed)
            pListener->OnTimerRemoved(a_rTimer);
        else
            pListener->OnTimerNameChanged(a_rTimer);
    }
    if (!a_bSubtree)
        return;
    for (zCTimer2* pChild = a_rTimer.GetChildren().Begin(); pChild != a_rTimer.GetChildren().End();
         pChild = a_rTimer.GetChildren().Next(pChild))
        _Notify(a_eNotify, *pChild, true);
}

void zCTimer2::AddChild(zCTimer2& a_rChild, bool)
{
    zASSERT(&a_rChild != this);
    zASSERT(a_rChild.HasParent() == false);
    if (&a_rChild == this || a_rChild.HasParent()) [[unlikely]]
        return;
    AddChildLast(a_rChild);
    _Notify(ENotify::Added, a_rChild, true);
}

void zCTimer2::RemoveChild(zCTimer2& a_rChild)
{
    zASSERT(&a_rChild != this);
    if (&a_rChild == this) [[unlikely]]
        return;
    if (a_rChild.GetParent() == this)
        _Notify(ENotify::Removed, a_rChild, true);
    zCTHierarchyNode<zCTimer2>::RemoveChild(a_rChild);
}

void zCTimer2::SetName(const zCTStr<char>& a_rsName)
{
    m_sName = a_rsName;
    _Notify(ENotify::NameChanged, *this, false);
}

void zCTimer2::AppendFullName(zCTString<char>& a_rsOut) const
{
    if (const zCTimer2* pParent = GetParent())
    {
        pParent->AppendFullName(a_rsOut);
        a_rsOut += '>';
    }
    a_rsOut += m_sName;
}

double zCTimer2::GetAverageMicroTime() const
{
    return TicksToMicroTime(GetMeasure(zSTimerMeasureMode::Mean));
}

double zCTimer2::TicksToMicroTime(zUInt64 a_u64Ticks) const
{
    return m_pTicker->TicksToSeconds(a_u64Ticks) * 1000000.0;
}

void zCTimer2::Start()
{
    if (m_bRoot)
    {
        m_uStartOrder = 0;
        g_uTimerStartCounter = 1;
    }
    else
    {
        m_uStartOrder = g_uTimerStartCounter++;
    }
    m_u64StartTicks = zCTicker::GetTicks();
}

void zCTimer2::Stop()
{
    AddMeasure(zCTicker::GetTicks() - m_u64StartTicks);
}

void zCTimer2::AddMeasure(zUInt64 a_u64Measure)
{
    m_u64LastMeasure = a_u64Measure;
    if (m_uCurMeasuresIndex >= c_uMeasuresCount)
        m_uCurMeasuresIndex = 0;
    if (m_uMeasuresCount >= c_uMeasuresCount)
    {
        // The oldest entry is about to be overwritten.
        const zUInt64 u64Oldest = m_auMeasure[m_uCurMeasuresIndex].m_u64Measure;
        zASSERT(m_u64MeasuresSum >= m_auMeasure[m_uCurMeasuresIndex].m_u64Measure);
        m_u64MeasuresSum -= u64Oldest <= m_u64MeasuresSum ? u64Oldest : m_u64MeasuresSum;
    }
    m_u64MeasuresSum += a_u64Measure;
    m_auMeasure[m_uCurMeasuresIndex] = SMeasure{m_uMeasuresCount, a_u64Measure};
    ++m_uMeasuresCount;
    ++m_uCurMeasuresIndex;
}

zUInt64 zCTimer2::GetMeasure(zSTimerMeasureMode::EType a_eMode) const
{
    switch (a_eMode)
    {
    case zSTimerMeasureMode::Instant:
        return m_u64LastMeasure;
    case zSTimerMeasureMode::Mean:
        if (m_uMeasuresCount >= c_uMeasuresCount)
            return m_u64MeasuresSum >> 8;
        return m_uMeasuresCount != 0 ? m_u64MeasuresSum / m_uMeasuresCount : 0;
    case zSTimerMeasureMode::Max:
        return GetWeightedMaxDuration();
    default:
        zASSERT_FALSE_MSG("Unknown measure mode");
        return 0;
    }
}

zUInt64 zCTimer2::GetMaxDuration() const
{
    const zUInt32 uValid = GetValidMeasuresCount();
    zUInt64 u64Max = 0;
    for (zUInt32 uEntry = 0; uEntry < uValid; ++uEntry)
        if (m_auMeasure[uEntry].m_u64Measure > u64Max)
            u64Max = m_auMeasure[uEntry].m_u64Measure;
    return u64Max;
}

zUInt64 zCTimer2::GetWeightedMaxDuration() const
{
    // Old peaks fade as newer measures arrive.
    const zUInt32 uValid = GetValidMeasuresCount();
    zUInt64 u64Max = 0;
    for (zUInt32 uEntry = 0; uEntry < uValid; ++uEntry)
    {
        const SMeasure& rMeasure = m_auMeasure[uEntry];
        float fWeight = 0.0f;
        if (rMeasure.m_uNumber < m_uMeasuresCount)
        {
            const float fAge = 1.0f - float(m_uMeasuresCount - rMeasure.m_uNumber) / float(uValid);
            fWeight = (fAge - 1.0f) * (fAge - 1.0f) * (fAge - 1.0f) + 1.0f;
        }
        const zUInt64 u64Value = zUInt64(double(fWeight) * double(rMeasure.m_u64Measure));
        if (u64Value > u64Max)
            u64Max = u64Value;
    }
    return u64Max;
}

zUInt64 zCTimer2::GetAverageDuration(zUInt32 a_uCount) const
{
    const zUInt32 uLast = m_uMeasuresCount < a_uCount ? m_uMeasuresCount : a_uCount;
    if (uLast == 0)
        return 0;
    const zUInt32 uTaken = uLast < c_uMeasuresCount ? uLast : c_uMeasuresCount;
    zUInt32 uEntry = m_uCurMeasuresIndex;
    zUInt64 u64Sum = 0;
    for (zUInt32 uStep = 0; uStep < uTaken; ++uStep)
    {
        uEntry = (uEntry == 0 ? c_uMeasuresCount : uEntry) - 1;
        u64Sum += m_auMeasure[uEntry].m_u64Measure;
    }
    return u64Sum / uTaken;
}

zRecursiveIteration::EType zCTimer2::Traverse(zCTimer2& a_rTimer, const zCVisitor& a_rVisitor)
{
    return _Traverse(a_rTimer, a_rVisitor);
}

zRecursiveIteration::EType zCTimer2::_Traverse(zCTimer2& a_rTimer, const zCVisitor& a_rVisitor)
{
    const zRecursiveIteration::EType eAnswer = a_rVisitor.Call(a_rTimer);
    if (eAnswer == zRecursiveIteration::SkipChildren)
        return zRecursiveIteration::Continue;
    if (eAnswer != zRecursiveIteration::Continue)
        return zRecursiveIteration::Stop;
    const zCTNodeList<zCTimer2, 0>& rlChildren = a_rTimer.GetChildren();
    for (zCTimer2* pChild = rlChildren.Begin(); pChild != rlChildren.End(); pChild = rlChildren.Next(pChild))
        if (_Traverse(*pChild, a_rVisitor) != zRecursiveIteration::Continue)
            return zRecursiveIteration::Stop;
    return zRecursiveIteration::Continue;
}

void zCTimer2::Reset()
{
    m_uMeasuresCount = 0;
    m_u64MeasuresSum = 0;
    m_u64LastMeasure = 0;
}

void zCTimer2::ResetRecursive()
{
    Reset();
    for (zCTimer2* pChild = GetChildren().Begin(); pChild != GetChildren().End(); pChild = GetChildren().Next(pChild))
        pChild->ResetRecursive();
}

zCTimer2* zCTimer2::FindTimer(const zCTStr<char>& a_rsName)
{
    if (m_sName == a_rsName)
        return this;
    for (zCTimer2* pChild = GetChildren().Begin(); pChild != GetChildren().End(); pChild = GetChildren().Next(pChild))
        if (zCTimer2* pFound = pChild->FindTimer(a_rsName))
            return pFound;
    return nullptr;
}

zCTimer2* zCTimer2::GetRootTimer()
{
    zCTimer2* pTop = this;
    while (pTop->GetParent() != nullptr)
        pTop = pTop->GetParent();
    return pTop->m_bRoot ? pTop : nullptr;
}

void zCTimer2::ReportString(zCTString<char>& a_rsOut, const zCTimer2ReportFormat& a_rFormat) const
{
    _Report(a_rsOut, a_rFormat, 0, GetAverageMicroTime());
}

void zCTimer2::_Report(zCTString<char>& a_rsOut, const zCTimer2ReportFormat& a_rFormat, zUInt a_uDepth,
                       double a_dReference) const
{
    const double dMicroTime = GetAverageMicroTime();
    if (a_rFormat.m_bCsv)
    {
        if (a_uDepth == 0)
            a_rsOut += "Name;Time (us);Percent;Count\n";
        AppendFullName(a_rsOut);
        a_rsOut += ';';
        a_rsOut.AddPrint("%5d;%f;%4d\n", zInt(dMicroTime), a_dReference != 0.0 ? dMicroTime / a_dReference : 0.0,
                         zInt(m_uMeasuresCount));
    }
    else
    {
        for (zUInt uLevel = 0; uLevel < a_uDepth; ++uLevel)
            a_rsOut += "    ";
        if (const zCTimer2* pParent = GetParent())
        {
            const zUInt64 u64ParentMean = pParent->GetMeasure(zSTimerMeasureMode::Mean);
            if (u64ParentMean == 0)
                a_rsOut += "(   %)";
            else
                a_rsOut.AddPrint("(% 3d%%)", zInt(GetMeasure(zSTimerMeasureMode::Mean) * 100 / u64ParentMean));
        }
        a_rsOut += m_sName;
        a_rsOut.AddPrint("(% 5d us)(% 4d) : \r\n", zInt(dMicroTime), zInt(m_uMeasuresCount));
    }
    for (const zCTimer2* pChild = GetChildren().Begin(); pChild != GetChildren().End();
         pChild = GetChildren().Next(pChild))
        pChild->_Report(a_rsOut, a_rFormat, a_uDepth + 1, a_dReference);
}

void zCTimer2::LogString(const zCTimer2ReportFormat& a_rFormat) const
{
    zCTString<char> sReport;
    ReportString(sReport, a_rFormat);
    const char* szLine = sReport.GetBuffer();
    const char* const szEnd = szLine + sReport.GetLength();
    while (szLine < szEnd)
    {
        const char* szLineEnd = szLine;
        while (szLineEnd < szEnd && *szLineEnd != '\n')
            ++szLineEnd;
        if (szLineEnd > szLine)
        {
            const zCTString<char> sLine(zCTStr<char>(szLine, zUInt(szLineEnd - szLine), 0, 0));
            zLOG_WARN("{0}", sLine);
        }
        szLine = szLineEnd + 1;
    }
}

zCRootTimer::zCRootTimer() : zCTimer2(zCTStrLiteral<char>("Root"))
{
    m_bRoot = true;
    Register();
}

zCRootTimer::~zCRootTimer()
{
    // The listeners hear of the children while this is still a root timer.
    while (GetChildren().IsNotEmpty())
        RemoveChild(*GetChildren().Begin());
    m_lListeners.Clear();
    m_bRoot = false;
}

void zCRootTimer::Register()
{
    if (m_bRegistered)
        return;
    g_vpRootTimers.AddCopy(this);
    m_bRegistered = true;
}

const zCTBuffer<zCTimer2* const> zCRootTimer::GetRootTimers()
{
    return zCTBuffer<zCTimer2* const>(g_vpRootTimers.GetBuffer(), g_vpRootTimers.GetLength());
}
