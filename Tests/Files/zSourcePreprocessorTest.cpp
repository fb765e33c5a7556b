#include "Files/zCSourcePreprocessor.h"
#include "zFilesTestSupport.h"

namespace
{
class zCSourcePreprocessorTest : public zCFilesTest
{
protected:
    // Preprocesses the file of the folder "src" with that folder as the include
    // folder; the output, or "FAILED:" and the error text.
    std::string Run(const char* a_szFile, std::vector<const char*> a_vDefines = {}, bool a_bConditional = true)
    {
        a_vDefines.push_back(nullptr);
        const zCTString<char> sFolder(Path("src\\").c_str());
        zCTString<char> sOutput;
        zCStatus oStatus;
        zCSourcePreprocessor oPreprocessor;
        const zCStatus oResult = oPreprocessor.Process(oStatus, zCTStr<char>(a_szFile), sOutput, &sFolder, 1,
                                                       a_vDefines.data(), a_bConditional);
        EXPECT_EQ(oResult.IsSuccess(), oStatus.IsSuccess());
        if (oResult.IsFailure())
            return "FAILED:" + TakeError();
        return sOutput.GetBuffer();
    }
    std::string Source(const std::string& a_sText)
    {
        WriteRaw("src/main.glsl", a_sText);
        return Run("main.glsl", {"-DA=1", "-DB", "-DLEVEL=3"});
    }
};
} // namespace

TEST_F(zCSourcePreprocessorTest, LinesCommentsAndDefinitions)
{
    EXPECT_EQ(Source(""), "");
    EXPECT_EQ(Source("  // only a comment\n\n\tcode;   // trailing\n#define X 2\t\n#version 450\n"),
              "code;   \n#define X 2\t\n#version 450\n");
    // A byte-order mark before text stays; before a directive it stops the run.
    EXPECT_EQ(Source("\xEF\xBB\xBFvoid main();\n"), "\xEF\xBB\xBFvoid main();\n");
    EXPECT_EQ(Source("\xEF\xBB\xBF#version 450\n").rfind("FAILED:Error, UTF8 BOM header found", 0), 0u);
    EXPECT_EQ(Source(std::string(9000, 'x') + "\n"), "FAILED:Error, line too large, max harcoded line limit : 8196\n");
}

TEST_F(zCSourcePreprocessorTest, ConditionsPickOneBranch)
{
    const struct
    {
        const char* m_szCondition;
        bool m_bTaken;
    } aCases[] = {
        {"#if A == 1", true},
        {"#if A != 1", false},
        {"#if C == 0", false},
        {"#if A + 2 > 2", true},
        {"#if A >= 1", true},
        {"#if LEVEL <= 2", false},
        {"#if A == 2 || LEVEL == 3", true},
        {"#if A == 1 && LEVEL < 3", false},
        {"#ifdef B", true},
        {"#ifndef B", false},
        {"#ifdef C", false},
        {"#if 1", true},
        {"#if 0", false},
    };
    for (const auto& rCase : aCases)
    {
        // The conditions are consumed: only the taken branch is left.
        EXPECT_EQ(Source(std::string(rCase.m_szCondition) + "\nyes\n#else\nno\n#endif\n"),
                  rCase.m_bTaken ? "yes\n" : "no\n")
            << rCase.m_szCondition;
    }

    // The second condition of a chain is taken, and the endif closes the chain.
    EXPECT_EQ(Source("#if LEVEL == 1\none\n#elif LEVEL == 3\nthree\n#elif LEVEL > 1\nmore\n#else\nother\n#endif\n"
                     "after\n"),
              "three\nafter\n");
    // Inside a false block, includes and definitions are dropped.
    EXPECT_EQ(Source("#ifdef C\n#include \"none.h\"\n#define D 1\n#endif\n#ifdef D\nd\n#endif\n"), "");
    EXPECT_EQ(Source("#define D 1\n#undef D\n#ifdef D\nd\n#endif\n"), "#define D 1\n");
}

