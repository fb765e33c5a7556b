#include "Kernel/zSPerformanceProfile.h"

#include "Kernel/zCommandLine.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"

namespace
{
zSPerformanceProfile::EType g_eCurrentProfile = zSPerformanceProfile::ePC_Medium;
zSPerformanceProfile::zCOnChangedSignal g_oOnChangedSignal;

zCGlobalFunction g_oPlatformProfileFunction(&_zInitTermPlatformProfile, 39999);

// A table of one row per value of the enumeration.
template <class t_EnumStruct, class T, zSizeT N>
const T& _EnumTable(zUInt a_uVal, const T (&a_atTable)[N])
{
    static_assert(N == zSizeT(t_EnumStruct::_Count), "one row per value");
    zASSERT_OP_AS(a_uVal, <, zUInt(t_EnumStruct::_Count), "a_uVal", "zUInt(t_EnumStruct::_Count)");
    return a_atTable[a_uVal < N ? a_uVal : 0];
}

constexpr zCTStrLiteral<char> c_asProfileNames[] = {
    "PC_Low",       "PC_Medium",       "PC_High",       "PC_Custom",   "PS4_Classic", "PS4_Pro",  "XOne_Classic",
    "XOne_Scorpio", "Switch_Handheld", "Switch_Docked", "PS5_Classic", "XSeries_S",   "XSeries_X"};

constexpr zCTStrLiteral<char> c_asPlatformNames[] = {"Win32",  "Win64",   "Mac", "Linux", "PS4",    "XOne",
                                                     "Switch", "Android", "Ios", "PS5",   "XSeries"};

constexpr zCTStrLiteral<char> c_sTiersHelp(
    "Few values applied to groups of profiles\n"
    "- Low : PC_Low / XOne_Classic / Switch_Handheld / Switch_Docked\n"
    "- Medium : PC_Medium / PS4_Classic\n"
    "- High : PC_High / PC_Custom / PS4_Pro / XOne_Scorpio / PS5_Classic / XSeries_S / XSeries_X");

constexpr zCTStrLiteral<char> c_asUiModeNames[] = {"Single", "Tiers", "Individual"};
constexpr zCTStrLiteral<char> c_asUiModeDescriptions[] = {"One unique value applied to all profiles", c_sTiersHelp,
                                                          "One value per profile"};

constexpr zCTStrLiteral<char> c_asTierNames[] = {"Low", "Medium", "High"};
constexpr zCTStrLiteral<char> c_asTierProfiles[] = {
    "PC_Low / XOne_Classic / Switch_Handheld / Switch_Docked", "PC_Medium / PS4_Classic",
    "PC_High / PC_Custom / PS4_Pro / XOne_Scorpio / PS5_Classic / XSeries_S / XSeries_X"};
} // namespace

const zCTStr<char>& zSPlatform::GetName(EType a_eVal)
{
    return _EnumTable<zSPlatform>(zUInt(a_eVal), c_asPlatformNames);
}

zSPerformanceProfile::EType zSPerformanceProfile::GetCurrent()
{
    return g_eCurrentProfile;
}

void zSPerformanceProfile::SetCurrentPc(EType a_eVal)
{
    if (!(a_eVal >= ePC_Low && a_eVal <= ePC_Custom)) [[unlikely]]
        zAssertion::_Fail("zIsClamped(zSPerformanceProfile::ePC_Low, a_eVal, zSPerformanceProfile::ePC_Custom)",
                          "zIsClamped(zSPerformanceProfile::ePC_Low, a_eVal, zSPerformanceProfile::ePC_Custom)",
                          zCODE_REF);
    SetCurrent(a_eVal);
}

void zSPerformanceProfile::SetCurrent(EType a_eVal)
{
    if (a_eVal == g_eCurrentProfile)
        return;
    g_eCurrentProfile = a_eVal;
    CallOnChanged(a_eVal);
}

void zSPerformanceProfile::CallOnChanged(EType a_eVal)
{
    g_oOnChangedSignal.Call(a_eVal);
}

zSPerformanceProfile::zCOnChangedSignal& zSPerformanceProfile::GetOnChangedSignal()
{
    return g_oOnChangedSignal;
}

const zCTStr<char>& zSPerformanceProfile::GetName(EType a_eVal)
{
    return _EnumTable<zSPerformanceProfile>(zUInt(a_eVal), c_asProfileNames);
}

bool zSPerformanceProfile::IsForPlatform(EType a_eVal, zSPlatform::EType a_ePlatform)
{
    switch (a_eVal)
    {
    case ePC_Low:
    case ePC_Medium:
    case ePC_High:
    case ePC_Custom:
        return a_ePlatform >= zSPlatform::eWin32 && a_ePlatform <= zSPlatform::eLinux;
    case ePS4_Classic:
    case ePS4_Pro:
        return a_ePlatform == zSPlatform::ePS4;
    case eXOne_Classic:
    case eXOne_Scorpio:
        return a_ePlatform == zSPlatform::eXOne;
    case eSwitch_Handheld:
    case eSwitch_Docked:
        return a_ePlatform == zSPlatform::eSwitch;
    case ePS5_Classic:
        return a_ePlatform == zSPlatform::ePS5;
    case eXSeries_S:
    case eXSeries_X:
        return a_ePlatform == zSPlatform::eXSeries;
    default:
        return false;
    }
}

const zCTStr<char>& zSPerformanceProfile::GetHelpText()
{
    return c_sTiersHelp;
}

const zCTStr<char>& zSPerformanceProfileUiMode::GetName(EType a_eVal)
{
    return _EnumTable<zSPerformanceProfileUiMode>(zUInt(a_eVal), c_asUiModeNames);
}

const zCTStr<char>& zSPerformanceProfileUiMode::GetDescription(EType a_eVal)
{
    return _EnumTable<zSPerformanceProfileUiMode>(zUInt(a_eVal), c_asUiModeDescriptions);
}

const zCTStr<char>& zSPerformanceProfileTier::GetName(EType a_eVal)
{
    return _EnumTable<zSPerformanceProfileTier>(zUInt(a_eVal), c_asTierNames);
}

const zCTStr<char>& zSPerformanceProfileTier::GetProfiles(EType a_eVal)
{
    return _EnumTable<zSPerformanceProfileTier>(zUInt(a_eVal), c_asTierProfiles);
}

void _zInitTermPlatformProfile(bool a_bInit)
{
    if (!a_bInit)
    {
        g_oOnChangedSignal.m_vCalls.Clear();
        return;
    }
    // Written directly: nobody listens this early.
    const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr();
    const char* szValue =
        pCommandLine != nullptr ? pCommandLine->FindValue(zCTStrLiteral<char>("-perfprof=")) : nullptr;
    if (szValue != nullptr)
    {
        for (zUInt uIndex = 0; uIndex < zUInt(zSPerformanceProfile::_Count); ++uIndex)
        {
            if (zStrCmp(szValue, c_asProfileNames[uIndex].GetBuffer()) == 0)
            {
                g_eCurrentProfile = zSPerformanceProfile::EType(uIndex);
                zLOG_INFO("Performance profile set from command line to '{0}'", c_asProfileNames[uIndex]);
                return;
            }
        }
        zLOG_ERROR("Invalid argument value '{0}'for setting Performance profile with '-perfprof='", szValue);
    }
    g_eCurrentProfile = zSPerformanceProfile::ePC_Medium;
    zLOG_INFO("Performance profile set from detection to '{0}'", c_asProfileNames[zSPerformanceProfile::ePC_Medium]);
}
