#include "Kernel/zLocal.h"

#include "Kernel/zCommandLine.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zWindows.h"

#include <initializer_list>

namespace
{
constexpr zCTStrLiteral<char> c_sSystemKind("SYS");

zCTVector<zLocal::zSKind> g_vKinds;
zLocal::zCProvider g_oProvider;

zCGlobalFunction g_oLocalFunction(&_zInitTermLocal, 2999);
zCGlobalFunction g_oLocalEmptyFunction(&zCGlobalFunction::EmptyFunction, 9999);

constexpr zCTStrLiteral<char> c_asAmericasCountryCodes[] = {
    "US", "CA", "AI", "AG", "AR", "AW", "BS", "BB", "BZ", "BM", "BO", "BQ", "BR", "VG", "KY", "CL", "CO", "CR", "CU",
    "CW", "DM", "DO", "EC", "SV", "FK", "GF", "GL", "GD", "GP", "GT", "GY", "HT", "HN", "JM", "MQ", "MX", "MS", "NI",
    "PA", "PY", "PE", "PR", "KN", "LC", "MF", "PM", "VC", "BL", "SX", "SR", "TT", "TC", "VI", "UY", "VE"};
static_assert(zArrayLength(c_asAmericasCountryCodes) == 55);

bool _IsLanguage(zSLanguage::EType a_eVal)
{
    return zUInt(a_eVal) < zUInt(zSLanguage::_Count);
}

// Registration after the checks every AddKind shares; false when they failed.
bool _CanAddKind(const zCTStr<char>& a_sKindSymbol)
{
    zASSERT(a_sKindSymbol.IsNotEmpty());
    const zLocal::zSKind* pFound = _zLocalFindKind(a_sKindSymbol);
    if (pFound != nullptr) [[unlikely]]
    {
        const zSizeT stFound = zSizeT(pFound);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zSizeT(_zLocalFindKind(a_sKindSymbol))", stFound)};
        zAssertion::_FailWithOperands("_zLocalFindKind(a_sKindSymbol) == nullptr",
                                      "_zLocalFindKind(a_sKindSymbol) == nullptr", zCODE_REF, aOperands, 1);
    }
    // Symbols stay unique whatever the handler decides.
    return a_sKindSymbol.IsNotEmpty() && pFound == nullptr;
}

zLocal::zSKind& _AppendKind(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang)
{
    zLocal::zSKind& rKind = g_vKinds.Add();
    rKind.m_sName = a_sKindSymbol;
    rKind.m_eCurrentLanguage = a_eLang;
    return rKind;
}

const zCTVector<zSLanguage::EType> c_vNoLanguages;
} // namespace

zLocal::zSKind* _zLocalFindKind(const zCTStr<char>& a_sKindSymbol)
{
    for (zUInt uIndex = 0; uIndex < g_vKinds.GetLength(); ++uIndex)
        if (g_vKinds[uIndex].m_sName == a_sKindSymbol)
            return &g_vKinds[uIndex];
    return nullptr;
}

zSLanguage::EType zLocal::AddKind(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang)
{
    if (!_CanAddKind(a_sKindSymbol))
        return a_eLang;
    const zSLanguage::EType eLang = a_eLang == zSLanguage::_Count ? GetSystemLanguage() : a_eLang;
    zSKind& rKind = _AppendKind(a_sKindSymbol, eLang);
    rKind.m_vLanguages.AddUnique(eLang);
    return eLang;
}

void zLocal::AddKind(const zCTStr<char>& a_sKindSymbol, const zCTBuffer<const zSLanguage::EType>& a_aLangs)
{
    const bool bCanAdd = _CanAddKind(a_sKindSymbol);
    zASSERT(a_aLangs.IsNotEmpty());
    if (!bCanAdd || a_aLangs.IsEmpty())
        return;
    zSKind& rKind = _AppendKind(a_sKindSymbol, a_aLangs[0]);
    rKind.m_vLanguages.Assign(a_aLangs.GetBuffer(), a_aLangs.GetLength());
}

