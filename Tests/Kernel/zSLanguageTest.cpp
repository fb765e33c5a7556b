#include "Kernel/zSLanguage.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

TEST(Language, TablesReadBackThroughEverySearch)
{
    for (zInt32 iLanguage = 0; iLanguage < zSLanguage::_Count; ++iLanguage)
    {
        const zSLanguage::EType eLanguage = zSLanguage::EType(iLanguage);
        EXPECT_EQ(zSLanguage::FindLanguageFromSymbol(zSLanguage::GetSymbol(eLanguage).GetBuffer()), eLanguage);
        EXPECT_EQ(zSLanguage::FindLanguageFromName(zSLanguage::GetName(eLanguage)), eLanguage);
        EXPECT_TRUE(zSLanguage::GetSymbol(eLanguage).IsConst());
        if (zSLanguage::GetSteamName(eLanguage).GetLength() != 0)
        {
            EXPECT_EQ(zSLanguage::FindLanguageFromSteamName(zSLanguage::GetSteamName(eLanguage)), eLanguage);
        }
    }
    EXPECT_EQ(zSLanguage::GetSymbol(zSLanguage::SimplifiedChinese), zCTStr<char>("ZH-S"));
    EXPECT_EQ(zSLanguage::GetName(zSLanguage::LatinAmericaSpanish), zCTStr<char>("Latin America Spanish"));
    EXPECT_EQ(zSLanguage::GetIetfTag(zSLanguage::Norwegian), zCTStr<char>("nn-NO"));
    EXPECT_EQ(zSLanguage::GetIetfTag(zSLanguage::UnitedStatesEnglish), zSLanguage::GetIetfTag(zSLanguage::English));
    EXPECT_EQ(zSLanguage::GetIetfTag(zSLanguage::Custom1).GetLength(), 0u);
    EXPECT_EQ(zSLanguage::GetSteamName(zSLanguage::Korean), zCTStr<char>("koreana"));
    EXPECT_EQ(zSLanguage::GetSteamName(zSLanguage::Slovak).GetLength(), 0u);
}

TEST(Language, SymbolsNamesAndSteamNames)
{
    struct zSCase
    {
        const char* m_szText;
        zSLanguage::EType m_eExpected;
    };
    const zSCase aSymbols[] = {{"en", zSLanguage::English},
                               {"En", zSLanguage::English},
                               {"pt-br", zSLanguage::BrazilianPortuguese},
                               {"zh-t", zSLanguage::TraditionalChinese},
                               {"", zSLanguage::_Count},
                               {"xx", zSLanguage::_Count}};
    for (const zSCase& rCase : aSymbols)
        EXPECT_EQ(zSLanguage::FindLanguageFromSymbol(rCase.m_szText), rCase.m_eExpected) << rCase.m_szText;

    EXPECT_EQ(zSLanguage::FindLanguageFromName(zCTStr<char>("Custom1")), zSLanguage::Custom1);
    EXPECT_EQ(zSLanguage::FindLanguageFromName(zCTStr<char>("english")), zSLanguage::_Count);
    EXPECT_EQ(zSLanguage::FindLanguageFromName(zCTStr<char>("")), zSLanguage::_Count);
    EXPECT_EQ(zSLanguage::FindLanguageFromSteamName(zCTStr<char>("latam")), zSLanguage::LatinAmericaSpanish);
    EXPECT_EQ(zSLanguage::FindLanguageFromSteamName(zCTStr<char>("English")), zSLanguage::_Count);
}

TEST(Language, IetfTags)
{
    struct zSCase
    {
        const char* m_szTag;
        const wchar_t* m_szWideTag;
        zSLanguage::EType m_eExpected;
    };
    const zSCase aCases[] = {
        {"es-mx", L"es-mx", zSLanguage::LatinAmericaSpanish}, // the suffix ignores case
        {"ES-MX", L"ES-MX", zSLanguage::_Count},              // the primary language does not
        {"en", L"en", zSLanguage::English},
        {"en-GB", L"en-GB", zSLanguage::English},
        {"en-us", L"en-us", zSLanguage::UnitedStatesEnglish},
        {"e", L"e", zSLanguage::_Count},
        {"", L"", zSLanguage::_Count},
        {"zh-Hans", L"zh-Hans", zSLanguage::SimplifiedChinese},
        {"zh-HANT", L"zh-HANT", zSLanguage::TraditionalChinese},
        {"zh-MO", L"zh-MO", zSLanguage::TraditionalChinese},
        {"nl-NL", L"nl-NL", zSLanguage::_Count},
        {"es-US", L"es-US", zSLanguage::UnitedStatesSpanish},
        {"es-419", L"es-419", zSLanguage::LatinAmericaSpanish},
        {"es-ES", L"es-ES", zSLanguage::Spanish},
        {"fr-ca", L"fr-ca", zSLanguage::CanadianFrench},
        {"fr-BE", L"fr-BE", zSLanguage::French},
        {"pt-BR", L"pt-BR", zSLanguage::BrazilianPortuguese},
        {"pt", L"pt", zSLanguage::Portuguese},
        {"ja-JP", L"ja-JP", zSLanguage::Japanese},
        {"ko", L"ko", zSLanguage::Korean},
        {"de-AT", L"de-AT", zSLanguage::German},
        {"ru-RU", L"ru-RU", zSLanguage::Russian},
        {"pl-PL", L"pl-PL", zSLanguage::Polish},
        {"it-IT", L"it-IT", zSLanguage::Italian},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(zSLanguage::FindLanguageFromIetfTag(rCase.m_szTag), rCase.m_eExpected) << rCase.m_szTag;
        EXPECT_EQ(zSLanguage::FindLanguageFromIetfTag(rCase.m_szWideTag), rCase.m_eExpected) << rCase.m_szTag;
    }
}

TEST(Language, Misuse)
{
    zCExpectAssertions oExpect;
    const zCTStrLiteral<char>& rsSymbol = zSLanguage::GetSymbol(zSLanguage::_Count);
    EXPECT_EQ(rsSymbol, zCTStr<char>("EN")); // reads the first row
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
    EXPECT_EQ(oExpect[0].Operand("a_uVal"), "33");

    EXPECT_EQ(zSLanguage::FindLanguageFromSymbol(nullptr), zSLanguage::_Count);
    EXPECT_EQ(zSLanguage::FindLanguageFromIetfTag(static_cast<const char*>(nullptr)), zSLanguage::_Count);
    // The empty entries never match.
    EXPECT_EQ(zSLanguage::FindLanguageFromSteamName(zCTStr<char>("")), zSLanguage::_Count);
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[1].m_sWritten, "a_szVal != nullptr");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_acBuffer != nullptr");
    EXPECT_EQ(oExpect[3].m_sWritten, "a_sSteamLanguageName.IsNotEmpty()");
}
