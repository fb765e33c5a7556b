#include "Kernel/zLocal.h"
#include "Kernel/zApplication.h"
#include "Kernel/zWindows.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zPlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using zLang = zSLanguage;

struct zSChange
{
    std::string m_sKind;
    zLang::EType m_ePrevious;
    zLang::EType m_eNew;
    std::string m_sBy;
    bool operator==(const zSChange&) const = default;
};
std::vector<zSChange> g_vChanges;

void RecordChange(const zCTStr<char>& a_sKind, zLang::EType a_ePrevious, zLang::EType a_eNew)
{
    g_vChanges.push_back({zText(a_sKind), a_ePrevious, a_eNew, "function"});
}
void RecordOtherChange(const zCTStr<char>& a_sKind, zLang::EType a_ePrevious, zLang::EType a_eNew)
{
    g_vChanges.push_back({zText(a_sKind), a_ePrevious, a_eNew, "other"});
}
// Registers kinds while it is called, so that the records move.
void AddKindsOnChange(const zCTStr<char>& a_sKind, zLang::EType a_ePrevious, zLang::EType a_eNew)
{
    for (const char* szKind : {"K0", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"})
        zLocal::AddKind(zCTStr<char>(szKind), zLang::Korean);
    g_vChanges.push_back({zText(a_sKind), a_ePrevious, a_eNew, "adder"});
}

struct zCWatcher
{
    void OnChange(const zCTStr<char>& a_sKind, zLang::EType a_ePrevious, zLang::EType a_eNew)
    {
        g_vChanges.push_back({zText(a_sKind), a_ePrevious, a_eNew, "watcher"});
    }
};

std::vector<zLang::EType> Languages(const zCTStr<char>& a_sKind)
{
    zCTVector<zLang::EType> vLanguages;
    zLocal::GetKindLanguages(a_sKind, vLanguages);
    return std::vector<zLang::EType>(vLanguages.GetBuffer(), vLanguages.GetBuffer() + vLanguages.GetLength());
}

zCTStr<char> Sym(const char* a_szVal)
{
    return zCTStr<char>(a_szVal);
}

// The kinds as start-up leaves them, with the system language set to German.
class Local : public zCDiagnosticsTest
{
protected:
    void SetUp() override
    {
        zCDiagnosticsTest::SetUp();
        _zInitTermLocal(true);
        zLocal::SetSystemLanguage(zLang::German);
        g_vChanges.clear();
    }
    void TearDown() override
    {
        _zInitTermLocal(false);
        zCDiagnosticsTest::TearDown();
    }
};
} // namespace

TEST_F(Local, KindsKeepTheirLanguages)
{
    EXPECT_EQ(zLocal::AddKind(Sym("GAM"), zLang::_Count), zLang::German);
    EXPECT_EQ(Languages(Sym("GAM")), std::vector<zLang::EType>{zLang::German});
    EXPECT_EQ(zLocal::AddKind(Sym("VOX"), zLang::Japanese), zLang::Japanese);
    zLocal::AddKindLanguage(Sym("VOX"), zLang::Japanese);
    zLocal::AddKindLanguage(Sym("VOX"), zLang::English);
    EXPECT_EQ(Languages(Sym("VOX")), (std::vector<zLang::EType>{zLang::Japanese, zLang::English}));
    EXPECT_TRUE(zLocal::IsKindLanguageSupported(Sym("VOX"), zLang::English));
    EXPECT_FALSE(zLocal::IsKindLanguageSupported(Sym("VOX"), zLang::German));
    const zLang::EType aeLangs[] = {zLang::Spanish, zLang::French};
    zLocal::AddKind(Sym("TXT"), zCTBuffer<const zLang::EType>(aeLangs, 2));
    EXPECT_EQ(zLocal::GetKindCurrentLanguage(Sym("TXT")), zLang::Spanish);
    EXPECT_EQ(zLocal::GetKindLanguageList(Sym("TXT")).GetLength(), 2u);

    // The registry in registration order; symbols are compared exactly.
    ASSERT_EQ(zLocal::GetKindsCount(), 4u);
    EXPECT_EQ(zText(zLocal::GetKind(0).m_sName), "SYS");
    EXPECT_TRUE(Languages(Sym("SYS")).empty()); // the system kind lists no language
    EXPECT_EQ(zText(zLocal::GetKind(3).m_sName), "TXT");
    EXPECT_EQ(zLocal::FindKindIndex(Sym("VOX")), 2u);
    EXPECT_EQ(zLocal::FindKindIndex(Sym("vox")), zCt::u32Max);
    EXPECT_TRUE(zLocal::HasKind(Sym("GAM")));
    EXPECT_FALSE(zLocal::HasKind(Sym("GA")));
    EXPECT_EQ(zLocal::GetKindCurrentLanguage(Sym("NONE")), zLang::_Count);
    EXPECT_EQ(zLocal::GetSystemLanguage(), zLang::German);
    EXPECT_EQ(zText(zLocal::GetSystemLanguageSymbol()), "DE");

    // Shutdown forgets every kind.
    _zInitTermLocal(false);
    EXPECT_EQ(zLocal::GetKindsCount(), 0u);
    EXPECT_EQ(zLocal::GetSystemLanguage(), zLang::_Count);
}

TEST_F(Local, ListenersHearEachChangeInOrder)
{
    zCWatcher oWatcher;
    zLocal::AddSystemLanguageListener(zLocal::zCListener::FromFunction(&RecordChange));
    zLocal::AddSystemLanguageListener(zLocal::zCListener()); // empty: skipped
    zLocal::AddSystemLanguageListener(zLocal::zCListener::FromMethod<&zCWatcher::OnChange>(oWatcher));
    const zLang::EType aeLangs[] = {zLang::Spanish, zLang::French};
    zLocal::AddKind(Sym("GAM"), zCTBuffer<const zLang::EType>(aeLangs, 2));
    zLocal::AddKindListener(Sym("GAM"), zLocal::zCListener::FromFunction(&RecordOtherChange));

    zLocal::SetSystemLanguage(zLang::French);
    zLocal::SetSystemLanguage(zLang::French); // no change, no call
    zLocal::ChangeKindCurrentLanguage(Sym("GAM"), zLang::French);
    zLocal::RemoveSystemLanguageListener(zLocal::zCListener::FromFunction(&RecordOtherChange)); // not there
    zLocal::RemoveSystemLanguageListener(zLocal::zCListener::FromFunction(&RecordChange));
    zLocal::SetSystemLanguage(zLang::Italian);
    const std::vector<zSChange> vExpected = {{"SYS", zLang::German, zLang::French, "function"},
                                             {"SYS", zLang::German, zLang::French, "watcher"},
                                             {"GAM", zLang::Spanish, zLang::French, "other"},
                                             {"SYS", zLang::French, zLang::Italian, "watcher"}};
    EXPECT_EQ(g_vChanges, vExpected);
    EXPECT_EQ(zLocal::GetKindCurrentLanguage(Sym("GAM")), zLang::French);
}

TEST_F(Local, ListenersMayRegisterKindsWhileCalled)
{
    zLocal::AddSystemLanguageListener(zLocal::zCListener::FromFunction(&AddKindsOnChange));
    zLocal::AddSystemLanguageListener(zLocal::zCListener::FromFunction(&RecordChange));
    zLocal::SetSystemLanguage(zLang::Czech);
    const std::vector<zSChange> vExpected = {{"SYS", zLang::German, zLang::Czech, "adder"},
                                             {"SYS", zLang::German, zLang::Czech, "function"}};
    EXPECT_EQ(g_vChanges, vExpected);
    EXPECT_EQ(zLocal::GetKindsCount(), 10u);
    EXPECT_EQ(zLocal::GetSystemLanguage(), zLang::Czech);
}

TEST_F(Local, ChoosesTheLanguageOfAKind)
{
    struct zSCase
    {
        std::vector<zLang::EType> m_vSupported;
        zLang::EType m_eChosen;
    };
    const zSCase aCases[] = {
        {{zLang::Spanish, zLang::French}, zLang::French},    // system first, then English, French
        {{zLang::Spanish}, zLang::Spanish},                  // else the first
        {{zLang::Portuguese, zLang::German}, zLang::German}, // the system language
        {{zLang::French, zLang::English}, zLang::English},   // English before French
        {{zLang::Korean, zLang::Japanese, zLang::Thai}, zLang::Korean},
    };
    zUInt uCase = 0;
    for (const zSCase& rCase : aCases)
    {
        const std::string sKind = "C" + std::to_string(uCase++);
        zLocal::AddKind(Sym(sKind.c_str()),
                        zCTBuffer<const zLang::EType>(rCase.m_vSupported.data(), zUInt(rCase.m_vSupported.size())));
        EXPECT_EQ(zLocal::ChooseKindLanguage(Sym(sKind.c_str())), rCase.m_eChosen) << sKind;
    }
    EXPECT_EQ(zLocal::ChooseKindLanguage(Sym("SYS")), zLang::English); // no language listed
}

TEST_F(Local, MisuseIsReported)
{
    zCExpectAssertions oExpect;
    zLocal::AddKind(zCTStr<char>(), zLang::English);
    zLocal::AddKind(Sym("SYS"), zLang::English);
    zLocal::AddKind(Sym("NEW"), zCTBuffer<const zLang::EType>());
    zLocal::SetSystemLanguage(zLang::_Count);
    zLocal::GetKindCurrentLanguage(zCTStr<char>());
    zLocal::GetReadingDuration(Sym("x"), zLang::EType(34));
    ASSERT_EQ(oExpect.Count(), 6u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_sKindSymbol.IsNotEmpty()");
    EXPECT_EQ(oExpect[1].m_sWritten, "_zLocalFindKind(a_sKindSymbol) == nullptr");
    EXPECT_EQ(oExpect[1].Operand("zSizeT(_zLocalFindKind(a_sKindSymbol))"),
              std::to_string(zSizeT(_zLocalFindKind(Sym("SYS")))));
    EXPECT_EQ(oExpect[2].m_sWritten, "a_aLangs.IsNotEmpty()");
    EXPECT_EQ(oExpect[3].m_sWritten, "zInt(a_eVal) < zInt(zSLanguage::_Count)");
    EXPECT_EQ(oExpect[4].m_sWritten, "a_sKindSymbol.IsNotEmpty()");
    EXPECT_EQ(oExpect[5].m_sWritten, "zInt(a_eVal) <= zInt(zSLanguage::_Count)");
    // Nothing was registered or changed.
    EXPECT_EQ(zLocal::GetKindsCount(), 1u);
    EXPECT_EQ(zLocal::GetSystemLanguage(), zLang::German);
}

TEST_F(Local, UnknownKindsAreLeftAlone)
{
    const zCTStr<char> sUnknown = Sym("NOPE");
    zLocal::ChangeKindCurrentLanguage(sUnknown, zLang::French);
    zLocal::AddKindListener(sUnknown, zLocal::zCListener::FromFunction(&RecordChange));
    zLocal::AddKindLanguage(sUnknown, zLang::French);
    EXPECT_FALSE(zLocal::IsKindLanguageSupported(sUnknown, zLang::French));
    EXPECT_TRUE(Languages(sUnknown).empty());
    EXPECT_EQ(zLocal::GetKindLanguageList(sUnknown).GetLength(), 0u);
    EXPECT_EQ(zLocal::ChooseKindLanguage(sUnknown), zLang::English);
    EXPECT_EQ(zLocal::GetKindsCount(), 1u);
    EXPECT_TRUE(g_vChanges.empty());
}

TEST(LocalServices, ReadingDurations)
{
    EXPECT_FLOAT_EQ(zLocal::GetReadingDuration(Sym(""), zLang::English), 1.0f);
    EXPECT_FLOAT_EQ(zLocal::GetReadingDuration(Sym("abc"), zLang::Japanese), 1.3f);
    EXPECT_FLOAT_EQ(zLocal::GetReadingDuration(Sym("twenty characters..."), zLang::_Count), 3.0f);
}

TEST(LocalServices, AmericasCountryCodes)
{
    for (const char* szCode : {"US", "CA", "UY", "VE", "TT", "BR", "SX"})
        EXPECT_TRUE(zLocal::IsAmericasCountryCode(Sym(szCode))) << szCode;
    for (const char* szCode : {"us", "FR", "", "USA", "U", "GB"})
        EXPECT_FALSE(zLocal::IsAmericasCountryCode(Sym(szCode))) << szCode;
}

TEST_F(Local, KindSymbolsFromFileNames)
{
    struct zSCase
    {
        const char* m_szPath;
        bool m_bFound;
        const char* m_szSymbol;
    };
    const zSCase aCases[] = {
        {"Fonts\\Main~GAM.fnt", true, "GAM"}, {"Main~GAM.fnt", false, ""}, // no folder
        {"Fonts\\Main~.fnt", true, ""},       {"Fonts\\Main.fnt", false, ""},
        {"Fonts\\Main~GAM", false, ""},       {"Fonts\\", false, ""},
        {"A~B.c\\Main~SYS.x.y", true, "SYS"}, {"Fonts\\~A.B~C.d", true, "A"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sSymbol("stale");
        EXPECT_EQ(zLocal::GetKindSymbolFromPath(Sym(rCase.m_szPath), sSymbol), rCase.m_bFound) << rCase.m_szPath;
        EXPECT_EQ(zText(sSymbol), rCase.m_szSymbol) << rCase.m_szPath;
    }

    zLocal::AddKind(Sym("GAM"), zLang::_Count);
    zCTString<char> sName;
    zLocal::GetKindNameFromPath(Sym("Fonts\\Main~GAM.fnt"), sName, Sym("DEF"));
    EXPECT_EQ(zText(sName), "GAM");
    zLocal::GetKindNameFromPath(Sym("Fonts\\Main~VOX.fnt"), sName, Sym("DEF"));
    EXPECT_EQ(zText(sName), "DEF");
    zLocal::GetKindNameFromPath(Sym("Fonts\\Main.fnt"), sName, Sym("SYS"));
    EXPECT_EQ(zText(sName), "SYS");
}

TEST(LocalServices, LanguagesOfWindowsLanguageIds)
{
    struct zSCase
    {
        zUInt32 m_uLangId;
        zLang::EType m_eLang;
    };
    const zSCase aCases[] = {
        {0x0C0A, zLang::LatinAmericaSpanish}, // modern-sort Spanish
        {0x040A, zLang::Spanish},
        {0x080A, zLang::LatinAmericaSpanish},
        {0x540A, zLang::UnitedStatesSpanish},
        {0x0409, zLang::UnitedStatesEnglish},
        {0x0809, zLang::English},
        {0x0C09, zLang::English},
        {0x0404, zLang::TraditionalChinese},
        {0x0C04, zLang::TraditionalChinese},
        {0x1404, zLang::TraditionalChinese},
        {0x0804, zLang::SimplifiedChinese},
        {0x1004, zLang::SimplifiedChinese},
        {0x040C, zLang::French},
        {0x080C, zLang::French},
        {0x0C0C, zLang::CanadianFrench},
        {0x0416, zLang::BrazilianPortuguese},
        {0x0816, zLang::Portuguese},
        {0x0402, zLang::Bulgarian},
        {0x0405, zLang::Czech},
        {0x0406, zLang::Danish},
        {0x0807, zLang::German},
        {0x0408, zLang::Greek},
        {0x040B, zLang::Finnish},
        {0x040E, zLang::Hungarian},
        {0x0410, zLang::Italian},
        {0x0411, zLang::Japanese},
        {0x0412, zLang::Korean},
        {0x0813, zLang::Dutch},
        {0x0814, zLang::Norwegian},
        {0x0415, zLang::Polish},
        {0x0418, zLang::Romanian},
        {0x0419, zLang::Russian},
        {0x041B, zLang::Slovak},
        {0x041D, zLang::Swedish},
        {0x041E, zLang::Thai},
        {0x041F, zLang::Turkish},
        {0x0422, zLang::Ukrainian},
        {0x0401, zLang::_Count}, // Arabic
        {0x041A, zLang::_Count}, // Croatian
        {0x0000, zLang::_Count},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(zLocal::GetLanguageFromWindowsLangId(rCase.m_uLangId & 0x3FF, rCase.m_uLangId >> 10), rCase.m_eLang)
            << std::hex << rCase.m_uLangId;
}

TEST(LocalServices, LanguageIdsOfLocaleNames)
{
    struct zSCase
    {
        const char* m_szLocale;
        zUInt16 m_uLangId;
    };
    const zSCase aCases[] = {
        {"fr_FR.UTF-8", 0x040C},
        {"fr_BE@euro", 0x080C},
        {"fr_CA", 0x0C0C},
        {"fr", 0x040C},
        {"en_US.UTF-8", 0x0409},
        {"en_GB.UTF-8", 0x0809},
        {"en", 0x0409},
        {"en_DK.UTF-8", 0x0409},
        {"es_ES.UTF-8", 0x040A},
        {"es_MX", 0x080A},
        {"es_US", 0x540A},
        {"pt", 0x0816},
        {"pt_BR.UTF-8", 0x0416},
        {"pt_PT", 0x0816},
        {"zh_TW.UTF-8", 0x0404},
        {"zh_CN", 0x0804},
        {"zh_HK", 0x0C04},
        {"zh", 0x0804},
        {"de_AT.UTF-8", 0x0407},
        {"nb_NO.UTF-8", 0x0414},
        {"nn_NO", 0x0414},
        {"uk_UA", 0x0422},
        {"ja_JP.eucJP", 0x0411},
        {"C", 0},
        {"POSIX", 0},
        {"C.UTF-8", 0},
        {"", 0},
        {"xx_YY", 0},
        {"english", 0},
        {"ar_EG.UTF-8", 0},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_EQ(zWindows::_GetLanguageIdFromLocaleName(rCase.m_szLocale), rCase.m_uLangId) << rCase.m_szLocale;
    EXPECT_EQ(zWindows::_GetLanguageIdFromLocaleName(nullptr), 0);
}

namespace
{
zLang::EType ProvideItalian()
{
    return zLang::Italian;
}
zLang::EType ProvideNothing()
{
    return zLang::_Count;
}

struct zSStartUpCase
{
    const char* m_szOption;
    std::vector<std::string> m_vEnvironment; // "NAME=value"
    zLang::EType (*m_pfProvider)();
    zLang::EType m_eLang;
    std::vector<std::string> m_vLines;
    zUInt m_uAssertions;
};

// Runs the whole entry in this process; true when the system language, the
// detection's lines and the assertions are the expected ones (the differences go
// to the standard error).
bool RunStartUp(const zSStartUpCase& a_rCase)
{
    for (const char* szName : {"LC_ALL", "LC_MESSAGES", "LANG"})
        ::unsetenv(szName);
    for (const std::string& rsEntry : a_rCase.m_vEnvironment)
    {
        const std::size_t uEqual = rsEntry.find('=');
        ::setenv(rsEntry.substr(0, uEqual).c_str(), rsEntry.substr(uEqual + 1).c_str(), 1);
    }
    if (a_rCase.m_pfProvider != nullptr)
        zLocal::SetSystemLanguageProvider(zLocal::zCProvider::FromFunction(a_rCase.m_pfProvider));

    std::vector<const char*> vArgs = {"LocalTest", "-logtxt=n", "-logdbg=n"};
    if (a_rCase.m_szOption != nullptr)
        vArgs.push_back(a_rCase.m_szOption);
    zCLogRecorder oRecorder;
    zCExpectAssertions oExpect;
    zLang::EType eLang = zLang::_Count;
    zUInt uKindsAfter = 99;
    {
        // The application reads the language before the kinds go.
        struct zCProbe : zIApplication
        {
            void Terminate() override
            {
                *m_peLang = zLocal::GetSystemLanguage();
                zIApplication::Terminate();
            }
            zLang::EType* m_peLang = nullptr;
        } oApplication;
        oApplication.m_peLang = &eLang;
        zWindows::Main(int(vArgs.size()), vArgs.data());
        uKindsAfter = zLocal::GetKindsCount();
    }
    std::vector<std::string> vLines;
    for (const std::string& rsText : oRecorder.Texts())
        if (rsText.find("system language") != std::string::npos || rsText.find("language symbol") != std::string::npos)
            vLines.push_back(rsText);
    const bool bAssertions = oExpect.Count() == a_rCase.m_uAssertions &&
                             (a_rCase.m_uAssertions == 0 || oExpect[0].m_sWritten == "szArgVal[0] == '='");
    const bool bExpected = eLang == a_rCase.m_eLang && vLines == a_rCase.m_vLines && bAssertions && uKindsAfter == 0;
    if (!bExpected)
    {
        std::fprintf(stderr, "language %d, %u assertions, %u kinds left\n", int(eLang), oExpect.Count(), uKindsAfter);
        for (const std::string& rsLine : vLines)
            std::fprintf(stderr, "%s\n", rsLine.c_str());
    }
    std::fflush(nullptr);
    return bExpected;
}
} // namespace

// Detection runs once per process, at start-up: each case runs the whole entry
// in a child with its own environment, which reports through its exit code.
TEST(LocalDeathTest, SystemLanguageDetectedAtStartUp)
{
    const zSStartUpCase aCases[] = {
        {"-loc=fr", {"LANG=de_DE.UTF-8"}, nullptr, zLang::French, {"Argument chose system language to fr"}, 0},
        {"-loc=pt-BR", {}, nullptr, zLang::BrazilianPortuguese, {"Argument chose system language to pt-BR"}, 0},
        {"-loc=xx",
         {"LANG=de_DE.UTF-8"},
         nullptr,
         zLang::German,
         {"Argument language symbol 'xx' is unknown", "Platform language applied to system language DE"},
         0},
        {"-loc=",
         {"LANG=C"},
         nullptr,
         zLang::English,
         {"Argument language symbol '' is unknown", "Platform language not found, keeping system language to EN"},
         0},
        {"-loc", {"LANG=nl_NL.UTF-8"}, nullptr, zLang::Dutch, {"Platform language applied to system language NL"}, 1},
        {nullptr,
         {"LANG=fr_CA.UTF-8"},
         nullptr,
         zLang::CanadianFrench,
         {"Platform language applied to system language FR-CA"},
         0},
        {nullptr,
         {"LC_ALL=pt_BR.UTF-8", "LC_MESSAGES=ru_RU", "LANG=en_US.UTF-8"},
         nullptr,
         zLang::BrazilianPortuguese,
         {"Platform language applied to system language PT-BR"},
         0},
        {nullptr,
         {"LC_MESSAGES=es_MX.UTF-8", "LANG=ja_JP.UTF-8"},
         nullptr,
         zLang::LatinAmericaSpanish,
         {"Platform language applied to system language ES-419"},
         0},
        {nullptr,
         {"LC_ALL=", "LANG=es_ES.UTF-8"},
         nullptr,
         zLang::Spanish,
         {"Platform language applied to system language ES"},
         0},
        {nullptr, {}, nullptr, zLang::English, {"Platform language not found, keeping system language to EN"}, 0},
        {nullptr, {"LANG=fr_FR.UTF-8"}, &ProvideItalian, zLang::Italian, {"Provider chose system language to IT"}, 0},
        {nullptr,
         {"LANG=sv_SE.UTF-8"},
         &ProvideNothing,
         zLang::Swedish,
         {"Provider did not choose any system language", "Platform language applied to system language SV"},
         0},
        {"-loc=xx",
         {},
         &ProvideItalian,
         zLang::Italian,
         {"Argument language symbol 'xx' is unknown", "Provider chose system language to IT"},
         0},
    };
    for (const zSStartUpCase& rCase : aCases)
    {
        EXPECT_EXIT(std::_Exit(RunStartUp(rCase) ? 0 : 1), ::testing::ExitedWithCode(0), "")
            << (rCase.m_szOption != nullptr ? rCase.m_szOption : "(none)") << " "
            << (rCase.m_vEnvironment.empty() ? "" : rCase.m_vEnvironment.back());
    }
}