zSLanguage::EType zLocal::GetKindCurrentLanguage(const zCTStr<char>& a_sKindSymbol)
{
    zASSERT(a_sKindSymbol.IsNotEmpty());
    const zSKind* pKind = _zLocalFindKind(a_sKindSymbol);
    return pKind != nullptr ? pKind->m_eCurrentLanguage : zSLanguage::_Count;
}

void zLocal::ChangeKindCurrentLanguage(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang)
{
    zASSERT(a_sKindSymbol.IsNotEmpty());
    const zUInt32 uKindIndex = FindKindIndex(a_sKindSymbol);
    if (uKindIndex == zCt::u32Max || g_vKinds[uKindIndex].m_eCurrentLanguage == a_eLang)
        return;
    const zSLanguage::EType ePrevious = g_vKinds[uKindIndex].m_eCurrentLanguage;
    g_vKinds[uKindIndex].m_eCurrentLanguage = a_eLang;
    // Read again at each step: a listener may register kinds or listeners, which
    // moves the records.
    for (zUInt uIndex = 0; uIndex < g_vKinds[uKindIndex].m_vListeners.GetLength(); ++uIndex)
    {
        const zCListener oListener = g_vKinds[uKindIndex].m_vListeners[uIndex];
        if (oListener.IsNotNull())
            oListener.Call(a_sKindSymbol, ePrevious, a_eLang);
    }
}

bool zLocal::HasKind(const zCTStr<char>& a_sKindSymbol)
{
    return _zLocalFindKind(a_sKindSymbol) != nullptr;
}

bool zLocal::IsKindLanguageSupported(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang)
{
    return GetKindLanguageList(a_sKindSymbol).Contains(a_eLang);
}

void zLocal::GetKindLanguages(const zCTStr<char>& a_sKindSymbol, zCTVector<zSLanguage::EType>& a_rvOut)
{
    a_rvOut = GetKindLanguageList(a_sKindSymbol);
}

const zCTVector<zSLanguage::EType>& zLocal::GetKindLanguageList(const zCTStr<char>& a_sKindSymbol)
{
    const zSKind* pKind = _zLocalFindKind(a_sKindSymbol);
    return pKind != nullptr ? pKind->m_vLanguages : c_vNoLanguages;
}

void zLocal::AddKindLanguage(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang)
{
    if (zSKind* pKind = _zLocalFindKind(a_sKindSymbol))
        pKind->m_vLanguages.AddUnique(a_eLang);
}

zSLanguage::EType zLocal::ChooseKindLanguage(const zCTStr<char>& a_sKindSymbol)
{
    const zCTVector<zSLanguage::EType>& rvLanguages = GetKindLanguageList(a_sKindSymbol);
    for (const zSLanguage::EType eLang : {GetSystemLanguage(), zSLanguage::English, zSLanguage::French})
        if (rvLanguages.Contains(eLang))
            return eLang;
    return rvLanguages.IsNotEmpty() ? rvLanguages[0] : zSLanguage::English;
}

void zLocal::AddKindListener(const zCTStr<char>& a_sKindSymbol, const zCListener& a_rListener)
{
    if (zSKind* pKind = _zLocalFindKind(a_sKindSymbol))
        pKind->m_vListeners.AddCopy(a_rListener);
}

zUInt32 zLocal::GetKindsCount()
{
    return g_vKinds.GetLength();
}

zLocal::zSKind& zLocal::GetKind(zUInt32 a_uIndex)
{
    return g_vKinds[a_uIndex];
}

zUInt32 zLocal::FindKindIndex(const zCTStr<char>& a_sKindSymbol)
{
    const zSKind* pKind = _zLocalFindKind(a_sKindSymbol);
    return pKind != nullptr ? g_vKinds.GetIndex(pKind) : zCt::u32Max;
}

