#include "../Kernel/zLogTestSupport.h"
#include "Files/zCConfigFile.h"
#include "Files/zCConfigFileSet.h"
#include "Files/zMiniIni.h"
#include "zFilesTestSupport.h"

#include <sys/stat.h>

namespace
{
class zCIniTest : public zCFilesTest
{
protected:
    std::string Get(const char* a_szSection, const char* a_szKey, const char* a_szFile = "a.ini",
                    zInt32 a_iSize = 512) const
    {
        std::vector<char> vBuffer(zSizeT(a_iSize) + 1, 0);
        const zInt32 iLength =
            z_ini_getstring(a_szSection, a_szKey, "<none>", vBuffer.data(), a_iSize, Path(a_szFile).c_str());
        EXPECT_EQ(zSizeT(iLength), std::strlen(vBuffer.data()));
        return vBuffer.data();
    }
    zInt32 Set(const char* a_szSection, const char* a_szKey, const char* a_szValue, const char* a_szFile = "a.ini")
    {
        return z_ini_setstring(a_szSection, a_szKey, a_szValue, Path(a_szFile).c_str());
    }
};
using zCConfigFileTest = zCIniTest;
} // namespace

TEST_F(zCIniTest, ValuesAreReadAsTheFormatSays)
{
    WriteRaw("a.ini", "top = 1\n"
                      "[Colors]\n"
                      "  Plain = #ff00ff\n"
                      "Quoted = \"#ff00ff\"   ; comment\n"
                      "Escaped = \"say \"\"hi\"\" \\\"x\\\"\"\n"
                      "Literal = a\\\"b\n"
                      "Url: http://x\n"
                      "a:b = c\n"
                      "only:colon\n"
                      "Speed = 3\n"
                      "Speed = 4\n"
                      "Empty =\n"
                      "\n"
                      "[ Spaced ]\n"
                      "k = spaced\n"
                      "[Spaced] ; trailing comment\n"
                      "k = bare\n"
                      "[colors]\n"
                      "Second = no\n");
    const struct
    {
        const char* m_szSection;
        const char* m_szKey;
        const char* m_szExpected;
    } aCases[] = {
        {"", "top", "1"},
        {nullptr, "top", "1"},
        {"Colors", "top", "<none>"},
        {"Colors", "plain", ""},         // the hash sign starts a comment
        {"COLORS", "Quoted", "#ff00ff"}, // quotes protect it
        {"Colors", "Escaped", "say \"hi\" \"x\""},
        {"Colors", "Literal", "a\\\"b"},   // unquoted values are literal
        {"Colors", "Url: http", "<none>"}, // no "=": the first ":" separates
        {"Colors", "Url", "http://x"},
        {"Colors", "a:b", "c"}, // "=" wins over an earlier ":"
        {"Colors", "only", "colon"},
        {"Colors", "Speed", "3"}, // the first entry wins
        {"Colors", "Speed2", "<none>"},
        {"Colors", "Empty", ""},
        {"Colors", "Second", "<none>"}, // a repeated section is never searched
        {"Spaced", "k", "bare"},        // blanks inside brackets belong to the name
        {" Spaced ", "k", "spaced"},
        {"Missing", "k", "<none>"},
    };
    for (const auto& rCase : aCases)
        EXPECT_EQ(Get(rCase.m_szSection, rCase.m_szKey), rCase.m_szExpected)
            << (rCase.m_szSection ? rCase.m_szSection : "(null)") << "/" << rCase.m_szKey;
    EXPECT_EQ(Get("Colors", "Quoted", "a.ini", 4), "#ff");
    EXPECT_EQ(z_ini_getinteger("Colors", "Speed", -1, Path("a.ini").c_str()), 3);
    EXPECT_EQ(z_ini_getinteger("Colors", "Empty", -1, Path("a.ini").c_str()), -1);

    char acName[64];
    EXPECT_EQ(z_ini_getsectionname(1, acName, 64, Path("a.ini").c_str()), 8);
    EXPECT_STREQ(acName, " Spaced ");
    EXPECT_EQ(z_ini_getsectionname(4, acName, 64, Path("a.ini").c_str()), 0);
    EXPECT_STREQ(acName, "");
    EXPECT_EQ(z_ini_getkeyname("Colors", 6, acName, 64, Path("a.ini").c_str()), 4);
    EXPECT_STREQ(acName, "only");
    EXPECT_EQ(z_ini_getkeyname("Colors", -1, acName, 64, Path("a.ini").c_str()), 0);
}

