#pragma once

// The languages the engine knows, with their symbol, English name, IETF tag and
// store name, and the searches that turn a text back into a language. _Count
// stands for no language.

#include "Kernel/zCTStr.h"

struct zSLanguage
{
    enum EType : zInt32
    {
        English,
        French,
        German,
        Spanish,
        Italian,
        Portuguese,
        Dutch,
        Norwegian,
        Swedish,
        Finnish,
        Polish,
        Czech,
        Slovak,
        Greek,
        Romanian,
        Bulgarian,
        Hungarian,
        Ukrainian,
        Russian,
        Japanese,
        SimplifiedChinese,
        TraditionalChinese,
        Korean,
        BrazilianPortuguese,
        Danish,
        Thai,
        Turkish,
        CanadianFrench,
        UnitedStatesEnglish,
        UnitedStatesSpanish,
        LatinAmericaSpanish,
        Custom0,
        Custom1,
        _Count
    };

    // An empty text means the language has none of that kind.
    static const zCTStrLiteral<char>& GetSymbol(EType a_eVal);
    static const zCTStrLiteral<char>& GetName(EType a_eVal);
    static const zCTStrLiteral<char>& GetIetfTag(EType a_eVal);
    static const zCTStrLiteral<char>& GetSteamName(EType a_eVal);

    // Case-insensitive ("pt-br" gives BrazilianPortuguese).
    static EType FindLanguageFromSymbol(const char* a_szVal);
    // Exact.
    static EType FindLanguageFromName(const zCTStr<char>& a_sName);
    // Exact; the name must not be empty.
    static EType FindLanguageFromSteamName(const zCTStr<char>& a_sSteamLanguageName);
    // A lower-case primary language of two letters and a suffix compared without
    // case ("es-MX" gives LatinAmericaSpanish); few primary languages are known.
    static EType FindLanguageFromIetfTag(const char* a_acBuffer);
    static EType FindLanguageFromIetfTag(const wchar_t* a_acBuffer);
};