void zLocal::SetSystemLanguage(zSLanguage::EType a_eVal)
{
    zASSERT_LT(zInt(a_eVal), zInt(zSLanguage::_Count));
    if (_IsLanguage(a_eVal))
        ChangeKindCurrentLanguage(c_sSystemKind, a_eVal);
}

zSLanguage::EType zLocal::GetSystemLanguage()
{
    return GetKindCurrentLanguage(c_sSystemKind);
}

const zCTStr<char>& zLocal::GetSystemLanguageSymbol()
{
    return zSLanguage::GetSymbol(GetSystemLanguage());
}

void zLocal::SetSystemLanguageProvider(const zCProvider& a_rProvider)
{
    g_oProvider = a_rProvider;
}

void zLocal::AddSystemLanguageListener(const zCListener& a_rListener)
{
    AddKindListener(c_sSystemKind, a_rListener);
}

void zLocal::RemoveKindListener(const zCTStr<char>& a_sKindSymbol, const zCListener& a_rListener)
{
    if (zSKind* pKind = _zLocalFindKind(a_sKindSymbol))
        pKind->m_vListeners.Remove(a_rListener);
}

void zLocal::RemoveSystemLanguageListener(const zCListener& a_rListener)
{
    RemoveKindListener(c_sSystemKind, a_rListener);
}

zSLanguage::EType zLocal::GetPlatformLanguage()
{
    const zUInt32 uLangId = zWindows::GetUserDefaultUILanguage();
    return GetLanguageFromWindowsLangId(uLangId & 0x3FF, uLangId >> 10);
}

zSLanguage::EType zLocal::GetLanguageFromWindowsLangId(zUInt32 a_uPrimaryLangId, zUInt32 a_uSubLangId)
{
    switch (a_uPrimaryLangId)
    {
    case 0x02:
        return zSLanguage::Bulgarian;
    case 0x04:
        return (a_uSubLangId == 1 || a_uSubLangId == 3 || a_uSubLangId == 5) ? zSLanguage::TraditionalChinese
                                                                             : zSLanguage::SimplifiedChinese;
    case 0x05:
        return zSLanguage::Czech;
    case 0x06:
        return zSLanguage::Danish;
    case 0x07:
        return zSLanguage::German;
    case 0x08:
        return zSLanguage::Greek;
    case 0x09:
        return a_uSubLangId == 1 ? zSLanguage::UnitedStatesEnglish : zSLanguage::English;
    case 0x0A:
        if (a_uSubLangId == 1)
            return zSLanguage::Spanish;
        return a_uSubLangId == 0x15 ? zSLanguage::UnitedStatesSpanish : zSLanguage::LatinAmericaSpanish;
    case 0x0B:
        return zSLanguage::Finnish;
    case 0x0C:
        return a_uSubLangId == 3 ? zSLanguage::CanadianFrench : zSLanguage::French;
    case 0x0E:
        return zSLanguage::Hungarian;
    case 0x10:
        return zSLanguage::Italian;
    case 0x11:
        return zSLanguage::Japanese;
    case 0x12:
        return zSLanguage::Korean;
    case 0x13:
        return zSLanguage::Dutch;
    case 0x14:
        return zSLanguage::Norwegian;
    case 0x15:
        return zSLanguage::Polish;
    case 0x16:
        return a_uSubLangId == 1 ? zSLanguage::BrazilianPortuguese : zSLanguage::Portuguese;
    case 0x18:
        return zSLanguage::Romanian;
    case 0x19:
        return zSLanguage::Russian;
    case 0x1B:
        return zSLanguage::Slovak;
    case 0x1D:
        return zSLanguage::Swedish;
    case 0x1E:
        return zSLanguage::Thai;
    case 0x1F:
        return zSLanguage::Turkish;
    case 0x22:
        return zSLanguage::Ukrainian;
    default:
        return zSLanguage::_Count;
    }
}