TEST_F(zCIniTest, MissingFilesAndBrokenLinesGiveTheDefault)
{
    zCStoppedErrors oStopped;
    EXPECT_EQ(Get("S", "k", "none.ini"), "<none>");
    EXPECT_TRUE(oStopped.Has("Error opening ini file " + Path("none.ini")));

    // Lines of any length: keys after them, long values (cut to the buffer), long
    // section names and keys are all found.
    const std::size_t stErrors = oStopped.Errors().size();
    const std::string sLong(5000, 'x');
    WriteRaw("long.ini",
             "; " + sLong + "\n[" + sLong + "]\n" + sLong + " = 1\n[S]\nlong = v" + sLong + "\nk = after\n[T\nt = 1\n");
    EXPECT_EQ(Get("S", "k", "long.ini"), "after");
    EXPECT_EQ(Get("S", "long", "long.ini", 8000), "v" + sLong);
    EXPECT_EQ(Get("S", "long", "long.ini", 4), "vxx");
    EXPECT_EQ(Get(sLong.c_str(), sLong.c_str(), "long.ini"), "1");
    char acName[16];
    EXPECT_EQ(z_ini_getsectionname(0, acName, 16, Path("long.ini").c_str()), 15);
    EXPECT_EQ(std::string(acName), sLong.substr(0, 15));
    EXPECT_EQ(oStopped.Errors().size(), stErrors);
    // A line starting with "[" ends a section even without its closing bracket,
    // and is no header.
    WriteRaw("bracket.ini", "[S]\n[T\nt = 1\n");
    EXPECT_EQ(Get("S", "t", "bracket.ini"), "<none>");
    EXPECT_EQ(Get("T", "t", "bracket.ini"), "<none>");
}

TEST_F(zCIniTest, StreamsInMemoryReadAsFiles)
{
    std::string sText = "; " + std::string(2000, 'c') + "\n[First]\nkey = \"quoted\" ; note\n[Second]\nother=2\n";
    FILE* pFile = ::fmemopen(sText.data(), sText.size(), "r");
    ASSERT_NE(pFile, nullptr);
    char acBuffer[32];
    EXPECT_EQ(z_ini_getsectionname_from(pFile, "memory", 1, acBuffer, 32), 6);
    EXPECT_STREQ(acBuffer, "Second");
    std::rewind(pFile);
    EXPECT_EQ(z_ini_getkeyname_from(pFile, "memory", "Second", 0, acBuffer, 32), 5);
    EXPECT_STREQ(acBuffer, "other");
    std::rewind(pFile);
    EXPECT_EQ(z_ini_getstring_from(pFile, "memory", "first", "KEY", "<none>", acBuffer, 32), 6);
    EXPECT_STREQ(acBuffer, "quoted");
    std::rewind(pFile);
    EXPECT_EQ(z_ini_getstring_from(pFile, "memory", "Third", "key", "<none>", acBuffer, 32), 6);
    EXPECT_STREQ(acBuffer, "<none>");
    std::fclose(pFile);
    // No stream reads as nothing found.
    EXPECT_EQ(z_ini_getstring_from(nullptr, "none", "S", "k", "d", acBuffer, 32), 1);
    EXPECT_STREQ(acBuffer, "d");

    // A line that cannot be read ends the scan, reported with the source and the line.
    zCStoppedErrors oStopped;
    WriteRaw("folder/x.txt", "");
    FILE* pFolder = std::fopen(SystemPath("folder").c_str(), "r");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(z_ini_getstring_from(pFolder, "folder.ini", "S", "k", "d", acBuffer, 32), 1);
    std::fclose(pFolder);
    EXPECT_TRUE(oStopped.Has("Error reading line 1 of ini file folder.ini")) << oStopped.Errors().size();
}

