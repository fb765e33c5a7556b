#pragma once

// The languages of texts and voices, with their symbol, English name, culture name
// and storefront name (empty where the store has none).

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"

struct zSLanguage
{
    enum EType : zInt32
    {
        EN,
        FR,
        DE,
        ES,
        IT,
        PT,
        NL,
        NO,
        SV,
        FI,
        PL,
        CS,
        SK,
        EL,
        RO,
        BG,
        HU,
        UK,
        RU,
        JA,
        ZH_S,
        ZH_T,
        KO,
        PT_BR,
        DA,
        TH,
        TR,
        FR_CA,
        EN_US,
        ES_US,
        ES_419,
        C0,
        C1,
        _Count
    };

    static const zCTStrLiteral<char>& GetSymbol(zUInt a_uVal);
    static const zCTStrLiteral<char>& GetName(zUInt a_uVal);
    static const zCTStrLiteral<char>& GetCultureName(zUInt a_uVal);
    static const zCTStrLiteral<char>& GetSteamName(zUInt a_uVal);
};
