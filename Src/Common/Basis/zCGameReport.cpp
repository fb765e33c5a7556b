#include "Basis/zCGameReport.h"

#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zStringFormat.h"

#include <iterator>

namespace
{
zSGameReportCategory g_aoCategories[] = {
    {0, zCTString<char>("Others"), {}},
    {296294699, zCTString<char>("Level art"), {}},
    {296294700, zCTString<char>("VFX"), {}},
    {296294701, zCTString<char>("Level building"), {}},
    {296294702, zCTString<char>("Cinematics"), {}},
    {296294703, zCTString<char>("Localization"), {}},
    {296294704, zCTString<char>("Sounds"), {}},
    {296489921, zCTString<char>("Obsolete"), {}},
};

void _SetCategoryIcons(bool a_bInit)
{
    if (!a_bInit)
        return;
    static const zCTStrLiteral<char> c_asIcons[] = {
        "Editor\\Icon\\16-gameobject.png",  "Editor\\Icon\\texture-16.png",   "Editor\\Icon\\icon_vfx.png",
        "Editor\\Icon\\icon_level_16.png",  "Editor\\Icon\\cine-go.png",      "Editor\\Icon\\icon_loc_32.png",
        "Editor\\Icon\\speaker-yellow.png", "Editor\\Icon\\icon_cone_16.png",
    };
    static_assert(std::size(c_asIcons) == std::size(g_aoCategories));
    for (zUInt uIndex = 0; uIndex < std::size(g_aoCategories); ++uIndex)
        g_aoCategories[uIndex].m_sIcon = c_asIcons[uIndex];
}

zCGlobalFunction g_oGameReportCategoryIcons(&_SetCategoryIcons, 0);

void _LogLine(zSLogLevel::EType a_eLevel, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sText)
{
    zCLogData oData(&g_oLogChannelGeneral);
    oData.SetLevel(a_eLevel).SetCodeRef(a_rCodeRef).SetText(a_sText);
    zLog::_Log(oData);
}
} // namespace

const zSGameReportCategory& zSGameReportCategory::GetOthers()
{
    return g_aoCategories[0];
}

const zSGameReportCategory& zSGameReportCategory::GetLevelArt()
{
    return g_aoCategories[1];
}

const zSGameReportCategory& zSGameReportCategory::GetVfx()
{
    return g_aoCategories[2];
}

const zSGameReportCategory& zSGameReportCategory::GetLevelBuilding()
{
    return g_aoCategories[3];
}

const zSGameReportCategory& zSGameReportCategory::GetCinematics()
{
    return g_aoCategories[4];
}

const zSGameReportCategory& zSGameReportCategory::GetLocalization()
{
    return g_aoCategories[5];
}

const zSGameReportCategory& zSGameReportCategory::GetSounds()
{
    return g_aoCategories[6];
}

const zSGameReportCategory& zSGameReportCategory::GetObsolete()
{
    return g_aoCategories[7];
}

zCGameReport::~zCGameReport()
{
    Clear();
}

zCGameReportEntry& zCGameReport::AddEntry(zSGameReportLevel::EType a_eLevel, const zCTStr<char>& a_sMessage,
                                          const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom)
{
    zASSERT_OP_AS(zUInt(a_eLevel), <, zUInt(zSGameReportLevel::_Count), "zUInt(a_eLevel)",
                  "zUInt(zSGameReportLevel::_Count)");
    // Counted as an error rather than out of the counts' bounds.
    if (zUInt(a_eLevel) >= zUInt(zSGameReportLevel::_Count)) [[unlikely]]
        a_eLevel = zSGameReportLevel::Error;
    zCGameReportEntry& rEntry = *new zCGameReportEntry(a_eLevel, a_sMessage, a_rCodeRef);
    zASSERT(rEntry.m_pReport == 0);
    rEntry.m_pReport = this;
    rEntry.m_pAtom = a_pAtom;
    m_vpEntries.AddCopy(&rEntry);
    ++m_auCounts[a_eLevel];
    if (m_pListener != nullptr)
        m_pListener->OnEntryAdded(rEntry);
    return rEntry;
}

