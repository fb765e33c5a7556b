#include "Kernel/zSLanguage.h"

namespace
{
constexpr zCTStrLiteral<char> c_asSymbols[] = {"EN",    "FR",    "DE",    "ES",     "IT", "PT",    "NL", "NO", "SV",
                                               "FI",    "PL",    "CS",    "SK",     "EL", "RO",    "BG", "HU", "UK",
                                               "RU",    "JA",    "ZH-S",  "ZH-T",   "KO", "PT-BR", "DA", "TH", "TR",
                                               "FR-CA", "EN-US", "ES-US", "ES-419", "C0", "C1"};

constexpr zCTStrLiteral<char> c_asNames[] = {"English",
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

constexpr zCTStrLiteral<char> c_asCultureNames[] = {
    "en-US", "fr-FR", "de-DE", "es-ES", "it-IT", "pt-PT", "nl-NL", "nn-NO", "sv-SE",  "fi-FI", "pl-PL",
    "cs-CZ", "sk-SK", "el-GR", "ro-RO", "bg-BG", "hu-HU", "uk-UA", "ru-RU", "ja-JP",  "zh-CN", "zh-TW",
    "ko-KR", "pt-BR", "da-DK", "th-TH", "tr-TR", "fr-CA", "en-US", "es-US", "es-419", "",      ""};

constexpr zCTStrLiteral<char> c_asSteamNames[] = {
    "english",   "french",    "german",    "spanish",   "italian", "portuguese", "dutch",
    "norwegian", "swedish",   "finnish",   "polish",    "czech",   "",           "greek",
    "romanian",  "bulgarian", "hungarian", "ukrainian", "russian", "japanese",   "schinese",
    "tchinese",  "koreana",   "brazilian", "danish",    "thai",    "turkish",    "",
    "",          "",          "latam",     "",          ""};
} // namespace

const zCTStrLiteral<char>& zSLanguage::GetSymbol(zUInt a_uVal)
{
    return zEnumStructArray<zSLanguage>(a_uVal, c_asSymbols);
}

const zCTStrLiteral<char>& zSLanguage::GetName(zUInt a_uVal)
{
    return zEnumStructArray<zSLanguage>(a_uVal, c_asNames);
}

const zCTStrLiteral<char>& zSLanguage::GetCultureName(zUInt a_uVal)
{
    return zEnumStructArray<zSLanguage>(a_uVal, c_asCultureNames);
}

const zCTStrLiteral<char>& zSLanguage::GetSteamName(zUInt a_uVal)
{
    return zEnumStructArray<zSLanguage>(a_uVal, c_asSteamNames);
}
