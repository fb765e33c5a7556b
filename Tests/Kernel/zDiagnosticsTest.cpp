#include "Kernel/zApplication.h"
#include "Kernel/zConsole.h"
#include "Kernel/zDebugChecks.h"
#include "Kernel/zDebugger.h"
#include "Kernel/zIInfoFeed.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using zCDebuggerTest = zCDiagnosticsTest;
using zCConsoleTest = zCDiagnosticsTest;

[[noreturn]] void ExitWith(bool a_bExpected)
{
    std::fflush(nullptr);
    _exit(a_bExpected ? 0 : 1);
}

std::string TopErrorText()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    return sText.GetBuffer();
}

// Makes standard output a terminal (the slave side of a new pseudo-terminal) and
// returns the master side, from which the output is read back.
int MakeStdoutATerminal()
{
    const int iMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (iMaster < 0 || grantpt(iMaster) != 0 || unlockpt(iMaster) != 0)
        return -1;
    const int iSlave = open(ptsname(iMaster), O_RDWR | O_NOCTTY);
    if (iSlave < 0 || dup2(iSlave, 1) < 0)
        return -1;
    return iMaster;
}

std::string ReadTerminal(int a_iMaster)
{
    std::fflush(stdout);
    fcntl(a_iMaster, F_SETFL, O_NONBLOCK);
    std::string sOut;
    char acBuffer[4096];
    ssize_t iRead;
    while ((iRead = read(a_iMaster, acBuffer, sizeof(acBuffer))) > 0)
        sOut.append(acBuffer, size_t(iRead));
    return sOut;
}

} // namespace

TEST(Console, AnsiColorsOfTheNamedColorsOnly)
{
    EXPECT_STREQ(zConsole::GetAnsiColor(zCColor(1, 0, 0, 1)), "\033[31m");
    EXPECT_STREQ(zConsole::GetAnsiColor(zCColor(0, 1, 1, 1)), "\033[36m");
    EXPECT_STREQ(zConsole::GetAnsiColor(zCColor(1, 1, 1, 1)), "\033[37m");
    EXPECT_STREQ(zConsole::GetAnsiColor(zCColor(1, 1, 1, 0.99f)), "");
}

TEST(Console, ColourStacks)
{
    const zCColor oWhite(1, 1, 1, 1), oBlack(0, 0, 0, 0), oRed(1, 0, 0, 1);
    EXPECT_EQ(zConsole::GetTextColor(), oWhite);
    EXPECT_EQ(zConsole::GetBackColor(), oBlack);
    zConsole::PushColors(oRed, oWhite);
    zConsole::SetTextColor(zCColor(0, 0, 1, 1));
    EXPECT_EQ(zConsole::GetTextColor(), zCColor(0, 0, 1, 1));
    zConsole::PopColors();
    EXPECT_EQ(zConsole::GetTextColor(), oWhite);
    EXPECT_EQ(zConsole::GetBackColor(), oBlack);

    zCExpectAssertions oExpect;
    zConsole::PopTextColor(); // the bottom colour stays
    EXPECT_TRUE(oExpect.Has("this->m_uSize > 1"));
    EXPECT_EQ(zConsole::GetTextColor(), oWhite);
    for (zUInt uIndex = 0; uIndex < 20; ++uIndex)
        zConsole::PushTextColor(oRed);
    EXPECT_TRUE(oExpect.Has("m_uSize < t_uSizeMax"));
    for (zUInt uIndex = 0; uIndex < 19; ++uIndex)
        zConsole::PopTextColor();
    EXPECT_EQ(zConsole::GetTextColor(), oWhite);
}

