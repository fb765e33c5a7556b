#include "Kernel/zSLanguage.h"

#include "Kernel/zEnumStruct.h"

#include <initializer_list>

namespace
{
using zTTable = zCTStrLiteral<char>[zSLanguage::_Count];

constexpr zTTable c_asSymbols = {"EN", "FR",    "DE", "ES", "IT", "PT",    "NL",    "NO",    "SV",     "FI",   "PL",
                                 "CS", "SK",    "EL", "RO", "BG", "HU",    "UK",    "RU",    "JA",     "ZH-S", "ZH-T",
                                 "KO", "PT-BR", "DA", "TH", "TR", "FR-CA", "EN-US", "ES-US", "ES-419", "C0",   "C1"};
constexpr zTTable c_asNames = {"English",
                               "French",
                               "German",
                               "Spanish",
                               "Italian",
                               "Portuguese",
                               "Dutch",
                               "Norwegian",
                               "Swedish",
                               "Finnish",
                               "Polish",
                               "Czech",
                               "Slovak",
                               "Greek",
                               "Romanian",
                               "Bulgarian",
                               "Hungarian",
                               "Ukrainian",
                               "Russian",
                               "Japanese",
                               "Simplified Chinese",
                               "Traditional Chinese",
                               "Korean",
                               "Brazilian Portuguese",
                               "Danish",
                               "Thai",
                               "Turkish",
                               "Canadian French",
                               "United States English",
                               "United States Spanish",
                               "Latin America Spanish",
                               "Custom0",
                               "Custom1"};
constexpr zTTable c_asIetfTags = {"en-US", "fr-FR", "de-DE", "es-ES",  "it-IT", "pt-PT", "nl-NL", "nn-NO", "sv-SE",
                                  "fi-FI", "pl-PL", "cs-CZ", "sk-SK",  "el-GR", "ro-RO", "bg-BG", "hu-HU", "uk-UA",
                                  "ru-RU", "ja-JP", "zh-CN", "zh-TW",  "ko-KR", "pt-BR", "da-DK", "th-TH", "tr-TR",
                                  "fr-CA", "en-US", "es-US", "es-419", "",      ""};
constexpr zTTable c_asSteamNames = {"english", "french",    "german",   "spanish",   "italian",   "portuguese",
                                    "dutch",   "norwegian", "swedish",  "finnish",   "polish",    "czech",
                                    "",        "greek",     "romanian", "bulgarian", "hungarian", "ukrainian",
                                    "russian", "japanese",  "schinese", "tchinese",  "koreana",   "brazilian",
                                    "danish",  "thai",      "turkish",  "",          "",          "",
                                    "latam",   "",          ""};

zSLanguage::EType _FindExact(const zTTable& a_rasTable, const zCTStr<char>& a_sVal)
{
    for (zInt32 iLanguage = 0; iLanguage < zSLanguage::_Count; ++iLanguage)
        if (a_rasTable[iLanguage] == a_sVal)
            return zSLanguage::EType(iLanguage);
    return zSLanguage::_Count;
}

// The tag's suffix against a narrow literal, ASCII letters folded.
template <class t_Char>
bool _IsSuffix(const t_Char* a_szSuffix, const char* a_szVal)
{
    for (;; ++a_szSuffix, ++a_szVal)
    {
        const zUInt32 uChar = zUInt32(a_szSuffix[0]);
        const zUInt32 uVal = zUInt8(a_szVal[0]);
        const zUInt32 uCharLower = (uChar >= 'A' && uChar <= 'Z') ? uChar + 32 : uChar;
        const zUInt32 uValLower = (uVal >= 'A' && uVal <= 'Z') ? uVal + 32 : uVal;
        if (uCharLower != uValLower)
            return false;
        if (uChar == 0)
            return true;
    }
}

template <class t_Char>
zSLanguage::EType _zSLanguage_FindLanguageFromIetfTag(const t_Char* a_acBuffer)
{
    zASSERT(a_acBuffer != nullptr);
    if (a_acBuffer == nullptr || a_acBuffer[0] == 0 || a_acBuffer[1] == 0)
        return zSLanguage::_Count;
    const t_Char* szSuffix = a_acBuffer + 2;
    auto IsPrimary = [a_acBuffer](char a_cFirst, char a_cSecond)
    { return a_acBuffer[0] == t_Char(a_cFirst) && a_acBuffer[1] == t_Char(a_cSecond); };
    if (IsPrimary('d', 'e'))
        return zSLanguage::German;
    if (IsPrimary('i', 't'))
        return zSLanguage::Italian;
    if (IsPrimary('j', 'a'))
        return zSLanguage::Japanese;
    if (IsPrimary('k', 'o'))
        return zSLanguage::Korean;
    if (IsPrimary('p', 'l'))
        return zSLanguage::Polish;
    if (IsPrimary('r', 'u'))
        return zSLanguage::Russian;
    if (IsPrimary('e', 'n'))
        return _IsSuffix(szSuffix, "-US") ? zSLanguage::UnitedStatesEnglish : zSLanguage::English;
    if (IsPrimary('e', 's'))
    {
        if (_IsSuffix(szSuffix, "-US"))
            return zSLanguage::UnitedStatesSpanish;
        for (const char* szLatin : {"-419", "-AR", "-CL", "-CO", "-MX"})
            if (_IsSuffix(szSuffix, szLatin))
                return zSLanguage::LatinAmericaSpanish;
        return zSLanguage::Spanish;
    }
    if (IsPrimary('f', 'r'))
        return _IsSuffix(szSuffix, "-CA") ? zSLanguage::CanadianFrench : zSLanguage::French;
    if (IsPrimary('p', 't'))
        return _IsSuffix(szSuffix, "-BR") ? zSLanguage::BrazilianPortuguese : zSLanguage::Portuguese;
    if (IsPrimary('z', 'h'))
    {
        for (const char* szTraditional : {"-CHT", "-Hant", "-TW", "-HK", "-MO"})
            if (_IsSuffix(szSuffix, szTraditional))
                return zSLanguage::TraditionalChinese;
        return zSLanguage::SimplifiedChinese;
    }
    return zSLanguage::_Count;
}
} // namespace