TEST_F(zCIniTest, WritesRoundTripAndNormaliseTheFile)
{
    // A missing file is created with the header and the entry.
    EXPECT_EQ(Set("S", "k", "v"), 1);
    EXPECT_EQ(ReadRaw("a.ini"), "[S]\nk=v\n");
    EXPECT_EQ(Set("T", "x", "1"), 1);
    EXPECT_EQ(Set("S", "n", "2"), 1);
    EXPECT_EQ(ReadRaw("a.ini"), "[S]\nk=v\nn=2\n\n[T]\nx=1\n");
    EXPECT_EQ(Set("T", "y", "2"), 1);
    EXPECT_EQ(ReadRaw("a.ini"), "[S]\nk=v\nn=2\n\n[T]\nx=1\n\ny=2\n");

    // Values that would not read back as they are get quotes.
    const char* const aszValues[] = {"#ff00ff", "a;b", "say \"hi\"", "trailing ", "back\\slash"};
    for (const char* szValue : aszValues)
    {
        EXPECT_EQ(Set("Values", "v", szValue), 1);
        EXPECT_EQ(Get("Values", "v"), szValue);
    }
    EXPECT_EQ(Set("Values", "v", "  lead"), 1);
    EXPECT_EQ(Get("Values", "v"), "lead");

    // An equal value leaves the file alone, layout included.
    WriteRaw("b.ini", "  [S]\n   k = v   ; same\n");
    EXPECT_EQ(Set("s", "K", "v", "b.ini"), 1);
    EXPECT_EQ(ReadRaw("b.ini"), "  [S]\n   k = v   ; same\n");
    EXPECT_EQ(Set("S", "k", "w", "b.ini"), 1);
    EXPECT_EQ(ReadRaw("b.ini"), "[S]\nk=w\n");

    // Deletions: an entry, a whole section; nothing to delete in a missing file.
    WriteRaw("c.ini", "[A]\na=1\nb=2\n[B]\nc=3\n");
    EXPECT_EQ(Set("A", "a", nullptr, "c.ini"), 1);
    EXPECT_EQ(ReadRaw("c.ini"), "[A]\nb=2\n\n[B]\nc=3\n");
    EXPECT_EQ(Set("A", nullptr, nullptr, "c.ini"), 1);
    EXPECT_EQ(ReadRaw("c.ini"), "[B]\nc=3\n");
    EXPECT_EQ(Set("A", nullptr, nullptr, "none.ini"), 1);
    EXPECT_FALSE(Exists("none.ini"));
    EXPECT_EQ(z_ini_setinteger("B", "n", -42, Path("c.ini").c_str()), 1);
    EXPECT_EQ(z_ini_getinteger("B", "n", 0, Path("c.ini").c_str()), -42);
    EXPECT_FALSE(Exists("c.in~"));
}

TEST_F(zCIniTest, ARewriteKeepsLongLinesWhole)
{
    zCStoppedErrors oStopped;
    const std::string sLong = "long=" + std::string(5000, 'x') + "\n";
    WriteRaw("a.ini", "[S]\nk=1\n" + sLong + "after=2\n");
    EXPECT_EQ(Set("S", "k", "3"), 1);
    EXPECT_EQ(ReadRaw("a.ini"), "[S]\nk=3\n" + sLong + "after=2\n");
    const std::string sValue(3000, 'v');
    EXPECT_EQ(Set("S", "w", sValue.c_str()), 1);
    EXPECT_EQ(Get("S", "w", "a.ini", 4000), sValue);
    EXPECT_FALSE(Exists("a.in~"));
    EXPECT_TRUE(oStopped.Errors().empty());

    // A read-only file is not replaced.
    WriteRaw("ro.ini", "[S]\nk=1\n");
    ::chmod(SystemPath("ro.ini").c_str(), 0444);
    EXPECT_EQ(Set("S", "k", "2", "ro.ini"), 0);
    EXPECT_EQ(ReadRaw("ro.ini"), "[S]\nk=1\n");
    EXPECT_FALSE(Exists("ro.in~"));
}