TEST(ConsoleDeathTest, ColoursReachATerminalOncePerChange)
{
    EXPECT_EXIT(
        {
            const int iMaster = MakeStdoutATerminal();
            zConsole::Print("a");
            zConsole::Print("b");
            zConsole::Print(zCColor(1, 0, 0, 0.5f), "dim");
            zConsole::Print(zCColor(1, 0, 0, 1), "bright");
            zConsole::Print("c");
            const std::string sOut = ReadTerminal(iMaster);
            ExitWith(iMaster >= 0 && zConsole::GetTextColor() == zCColor(1, 1, 1, 1) &&
                     sOut == "\033[0;97;49mab\033[0;31;49mdim\033[0;91;49mbright\033[0;97;49mc");
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(zCConsoleTest, WindowIcon)
{
    EXPECT_TRUE(zConsole::SetWindowIcon(zCTStrLiteral<char>("Icon.ico")).IsFailure());
    EXPECT_EQ(TopErrorText(), "Can't get console window handle\n"); // tests write to a file
    _zSilentError();

    const zCTestTempFolder oFolder("zConsoleTest");
    const std::string sIcon = oFolder.Item("zConsoleTest.ICO");
    EXPECT_EXIT(
        {
            MakeStdoutATerminal();
            const char* const szIcon = sIcon.c_str();
            std::fclose(std::fopen(szIcon, "w"));
            const bool bIco = zConsole::SetWindowIcon(zCTStr<char>(szIcon)).IsSuccess();
            const bool bPng =
                zConsole::SetWindowIcon(zCTStrLiteral<char>("/tmp/Icon.png")).IsFailure() &&
                TopErrorText() == "Can't detect file format according to file extension of '/tmp/Icon.png'\n";
            _zSilentError();
            const bool bMissing = zConsole::SetWindowIcon(zCTStrLiteral<char>("/nowhere/x.bmp")).IsFailure() &&
                                  TopErrorText().rfind("Can't load image from file '/nowhere/x.bmp' (Windows last "
                                                       "error: 'Errno = 2 : ",
                                                       0) == 0;
            _zSilentError();
            ExitWith(bIco && bPng && bMissing);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(zCDebuggerTest, SymbolsOfTheProgram)
{
    zCDebugModule oModule;
    ASSERT_TRUE(zDebugger::LoadDebugSymbols(oModule, "/proc/self/exe", "zDebugger::Print(*", false).IsSuccess());
    ASSERT_EQ(oModule.m_vSymbols.GetLength(), 1u);
    const zCDebugModule::zSSymbol& rSymbol = oModule.m_vSymbols[0];
    EXPECT_STREQ(rSymbol.m_sName.GetBuffer(), "zDebugger::Print(char const*)");
    EXPECT_TRUE(rSymbol.m_bFunction);
    EXPECT_TRUE(rSymbol.m_bExported);
    EXPECT_EQ(rSymbol.m_u64Address, zUInt64(reinterpret_cast<zPtrInt>(&zDebugger::Print)));
    EXPECT_GT(rSymbol.m_uSize, 0u);
    EXPECT_EQ(oModule.m_eSymType, zCDebugModule::eSymType_Full);
    EXPECT_TRUE(oModule.m_bGlobalSymbols);

    ASSERT_TRUE(zDebugger::LoadDebugSymbols(oModule, "/proc/self/exe", "*zdebugger5printe*", true).IsSuccess());
    ASSERT_EQ(oModule.m_vSymbols.GetLength(), 1u); // rebuilt, not appended
    EXPECT_STREQ(oModule.m_vSymbols[0].m_sName.GetBuffer(), "_ZN9zDebugger5PrintEPKc");

    EXPECT_TRUE(zDebugger::LoadDebugSymbols(oModule, "/nowhere/module.so", "*", false).IsFailure());
    EXPECT_EQ(TopErrorText(), "Error loading debug symbols for module '/nowhere/module.so'\n"
                              "Error calling SymLoadModuleEx (Windows last error: 'Errno = 2 : " +
                                  std::string(std::strerror(2)) + "')\n");
    _zSilentError();
    EXPECT_TRUE(oModule.m_vSymbols.IsEmpty());
}

TEST_F(zCDebuggerTest, BreakpointsAndSourcesAreNotAvailable)
{
    zCExpectAssertions oExpect;
    EXPECT_TRUE(zDebugger::AddBreakPoint("zLog.cpp", 0).IsFailure());
    EXPECT_TRUE(oExpect.Has("a_uLine > 0"));
    EXPECT_EQ(TopErrorText(), "Not implemented\n");
    _zSilentError();
    EXPECT_TRUE(zDebugger::AddBreakPoint(zCODE_REF).IsFailure());
    EXPECT_TRUE(zDebugger::AddBreakPointAtFunction(nullptr).IsFailure());
    EXPECT_TRUE(oExpect.Has("a_szFunctionName != NULL"));
    EXPECT_TRUE(zDebugger::AddBreakPointAtAddress(&oExpect).IsFailure());
    EXPECT_TRUE(zDebugger::OpenSourceFile(zCCodeRef(nullptr, nullptr, 3)).IsFailure());
    EXPECT_EQ(TopErrorText(), "Code-ref has no filename set\n");
    EXPECT_TRUE(zDebugger::OpenSourceFile(nullptr, 3).IsFailure());
    EXPECT_EQ(TopErrorText(), "Filename pointer is null\n");
    EXPECT_EQ(zErrorStatus::GetErrorCount(), 5u);
    while (!zErrorStatus::IsErrorStackEmpty())
        _zSilentError();
    zDebugger::Print(nullptr);
    EXPECT_TRUE(oExpect.Has("a_szVal != nullptr"));
    EXPECT_FALSE(zDebugger::IsAttached());
}

TEST(CodeRef, TextForms)
{
    const zCCodeRef oRef("void __cdecl zCContextStack::Pop(void)", "D:\\w\\Src\\Common\\Kernel/zCContextStack.cpp", 12);
    EXPECT_STREQ(oRef.GetShortFileName(), "zCContextStack.cpp");
    EXPECT_STREQ(oRef.GetPathAfterSrc(), "Common\\Kernel/zCContextStack.cpp");
    EXPECT_STREQ(oRef.GetPathAfter("Kernel/"), "zCContextStack.cpp");
    EXPECT_STREQ(oRef.GetPathAfter(zCTStrLiteral<char>("none")), oRef.GetFile());
    zCTString<char> sText;
    oRef.AppendText(sText);
    EXPECT_STREQ(sText.GetBuffer(), "zCContextStack.cpp(12)void zCContextStack::Pop()");
    zCTString<wchar_t> sWide;
    oRef.AppendText(sWide);
    EXPECT_EQ(sWide.GetLength(), sText.GetLength());

    struct zSCase
    {
        const char* m_szSignature;
        const char* m_szClass; // null: none
    };
    const zSCase aCases[] = {
        {"void __cdecl zCContextStack::Pop(void)", "zCContextStack"},
        {"int __cdecl zFree(void)", nullptr},
        {"::zGlobal(void)", nullptr},
        {"zCA::F(void)", nullptr},
        {"void  ::F(void)", nullptr},
        {"class zCA __thiscall zCB::Get(class zCA)", "zCB"},
    };
    for (const zSCase& rCase : aCases)
    {
        zCTString<char> sClass;
        EXPECT_EQ(zCCodeRef(rCase.m_szSignature, "f.cpp", 1).AppendClassName(sClass), rCase.m_szClass != nullptr);
        EXPECT_STREQ(sClass.GetBuffer(), rCase.m_szClass ? rCase.m_szClass : "") << rCase.m_szSignature;
    }
    zCTString<char> sSignature("class zCA __thiscall zCB::Get(class zCA,void)");
    zCCodeRef::SimplifySignature(sSignature);
    EXPECT_STREQ(sSignature.GetBuffer(), "zCA zCB::Get(zCA,void)");

    zCLogRecorder oRecorder;
    oRef.Log(zSLogLevel::Warn);
    ASSERT_EQ(oRecorder.Records().size(), 1u);
    EXPECT_EQ(oRecorder.Records()[0].m_sText, "<coderef> zCContextStack.cpp(12)void zCContextStack::Pop()");
}

TEST(ContextStack, BoundsAndRecursion)
{
    zCContextStack oStack;
    zCExpectAssertions oExpect;
    oStack.Pop();
    EXPECT_TRUE(oExpect.Has("m_uCurDepth > zUInt(0)"));
    EXPECT_EQ(oStack.GetDepth(), 0u);
    oStack.Push(nullptr, nullptr);
    EXPECT_TRUE(oExpect.Has("a_pfAppend != NULL"));
    EXPECT_EQ(oStack.GetDepth(), 0u);
    for (zUInt uIndex = 0; uIndex < 257; ++uIndex)
        oStack.Push(&zCContextStack::AppendSz, "x");
    EXPECT_TRUE(oExpect.Has("m_uCurDepth < zUInt(mc_uDepthMax)"));
    EXPECT_EQ(oStack.GetDepth(), 256u);
    oExpect.Clear();
    oStack.GetData(256);
    EXPECT_EQ(oExpect[0].Operand("a_uDepth"), "256");
    while (oStack.GetDepth() != 0)
        oStack.Pop();

    // An entry whose text logs sees the stack as recursive.
    zCLogRecorder oRecorder;
    zCContextStack& rStack = zLog::_zLogGetThreadContext().m_oContextStack;
    rStack.Push(
        [](zCTString<char>& a_rsOut, const void*, const zCContextStackLogContext&)
        {
            zLOG_INFO("inner");
            a_rsOut += "outer";
        },
        nullptr);
    zLOG_INFO("line");
    rStack.Pop();
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 2u);
    EXPECT_EQ(vRecords[0].m_sLine, "INFO     | [Recursive context stack log] | inner\n");
    EXPECT_EQ(vRecords[1].m_sLine, "INFO     | outer | line\n");
}

TEST(InfoFeeds, RegistryOrderAndReport)
{
    zCBasicInfoFeed oFirst5(zCTStrLiteral<char>("First"), zCTStrLiteral<char>("a")),
        oTen(zCTStrLiteral<char>("Ten"), zCTStrLiteral<char>("b")),
        oSecond5(zCTStrLiteral<char>("Second"), zCTStrLiteral<char>("c"));
    oFirst5.SetPriority(5);
    oTen.SetPriority(10);
    oSecond5.SetPriority(5);
    oFirst5.Register();
    oTen.Register();
    oSecond5.Register();
    zCTString<char> sReport;
    zIInfoFeed::AppendAllFeeds(sReport);
    EXPECT_STREQ(sReport.GetBuffer(), "\n====  (10) Ten ====\n * Value : b\n"
                                      "\n====  (5) Second ====\n * Value : c\n"
                                      "\n====  (5) First ====\n * Value : a\n");
    zCExpectAssertions oExpect;
    oTen.Register();
    EXPECT_TRUE(oExpect.Has("_g_oInfoFeeds.m_vpFeeds.Contains(this) == false"));
    oTen.Unregister();
    EXPECT_FALSE(oTen.IsRegistered());
    oTen.Unregister();
    EXPECT_TRUE(oExpect.Has("bFound || _g_oInfoFeeds.m_bDestroyed"));
    // oFirst5 and oSecond5 leave the registry as they are destroyed.

    zCTString<char> sLines;
    zCStringInfoFeedParam oText(sLines);
    oText.AddString(zCTStrLiteral<char>("Name"), zCTStrLiteral<char>("Krumbs"));
    oText.AddValue(zCTStrLiteral<char>("Memory"), zCTStrLiteral<char>("12 MB"));
    oText.AddValue(zCTStrLiteral<char>("Ready"), true);
    EXPECT_STREQ(sLines.GetBuffer(), " * Name : 'Krumbs'\n * Memory : 12 MB\n * Ready : true\n");
    zCBasicInfoFeedParam oCollect;
    oCollect.AddValue(zCTStrLiteral<char>("Scale"), 0.5f);
    oCollect.AddString(zCTStrLiteral<char>("Path"), zCTStrLiteral<char>("x"));
    ASSERT_EQ(oCollect.m_vValues.GetLength(), 1u);
    EXPECT_STREQ(oCollect.m_vValues[0].m_sValue.GetBuffer(), "0.5");
    EXPECT_EQ(oCollect.m_vStrings.GetLength(), 1u);
}

TEST(InfoFeeds, BasicFeedReport)
{
    zCBasicInfoFeed oMemory(zCTStrLiteral<char>("Memory"), zCTStrLiteral<char>("12 MB"));
    oMemory.Register();
    zCTString<char> sReport;
    zIInfoFeed::AppendAllFeeds(sReport);
    EXPECT_STREQ(sReport.GetBuffer(), "\n====  (0) Memory ====\n * Value : 12 MB\n");
    oMemory.Unregister();
}

TEST(DebugChecks, IndexesPointersAndFillPatterns)
{
    zCExpectAssertions oExpect;
    _zCheckArrayIndex(4, 3);
    EXPECT_EQ(oExpect.Count(), 0u);
    _zCheckArrayIndex(4, 4);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_stSize > a_stIndex");
    EXPECT_EQ(oExpect[0].Operand("a_stIndex"), "4");

    EXPECT_TRUE(__zIsSpecialAddress(reinterpret_cast<const void*>(127)));
    EXPECT_FALSE(__zIsSpecialAddress(reinterpret_cast<const void*>(128)));
    EXPECT_TRUE(__zIsSpecialAddress(reinterpret_cast<const void*>(0xFEEEFEEE)));
    oExpect.Clear();
    __zCheckPtrAddress(nullptr, "_zCSz::m_szBuffer");
    __zCheckPtrAddress(reinterpret_cast<const void*>(~zPtrInt(0)), "p");
    __zCheckPtrAddress(&oExpect, "p");
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "NULL pointer");
    EXPECT_EQ(oExpect[0].Operand("a_szValueName"), "_zCSz::m_szBuffer");
    EXPECT_EQ(oExpect[1].m_sWritten, "Invalid pointer");

    oExpect.Clear();
    unsigned char acFreed[8];
    for (zUInt uIndex = 0; uIndex < 8; ++uIndex)
        acFreed[uIndex] = (uIndex % 2) ? 0xFE : 0xEE;
    __zCheckPtrTarget(acFreed);
    const zUInt64 u64Fine = 42;
    __zCheckPtrTarget(&u64Fine);
    __zCheckPtrTarget(reinterpret_cast<const void*>(16));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "0xFEEEFEEEFEEEFEEE : Freed memory");
    EXPECT_EQ(oExpect[1].m_sWritten, "__zIsSpecialAddress(a_pVal) == false");
    EXPECT_EQ(oExpect[1].Operand("(zSizeT)a_pVal"), "16");
}

namespace
{
zPlatform::zSMessageBoxSelect::EType AnswerNo(const zCTStr<char>&, const zCTStr<char>&)
{
    return zPlatform::zSMessageBoxSelect::No;
}
} // namespace

TEST(MessageBoxes, LoggedAndAnswered)
{
    zCLogRecorder oRecorder;
    EXPECT_EQ(zPlatform::MessageBoxYesNoCancel(zCTStrLiteral<char>("Save?"), zCTStrLiteral<char>("Quit"),
                                               zCTStrLiteral<char>("Save"), zCTStrLiteral<char>("Drop"),
                                               zCTStrLiteral<char>("Stay"), nullptr,
                                               zPlatform::zSMessageBoxIcon::Question),
              zPlatform::zSMessageBoxSelect::Yes);
    EXPECT_EQ(oRecorder.Texts(), (std::vector<std::string>{"=========================", "|      MESSAGEBOX       |",
                                                           "=========================", "Quit", "Yes", "Save", "No",
                                                           "Drop", "Cancel", "Stay", "=========================",
                                                           "Save?", "=========================", " Return Yes."}));
    zPlatform::SetMessageBoxAnswerFunction(&AnswerNo);
    EXPECT_FALSE(zPlatform::MessageBoxYesNo(zCTStrLiteral<char>("m"), zCTStrLiteral<char>("t"),
                                            zCTStrLiteral<char>("y"), zCTStrLiteral<char>("n"), nullptr,
                                            zPlatform::zSMessageBoxIcon::Warning));
    zPlatform::SetMessageBoxAnswerFunction(nullptr);
    EXPECT_EQ(oRecorder.Texts().back(), " Return No.");
}
