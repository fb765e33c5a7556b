#include "Kernel/zCommandLine.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
zCTStr<char> Name(const char* a_szName)
{
    return zCTStr<char>(a_szName);
}

std::string ValueOf(const zCCommandLine& a_rCommandLine, const char* a_szName)
{
    const char* szValue = a_rCommandLine.FindValue(Name(a_szName));
    return szValue ? std::string("=") + szValue : std::string("null");
}
} // namespace

TEST(CommandLine, OnlyTheProgramPathMatchesNothing)
{
    const char* aszArgs[] = {"/opt/Krumbs"};
    zCCommandLine oCommandLine(1, aszArgs);
    EXPECT_EQ(oCommandLine.GetArgCount(), 1u);
    EXPECT_FALSE(oCommandLine.Has(Name("-dev")));
    EXPECT_EQ(oCommandLine.FindValue(Name("-ord=")), nullptr);
    EXPECT_STREQ(oCommandLine[0], "/opt/Krumbs");
}

TEST(CommandLine, SwitchesWithAndWithoutValues)
{
    // Arguments as the run time split them: quoted parts arrive whole, spaces included.
    const char* aszArgs[] = {"Krumbs",     "-dev",  "-devx",    "-ord=Data\\My Resources\\", "-tam=", "-ord=Second\\",
                             "-logdbg=no", "-pt=7", "-Usecache"};
    zCCommandLine oCommandLine(int(std::size(aszArgs)), aszArgs);

    struct zSHasCase
    {
        const char* m_szName;
        bool m_bExpected;
    };
    const zSHasCase aHasCases[] = {
        {"-dev", true},    // bare switch
        {"-devx", true},   // exact name of the longer argument
        {"-de", false},    // a prefix that continues with letters is no match
        {"-ord=", true},   // a name ending with "=" accepts any value
        {"-ord", true},    // the argument continues with "="
        {"-tam=", true},   // an empty value still counts
        {"-logdbg", true}, // "=no" is still the switch for Has
        {"-pt=", true},    {"-pt", true},       {"-usecache", false}, // names are case-sensitive
        {"-DEV", false},   {"-cmdline", false},
    };
    for (const zSHasCase& rCase : aHasCases)
        EXPECT_EQ(oCommandLine.Has(Name(rCase.m_szName)), rCase.m_bExpected) << rCase.m_szName;

    struct zSValueCase
    {
        const char* m_szName;
        const char* m_szExpected;
    };
    const zSValueCase aValueCases[] = {
        {"-ord=", "=Data\\My Resources\\"}, // the first of two, spaces kept
        {"-tam=", "="},                     // empty, not null
        {"-dev", "="},                      // the tail after the name
        {"-de", "=v"},                      // no separator is required
        {"-pt=", "=7"},
        {"-logdbg=", "=no"},
        {"-usecache", "null"},
        {"-missing=", "null"},
    };
    for (const zSValueCase& rCase : aValueCases)
        EXPECT_EQ(ValueOf(oCommandLine, rCase.m_szName), rCase.m_szExpected) << rCase.m_szName;

    zCTVector<const char*> vValues;
    oCommandLine.FindAllValues(Name("-ord="), vValues);
    ASSERT_EQ(vValues.GetLength(), 2u);
    EXPECT_STREQ(vValues[0], "Data\\My Resources\\");
    EXPECT_STREQ(vValues[1], "Second\\");
}

TEST(CommandLine, AddAppendsUpToElevenArguments)
{
    zCCommandLine oCommandLine;
    for (int i = 0; i < 11; ++i)
        oCommandLine.Add(zCTStrLiteral<char>("-x"));
    EXPECT_EQ(oCommandLine.GetArgCount(), 11u);
    zCExpectAssertions oExpect;
    oCommandLine.Add(zCTStrLiteral<char>("-y"));
    EXPECT_TRUE(oExpect.Has("m_uArgCount < ms_uArgCountMax - 1"));
    EXPECT_EQ(oCommandLine.GetArgCount(), 11u);
}

TEST(CommandLine, MisuseIsAsserted)
{
    zCCommandLine oCommandLine;
    const char* aszMany[13] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"};
    {
        // Too many switches: the program and the first ten are kept, and the user is
        // told on standard error.
        ::testing::internal::CaptureStderr();
        oCommandLine.Build(13, aszMany);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "At most 10 switches are taken: the 2 after \"k\" are left out\n");
        EXPECT_EQ(oCommandLine.GetArgCount(), 11u);
        EXPECT_STREQ(oCommandLine[10], "k");
    }
    {
        zCExpectAssertions oExpect;
        oCommandLine.Build(-1, aszMany);
        EXPECT_TRUE(oExpect.Has("a_iArgc >= int(0)"));
    }
    {
        zCExpectAssertions oExpect;
        oCommandLine[3];
        EXPECT_TRUE(oExpect.Has("a_uIndex < m_uArgCount"));
    }
    {
        zCExpectAssertions oExpect;
        oCommandLine.Has(zCTStr<char>());
        oCommandLine.FindValue(zCTStr<char>());
        EXPECT_EQ(oExpect.Count(), 2u);
        EXPECT_TRUE(oExpect.Has("a_rsArgName.IsNotEmpty()"));
    }
}

TEST(CommandLine, IsTheSingletonWhileItLives)
{
    EXPECT_EQ(zCCommandLine::GetSinglePtr(), nullptr);
    {
        zCCommandLine oCommandLine;
        EXPECT_EQ(zCCommandLine::GetSinglePtr(), &oCommandLine);
        zCExpectAssertions oExpect;
        zCCommandLine oSecond;
        EXPECT_TRUE(oExpect.Has("rpSingle == NULL"));
        EXPECT_EQ(zCCommandLine::GetSinglePtr(), &oCommandLine); // a refused registration changes nothing
    }
    EXPECT_EQ(zCCommandLine::GetSinglePtr(), nullptr);
}