float zLocal::GetReadingDuration(const zCTStr<char>& a_sText, zSLanguage::EType a_eVal)
{
    zASSERT_LE(zInt(a_eVal), zInt(zSLanguage::_Count));
    return 1.0f + 0.1f * float(a_sText.GetLength());
}

bool zLocal::GetKindSymbolFromPath(const zCTStr<char>& a_sPath, zCTString<char>& a_rsOut)
{
    const zUInt uSeparator = a_sPath.FindLastIndex('\\');
    const zCTStr<char> sFileName = uSeparator != zCt::uMax ? a_sPath + (uSeparator + 1) : zCTStr<char>();
    const zUInt uTilde = sFileName.FindFirstIndex('~');
    const zUInt uDot = uTilde != zCt::uMax ? (sFileName + (uTilde + 1)).FindFirstIndex('.') : zCt::uMax;
    if (uDot == zCt::uMax)
    {
        a_rsOut.Clear();
        return false;
    }
    sFileName.CopyRangeTo(uTilde + 1, uDot, a_rsOut);
    return true;
}

void zLocal::GetKindNameFromPath(const zCTStr<char>& a_sPath, zCTString<char>& a_rsOut,
                                 const zCTStr<char>& a_sDefaultName)
{
    zCTString<char> sSymbol;
    const zSKind* pKind = GetKindSymbolFromPath(a_sPath, sSymbol) ? _zLocalFindKind(sSymbol) : nullptr;
    a_rsOut = pKind != nullptr ? static_cast<const zCTStr<char>&>(pKind->m_sName) : a_sDefaultName;
}

bool zLocal::IsAmericasCountryCode(const zCTStr<char>& a_sCode)
{
    for (const zCTStrLiteral<char>& rsCode : c_asAmericasCountryCodes)
        if (rsCode == a_sCode)
            return true;
    return false;
}

zSLanguage::EType _zDetectLocalSystemLanguage()
{
    const zCCommandLine* pCommandLine = zCCommandLine::GetSinglePtr();
    if (const char* szArgVal = pCommandLine ? pCommandLine->FindValue(zCTStrLiteral<char>("-loc")) : nullptr)
    {
        zASSERT_EQ(szArgVal[0], '=');
        // Without "=" there is no symbol to read.
        if (szArgVal[0] == '=')
        {
            const char* szSymbol = szArgVal + 1;
            const zSLanguage::EType eLang = zSLanguage::FindLanguageFromSymbol(szSymbol);
            if (eLang != zSLanguage::_Count)
            {
                zLOG_INFO("Argument chose system language to {0}", szSymbol);
                return eLang;
            }
            zLOG_INFO("Argument language symbol '{0}' is unknown", szSymbol);
        }
    }

    if (g_oProvider.IsNotNull())
    {
        const zSLanguage::EType eLang = g_oProvider.Call();
        if (_IsLanguage(eLang))
        {
            zLOG_INFO("Provider chose system language to {0}", zSLanguage::GetSymbol(eLang));
            return eLang;
        }
        zLOG_INFO("Provider did not choose any system language");
    }

    const zSLanguage::EType eLang = zLocal::GetPlatformLanguage();
    if (eLang != zSLanguage::_Count)
    {
        zLOG_INFO("Platform language applied to system language {0}", zSLanguage::GetSymbol(eLang));
        return eLang;
    }
    zLOG_INFO("Platform language not found, keeping system language to {0}",
              zSLanguage::GetSymbol(zSLanguage::English));
    return zSLanguage::English;
}

void _zInitTermLocal(bool a_bInit)
{
    if (a_bInit)
    {
        // Not through AddKind: the system kind lists no language.
        const zSLanguage::EType eLang = _zDetectLocalSystemLanguage();
        if (_zLocalFindKind(c_sSystemKind) == nullptr)
            _AppendKind(c_sSystemKind, eLang);
    }
    else
    {
        g_vKinds.Clear();
    }
}