zCGameReportEntry& zCGameReport::AddInfo(const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef)
{
    return AddEntry(zSGameReportLevel::Info, a_sMessage, a_rCodeRef, nullptr);
}

zCGameReportEntry& zCGameReport::AddWarning(const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef)
{
    return AddEntry(zSGameReportLevel::Warn, a_sMessage, a_rCodeRef, nullptr);
}

zCGameReportEntry& zCGameReport::AddError(const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef)
{
    return AddEntry(zSGameReportLevel::Error, a_sMessage, a_rCodeRef, nullptr);
}

void zCGameReport::RemoveEntry(zCGameReportEntry& a_rVal)
{
    zASSERT(a_rVal.m_pReport == this);
    if (a_rVal.m_pReport != this) [[unlikely]]
        return;
    if (m_pListener != nullptr)
        m_pListener->OnEntryRemoving(a_rVal);
    --m_auCounts[a_rVal.m_eLevel];
    m_vpEntries.Remove(&a_rVal);
    delete &a_rVal;
}

void zCGameReport::Clear()
{
    if (m_pListener != nullptr)
        m_pListener->OnReportClearing(*this);
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        delete m_vpEntries[uIndex];
    m_vpEntries.Clear();
    for (zUInt32& ruCount : m_auCounts)
        ruCount = 0;
}

bool zCGameReport::HasEntriesFromLevel(zSGameReportLevel::EType a_eLevel) const
{
    for (zUInt uLevel = zUInt(a_eLevel); uLevel < zSGameReportLevel::_Count; ++uLevel)
        if (m_auCounts[uLevel] != 0)
            return true;
    return false;
}

zSGameReportLevel::EType zCGameReport::GetLowestLevel() const
{
    for (zUInt uLevel = 0; uLevel < zSGameReportLevel::_Count; ++uLevel)
        if (m_auCounts[uLevel] != 0)
            return zSGameReportLevel::EType(uLevel);
    return zSGameReportLevel::_Count;
}

zSGameReportLevel::EType zCGameReport::Log(zUInt32 (&a_rauCounts)[zSGameReportLevel::_Count],
                                           const zCTStr<char>& a_sTitle) const
{
    for (zUInt32& ruCount : a_rauCounts)
        ruCount = 0;
    for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
        ++a_rauCounts[m_vpEntries[uIndex]->m_eLevel];
    zSGameReportLevel::EType eWorst = zSGameReportLevel::_Count;
    for (zUInt uLevel = 0; uLevel < zSGameReportLevel::_Count; ++uLevel)
        if (a_rauCounts[uLevel] != 0)
            eWorst = zSGameReportLevel::EType(uLevel);
    if (m_vpEntries.IsEmpty())
        return zSGameReportLevel::_Count;

    const zCTString<char> sScope = zStringFormat("{0}, {1} {2}, {3} {4}, {5} {6}", a_sTitle, a_rauCounts[0],
                                                 zSGameReportLevel::GetName(zSGameReportLevel::Info), a_rauCounts[1],
                                                 zSGameReportLevel::GetName(zSGameReportLevel::Warn), a_rauCounts[2],
                                                 zSGameReportLevel::GetName(zSGameReportLevel::Error));
    zCLogData oScopeData(&g_oLogChannelGeneral);
    oScopeData.SetLevel(zSGameReportLevel::GetLogLevel(eWorst)).SetCodeRef(zCODE_REF).SetText(sScope);
    const zCLogScope oScope(oScopeData);
    for (zUInt uLevel = 0; uLevel < zSGameReportLevel::_Count; ++uLevel)
    {
        if (a_rauCounts[uLevel] == 0)
            continue;
        const zSLogLevel::EType eLogLevel = zSGameReportLevel::GetLogLevel(zSGameReportLevel::EType(uLevel));
        for (zUInt uIndex = 0; uIndex < m_vpEntries.GetLength(); ++uIndex)
            if (const zCGameReportEntry& rEntry = *m_vpEntries[uIndex]; zUInt(rEntry.m_eLevel) == uLevel)
                _LogLine(eLogLevel, rEntry.m_oCodeRef, rEntry.m_sMessage);
    }
    return eWorst;
}