TEST_F(zCSourcePreprocessorTest, ExpressionErrorsFailTheRunAtItsEnd)
{
    const struct
    {
        const char* m_szCondition;
        const char* m_szError;
    } aCases[] = {
        {"#if A", "Use #ifdef instead of #if for defines"},
        {"#if B", "#if does not references a value"},
        {"#if defined(A)", "#if does not handle defined() function"},
        {"#if A - 1", "Value cannot contain * / - ( )"},
    };
    for (const auto& rCase : aCases)
    {
        const std::string sResult = Source(std::string(rCase.m_szCondition) + "\nx\n#endif\nlast\n");
        EXPECT_NE(sResult.find("Parsing errors on file " + Path("src\\main.glsl")), std::string::npos) << sResult;
        EXPECT_NE(sResult.find(std::string("Error : ") + rCase.m_szError + " at "), std::string::npos) << sResult;
    }
    EXPECT_EQ(Source("#else\n"), "FAILED:Error: an #else was found at line 1, but there are no #if before!\n");
    EXPECT_EQ(Source("x\n#endif\n"), "FAILED:Error: an #endif was found at line 2, but there are no #if before!\n");
    EXPECT_EQ(Source("#elif A == 1\n").rfind("FAILED:Error: an #elif was found at line 1", 0), 0u);
}

TEST_F(zCSourcePreprocessorTest, IncludesStayInsideTheIncludeFolders)
{
    WriteRaw("src/lib/common.h", "#define COMMON 1\ncommon\n");
    WriteRaw("src/lib/self.h", "#include \"lib/self.h\"\n");
    WriteRaw("src/lib/a.h", "#include \"lib/b.h\"\n");
    WriteRaw("src/lib/b.h", "#include \"lib/a.h\"\n");
    WriteRaw("secret.txt", "secret\n");
    EXPECT_EQ(Source("#include \"lib/common.h\"\n#if COMMON == 1\nyes\n#endif\n"), "#define COMMON 1\ncommon\nyes\n");
    // Without conditional processing only includes are resolved.
    WriteRaw("src/plain.glsl", "#include \"lib/common.h\"\n#ifdef X\nx\n#endif\n");
    EXPECT_EQ(Run("plain.glsl", {}, false), "#define COMMON 1\ncommon\n#ifdef X\nx\n#endif\n");

    const struct
    {
        const char* m_szSource;
        const char* m_szError;
    } aCases[] = {
        {"#include \"none.h\"\n", "cannot be found"},
        {"#include \"lib/self.h\"\n", "Error, include cycle on"},
        {"#include \"lib/a.h\"\n", "Error, include cycle on"},
        {"#include \"../secret.txt\"\n", "is outside the include folders"},
        {"#include \"lib/../../secret.txt\"\n", "is outside the include folders"},
    };
    for (const auto& rCase : aCases)
    {
        const std::string sResult = Source(rCase.m_szSource);
        EXPECT_EQ(sResult.rfind("FAILED:", 0), 0u) << rCase.m_szSource;
        EXPECT_NE(sResult.find(rCase.m_szError), std::string::npos) << sResult;
        EXPECT_NE(sResult.find("Error, include "), std::string::npos) << sResult;
        EXPECT_EQ(sResult.find("secret\n"), std::string::npos);
    }
    const std::string sAbsolute = Source("#include \"" + Path("secret.txt") + "\"\n");
    EXPECT_NE(sAbsolute.find("is outside the include folders"), std::string::npos) << sAbsolute;
    // An absolute name inside the folder is fine.
    EXPECT_EQ(Source("#include \"" + Path("src\\lib\\common.h") + "\"\n"), "#define COMMON 1\ncommon\n");

    // The file's own folder as the only include folder.
    zCTString<char> sOutput;
    zCStatus oStatus;
    const char* const aszDefines[] = {nullptr};
    zCSourcePreprocessor oPreprocessor;
    EXPECT_TRUE(
        oPreprocessor
            .ProcessInFileFolder(oStatus, zCTString<char>(Path("src\\lib\\a.h").c_str()), sOutput, aszDefines, true)
            .IsFailure());
    TakeError();
}