TEST_F(zCConfigFileTest, TypedReadsOfOneFile)
{
    WriteRaw("cfg.ini", "[Game]\nTwo = 3 4\nOne = 5\nBig = 4000000000\nNeg = -3\nOn = 2\nOff = 0\nWord = true\n"
                        "Pi = 3.5\nRange = 1 2\nPoint = 0.5\nNo = FALSE\nMaybe = maybe\nLong = " +
                            std::string(130, 'y') + "\nMarker = ~*NOT~FOUND*~\n[Other]\nOnly = here\n");
    zCConfigFile oFile;
    EXPECT_EQ(oFile.GetString("Game", "One", zCTStrLiteral<char>("closed")), zCTStrLiteral<char>("closed"));
    EXPECT_TRUE(oFile.Open(zCTString<char>(Path("none.ini").c_str())).IsFailure());
    TakeError();
    ASSERT_TRUE(oFile.Open(zCTString<char>(Path("cfg.ini").c_str())).IsSuccess());

    zInt32 iValue = 0;
    EXPECT_TRUE(oFile._ReadType("Game", "Two", "%d", &iValue).IsSuccess());
    EXPECT_EQ(iValue, 3);
    zInt32 iSecond = 0;
    EXPECT_TRUE(oFile._ReadType("Game", "One", "%d %d", &iValue, &iSecond).IsFailure());
    EXPECT_NE(TakeError().find("Error scanning values (1/2)"), std::string::npos);
    EXPECT_EQ(iValue, 5);

    zUInt32 uValue = 0;
    EXPECT_TRUE(oFile.ReadUInt("Game", "Big", uValue).IsSuccess());
    EXPECT_EQ(uValue, 4000000000u);
    EXPECT_TRUE(oFile.ReadInt("Game", "Neg", iValue).IsSuccess());
    EXPECT_EQ(iValue, -3);
    bool bValue = false;
    EXPECT_TRUE(oFile.ReadBool("Game", "On", bValue).IsSuccess());
    EXPECT_TRUE(bValue);
    EXPECT_TRUE(oFile.ReadBool("Game", "Off", bValue).IsSuccess());
    EXPECT_FALSE(bValue);
    // The words true and false, in any letter case; anything else that is no
    // number is refused and logged with its file, entry and value.
    EXPECT_TRUE(oFile.ReadBool("Game", "Word", bValue).IsSuccess());
    EXPECT_TRUE(bValue);
    EXPECT_TRUE(oFile.ReadBool("Game", "No", bValue).IsSuccess());
    EXPECT_FALSE(bValue);
    {
        zCLogRecorder oLog;
        bValue = true;
        EXPECT_TRUE(oFile.ReadBool("Game", "Maybe", bValue).IsFailure());
        TakeError();
        EXPECT_TRUE(bValue);
        EXPECT_TRUE(oFile.ReadInt("Game", "Maybe", iValue).IsFailure());
        TakeError();
        const std::string sWarning = "Value 'maybe' of entry 'Maybe' in section 'Game' of file '" + Path("cfg.ini") +
                                     "' is not a number: the default is kept";
        EXPECT_EQ(oLog.Texts(), (std::vector<std::string>{sWarning, sWarning}));
    }
    float fValue = 0.0f;
    EXPECT_TRUE(oFile.ReadFloat("Game", "Pi", fValue).IsSuccess());
    EXPECT_EQ(fValue, 3.5f);
    zCTInterval<float> oRange;
    EXPECT_TRUE(oFile.ReadFloatInterval("Game", "Range", oRange).IsSuccess());
    EXPECT_EQ(oRange.GetMin(), 1.0f);
    EXPECT_EQ(oRange.GetMax(), 2.0f);
    EXPECT_TRUE(oFile.ReadFloatInterval("Game", "Point", oRange).IsSuccess());
    EXPECT_EQ(oRange.GetMin(), 0.5f);
    EXPECT_EQ(oRange.GetMax(), 0.5f);

    // Too long for a typed read, the absence marker, and alternatives of sections.
    EXPECT_TRUE(oFile.ReadInt("Game", "Long", iValue).IsFailure());
    EXPECT_NE(TakeError().find("truncated"), std::string::npos);
    zCTString<char> sValue;
    EXPECT_TRUE(oFile.ReadString("Game", "Long", sValue).IsSuccess());
    EXPECT_EQ(sValue.GetLength(), 130u);
    EXPECT_TRUE(oFile.ReadString("Game", "Marker", sValue).IsFailure());
    TakeError();
    EXPECT_TRUE(oFile.ReadString("Game|Other", "Only", sValue).IsSuccess());
    EXPECT_EQ(sValue, zCTStrLiteral<char>("here"));
    EXPECT_TRUE(oFile.ReadString("Game|Other", "Nothing", sValue).IsFailure());
    EXPECT_NE(TakeError().find("Game|Other"), std::string::npos);
    EXPECT_EQ(oFile.GetFloat("Game", "Nothing", 7.0f), 7.0f);

    EXPECT_TRUE(oFile._WriteValueToIniFile("Game", "New", "9").IsSuccess());
    EXPECT_TRUE(oFile.ReadInt("Game", "New", iValue).IsSuccess());
    EXPECT_EQ(iValue, 9);
    EXPECT_GT(oFile.GetFileTime(), 0);
}

TEST_F(zCConfigFileTest, TheFirstFileOfASetThatHasTheEntryWins)
{
    WriteRaw("user.ini", "[S]\nA = user\n");
    WriteRaw("default.ini", "[S]\nA = default\nB = 2\n");
    zCConfigFileSet oSet;
    oSet.AddConfigFile(zCTString<char>(Path("user.ini").c_str()));
    oSet.AddConfigFile(zCTString<char>(Path("none.ini").c_str()));
    oSet.AddConfigFile(zCTString<char>(Path("default.ini").c_str()));
    EXPECT_EQ(oSet.m_vConfigFiles.GetLength(), 2u);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());

    zCTString<char> sValue;
    EXPECT_TRUE(oSet.ReadString("S", "A", sValue).IsSuccess());
    EXPECT_EQ(sValue, zCTStrLiteral<char>("user"));
    zUInt32 uValue = 0;
    EXPECT_TRUE(oSet.ReadUInt("S", "B", uValue).IsSuccess());
    EXPECT_EQ(uValue, 2u);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
    EXPECT_TRUE(oSet.ReadUInt("S", "C", uValue).IsFailure());
    EXPECT_NE(TakeError().find("S/C"), std::string::npos);
    EXPECT_GT(oSet.GetLatestConfigFileModif(), 0);
}