const zCTStrLiteral<char>& zSLanguage::GetSymbol(EType a_eVal)
{
    return zEnumStructArray<zSLanguage>(zUInt(a_eVal), c_asSymbols);
}

const zCTStrLiteral<char>& zSLanguage::GetName(EType a_eVal)
{
    return zEnumStructArray<zSLanguage>(zUInt(a_eVal), c_asNames);
}

const zCTStrLiteral<char>& zSLanguage::GetIetfTag(EType a_eVal)
{
    return zEnumStructArray<zSLanguage>(zUInt(a_eVal), c_asIetfTags);
}

const zCTStrLiteral<char>& zSLanguage::GetSteamName(EType a_eVal)
{
    return zEnumStructArray<zSLanguage>(zUInt(a_eVal), c_asSteamNames);
}

zSLanguage::EType zSLanguage::FindLanguageFromSymbol(const char* a_szVal)
{
    zASSERT(a_szVal != nullptr);
    if (a_szVal == nullptr) [[unlikely]]
        return _Count;
    for (zInt32 iLanguage = 0; iLanguage < _Count; ++iLanguage)
        if (zStrICmp(a_szVal, c_asSymbols[iLanguage].GetBuffer()) == 0)
            return EType(iLanguage);
    return _Count;
}

zSLanguage::EType zSLanguage::FindLanguageFromName(const zCTStr<char>& a_sName)
{
    return _FindExact(c_asNames, a_sName);
}

zSLanguage::EType zSLanguage::FindLanguageFromSteamName(const zCTStr<char>& a_sSteamLanguageName)
{
    zASSERT(a_sSteamLanguageName.IsNotEmpty());
    // The empty entries stand for no name: nothing finds them.
    if (a_sSteamLanguageName.IsEmpty()) [[unlikely]]
        return _Count;
    return _FindExact(c_asSteamNames, a_sSteamLanguageName);
}

zSLanguage::EType zSLanguage::FindLanguageFromIetfTag(const char* a_acBuffer)
{
    return _zSLanguage_FindLanguageFromIetfTag(a_acBuffer);
}

zSLanguage::EType zSLanguage::FindLanguageFromIetfTag(const wchar_t* a_acBuffer)
{
    return _zSLanguage_FindLanguageFromIetfTag(a_acBuffer);
}
