#include "Kernel/zApplication.h"
#include "Kernel/zCTMap.h"
#include "Kernel/zIThread.h"
#include "Kernel/zLogChannels.h"
#include "Kernel/zLogOutputters.h"
#include "Kernel/zWindows.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
zCLogData MakeRecord(zSLogLevel::EType a_eLevel, const char* a_szText, zCCodeRef a_oCodeRef = zCODE_REF)
{
    zCLogData oData;
    oData.SetLevel(a_eLevel).SetCodeRef(a_oCodeRef).SetText(zCTStr<char>(a_szText));
    return oData;
}

std::string BuildLine(const zCLogData& a_rData, zUInt a_uMargin, bool a_bWithTime = false)
{
    zCTString<char> sLine;
    zILogOutputter::_BuildLine(a_rData, a_uMargin, a_bWithTime, true, sLine);
    return sLine.GetBuffer();
}

std::string ReadFile(const std::string& a_sPath)
{
    std::ifstream oFile(a_sPath, std::ios::binary);
    std::stringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

// What stdout receives while the callable runs.
template <class t_Func>
std::string CaptureStdout(t_Func a_fRun)
{
    const zCTestTempFolder oFolder("zLogTest");
    const std::string sPath = oFolder.Item("stdout.txt");
    std::fflush(stdout);
    const int iSaved = dup(1);
    const int iFile = open(sPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(iFile, 1);
    close(iFile);
    a_fRun();
    std::fflush(stdout);
    dup2(iSaved, 1);
    close(iSaved);
    return ReadFile(sPath);
}

class zCLevelOutputter : public zILogOutputter
{
public:
    zCLevelOutputter(zSLogLevel::EType a_eMin, bool a_bConsoleOnly) : zILogOutputter(a_eMin, a_bConsoleOnly) {}
    void Log(const zCLogData&, zUInt) override { ++m_uCount; }
    zUInt m_uCount = 0;
};

void AppendTag(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    a_rsOut += static_cast<const char*>(a_pData);
}
void AppendNothing(zCTString<char>&, const void*, const zCContextStackLogContext&)
{
}
} // namespace

TEST(Log, LevelsAndLineEnds)
{
    const char* const aszPrefixes[] = {"TRACE   ", "DEBUG   ", "INFO    ", "WARN *  ", "ERROR **", "FATAL *!"};
    const char* const aszNames[] = {"Trace", "Debug", "Info", "Warn", "Error", "Fatal"};
    const char* const aszL4j[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    for (zUInt uLevel = 0; uLevel < zSLogLevel::_Count; ++uLevel)
    {
        const auto eLevel = zSLogLevel::EType(uLevel);
        EXPECT_STREQ(zSLogLevel::GetPrefix(eLevel).GetBuffer(), aszPrefixes[uLevel]);
        EXPECT_EQ(zSLogLevel::GetPrefix(eLevel).GetLength(), 8u);
        EXPECT_STREQ(zSLogLevel::GetL4jName(eLevel).GetBuffer(), aszL4j[uLevel]);
        EXPECT_EQ(zSLogLevel::FindFromName(zCTStr<char>(aszNames[uLevel])), eLevel);
    }
    EXPECT_EQ(zSLogLevel::FindFromName(zCTStrLiteral<char>("info")), zSLogLevel::_Count);
    EXPECT_EQ(zSLogLevel::FindFromName(zCTStrLiteral<char>("Inf")), zSLogLevel::_Count);
    const char* const aszEnds[] = {"", "\r", "\r\n", "\n"};
    for (zUInt uEnd = 0; uEnd < zSLogEndOfLine::_Count; ++uEnd)
        EXPECT_STREQ(zSLogEndOfLine::GetText(zSLogEndOfLine::EType(uEnd)).GetBuffer(), aszEnds[uEnd]);

    zCExpectAssertions oExpect;
    zSLogLevel::GetPrefix(zSLogLevel::_Count);
    EXPECT_TRUE(oExpect.Has("a_uVal < zUInt(t_EnumStruct::_Count)"));
}

TEST(Log, LineLayout)
{
    EXPECT_EQ(BuildLine(MakeRecord(zSLogLevel::Warn, "Texture"), 2), "WARN *   |     Texture\n");
    EXPECT_EQ(BuildLine(MakeRecord(zSLogLevel::Info, "x"), 80), BuildLine(MakeRecord(zSLogLevel::Info, "x"), 76));
    EXPECT_EQ(BuildLine(MakeRecord(zSLogLevel::Info, "x"), 80).size(), 8 + 3 + 152 + 2u);
    zCLogData oProgress = MakeRecord(zSLogLevel::Debug, "50%");
    oProgress.SetEndOfLineCr().SetConsoleOnly();
    EXPECT_EQ(BuildLine(oProgress, 0), "DEBUG    | 50%\r");
    const std::string sStamped = BuildLine(MakeRecord(zSLogLevel::Info, "t"), 0, true);
    EXPECT_EQ(sStamped.substr(0, 9), "00-00-00 ");
    EXPECT_EQ(sStamped.substr(9), "INFO     | t\n");

    // The thread's context stack prefixes the text; an entry equal to a lower one
    // shows once, and an entry without text gets no separator.
    zCContextStack& rStack = zLog::_zLogGetThreadContext().m_oContextStack;
    static const char c_szLoad[] = "Loading";
    rStack.Push(&AppendTag, c_szLoad);
    rStack.Push(&AppendTag, c_szLoad);
    rStack.Push(&AppendNothing, nullptr);
    {
        const zCContextStackScope oScope(rStack, "Level1");
        EXPECT_EQ(BuildLine(MakeRecord(zSLogLevel::Info, "x"), 1), "INFO     | Loading | Level1 |   x\n");
        zCTString<char> sStack;
        zLog::AppendContextStack(sStack, zCTStrLiteral<char>("/"), zCContextStackLogContext());
        EXPECT_STREQ(sStack.GetBuffer(), "Loading/Level1/");
    }
    rStack.Pop();
    rStack.Pop();
    rStack.Pop();
    EXPECT_EQ(rStack.GetDepth(), 0u);
}

TEST(Log, DeliveryFiltersByChannelLevelAndConsoleOnly)
{
    zCLevelOutputter oDebugConsole(zSLogLevel::Debug, true), oInfo(zSLogLevel::Info, false);
    zLog::RegisterOutputter(oDebugConsole);
    zLog::RegisterOutputter(oInfo);
    zLog::_Log(MakeRecord(zSLogLevel::Debug, "debug"));
    zLog::_Log(MakeRecord(zSLogLevel::Info, "info"));
    zCLogData oConsoleOnly = MakeRecord(zSLogLevel::Error, "console");
    oConsoleOnly.SetConsoleOnly();
    zLog::_Log(oConsoleOnly);
    zLOG_CHANNEL(g_oLogChannelGameStreamer, zSLogLevel::Fatal, "dropped");
    zLOG_CHANNEL(g_oLogChannelAudio, zSLogLevel::Fatal, "kept {0}", 1);
    zLog::SetEnabled(false);
    zLOG_FATAL("off");
    zLog::SetEnabled(true);
    EXPECT_EQ(oDebugConsole.m_uCount, 4u);
    EXPECT_EQ(oInfo.m_uCount, 2u);

    zCCountLogOutputter oCounter;
    oCounter.Log(MakeRecord(zSLogLevel::Warn, "w"), 0);
    oCounter.Log(oConsoleOnly, 0);
    EXPECT_EQ(oCounter.GetCount(zSLogLevel::Warn), 1u);
    EXPECT_EQ(oCounter.GetCount(zSLogLevel::Error), 0u);
    oCounter.Reset();
    EXPECT_EQ(oCounter.GetCount(zSLogLevel::Warn), 0u);

    // Of the default outputters, only the console takes the console-only records.
    EXPECT_FALSE(zCDebuggerLogOutputter().AcceptsConsoleOnly());
    zCConsoleLogOutputter oConsole;
    oConsole.EnableSelectedRecords();
    EXPECT_TRUE(oConsole.AcceptsConsoleOnly());
    EXPECT_FALSE(oConsole.HasTimeStamp());
    oConsole.SetTimeStamp(true);
    EXPECT_TRUE(oConsole.HasTimeStamp());

    zCExpectAssertions oExpect;
    zCLogData oNoChannel(nullptr);
    oNoChannel.SetLevel(zSLogLevel::Fatal);
    zLog::_Log(oNoChannel);
    EXPECT_TRUE(oExpect.Has("a_rData.GetChannel() != nullptr"));
    EXPECT_EQ(oInfo.m_uCount, 2u);
    EXPECT_TRUE(zLog::UnregisterOutputter(oInfo));
    EXPECT_TRUE(zLog::UnregisterOutputter(oDebugConsole));
}

TEST(Log, UnregisteringMovesTheLastOutputterIntoTheFreedSlot)
{
    _zCLogThreadContext& rCtxt = zLog::_zLogGetThreadContext();
    const zUInt uBase = rCtxt.m_uOutputtersCount;
    zCLevelOutputter oA(zSLogLevel::Info, false), oB(zSLogLevel::Info, false), oC(zSLogLevel::Info, false),
        oStranger(zSLogLevel::Info, false);
    zLog::RegisterOutputter(oA);
    zLog::RegisterOutputter(oB);
    zLog::RegisterOutputter(oC);
    EXPECT_FALSE(zLog::UnregisterOutputter(oStranger));
    EXPECT_EQ(rCtxt.m_uOutputtersCount, uBase + 3);
    EXPECT_TRUE(zLog::UnregisterOutputter(oB));
    EXPECT_EQ(rCtxt.m_apOutputters[uBase], &oA);
    EXPECT_EQ(rCtxt.m_apOutputters[uBase + 1], &oC);
    EXPECT_EQ(rCtxt.m_apOutputters[uBase + 2], nullptr);
    zLog::UnregisterOutputter(oA);
    zLog::UnregisterOutputter(oC);
    EXPECT_EQ(rCtxt.m_uOutputtersCount, uBase);

    // A ninth outputter is refused.
    std::vector<zCLevelOutputter> vMany(9 - uBase, zCLevelOutputter(zSLogLevel::Info, false));
    zCExpectAssertions oExpect;
    for (zCLevelOutputter& rOutputter : vMany)
        zLog::RegisterOutputter(rOutputter);
    EXPECT_TRUE(oExpect.Has("rCtxt.m_uOutputtersCount < zUInt(_zCLogThreadContext::OutputtersCountMax)"));
    EXPECT_EQ(rCtxt.m_uOutputtersCount, 8u);
    for (zCLevelOutputter& rOutputter : vMany)
        zLog::UnregisterOutputter(rOutputter);
    EXPECT_EQ(rCtxt.m_uOutputtersCount, uBase);
}

TEST(Log, ScopesAndMargins)
{
    zCLogRecorder oRecorder;
    const zUInt uMargin = zLog::GetMargin();
    {
        const zCLogScope oScope(MakeRecord(zSLogLevel::Info, "Loading level"));
        zLOG_INFO("inside");
        {
            zCLogMargin oMargin;
            oMargin.Inc(2);
            zLOG_INFO("deeper");
        }
        const zCLogScope oInert;
    }
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 4u);
    EXPECT_EQ(vRecords[0].m_sText, "-> Loading level");
    EXPECT_EQ(vRecords[0].m_uMargin, uMargin);
    EXPECT_EQ(vRecords[1].m_uMargin, uMargin + 1);
    EXPECT_EQ(vRecords[1].m_sLine, "INFO     |   inside\n");
    EXPECT_EQ(vRecords[2].m_uMargin, uMargin + 4);
    EXPECT_EQ(vRecords[3].m_sText, "<- Loading level");
    EXPECT_EQ(vRecords[3].m_uMargin, uMargin);
    EXPECT_EQ(zLog::GetMargin(), uMargin);

    zCExpectAssertions oExpect;
    zLog::DecMargin(uMargin + 1);
    EXPECT_TRUE(oExpect.Has("rCtxt.m_uMargin >= a_uDelta"));
    zLog::IncMargin(1); // the continued failure wrapped the margin
}

TEST(Log, ChannelsAndRecords)
{
    EXPECT_FALSE(g_oLogChannelGameStreamer.IsActive());
    EXPECT_TRUE(g_oLogChannelKrQuests.IsActive());
    zCTString<char> sName;
    g_oLogChannelGeneral.GetFullName(sName);
    EXPECT_TRUE(sName.IsEmpty());
    zCLogChannel oChild(&g_oLogChannelAudio, zCTStrLiteral<char>("Bank"), true);
    oChild.GetFullName(sName);
    EXPECT_STREQ(sName.GetBuffer(), "AudioBank");
    EXPECT_EQ(zCLogChannel::GetBuiltGlobalList()->GetFirstNode(), &oChild);

    zCLogData oData;
    EXPECT_EQ(oData.GetChannel(), &g_oLogChannelGeneral);
    EXPECT_EQ(oData.GetLevel(), zSLogLevel::_Count);
    EXPECT_EQ(oData.GetEndOfLine(), zSLogEndOfLine::Lf);
    oData.SetTextPrint("%d-%s", 4, "x").SetConsoleOnly();
    const zCLogData oCopy(oData);
    EXPECT_EQ(oCopy.GetText().GetBuffer(), oData.GetText().GetBuffer());
    EXPECT_FALSE(oCopy.IsConsoleOnly());
    EXPECT_STREQ(oCopy.GetText().GetBuffer(), "4-x");
}

TEST(Log, ThreadsCopyTheMainOutputtersAtTheirStart)
{
    zCLogRecorder oRecorder;
    struct zCWorker : zIThread
    {
        void Run() override
        {
            m_uCount = zLog::_zLogGetThreadContext().m_uOutputtersCount;
            zLOG_INFO("from worker");
        }
        zUInt m_uCount = 0;
    } oWorker;
    zCThreadStart oStart(zCTStrLiteral<char>("zLogWorker"));
    oStart.m_bInvokeThreadFunctions = true;
    oWorker.Start(oStart);
    oWorker.Join();
    EXPECT_EQ(oWorker.m_uCount, zLog::_zLogGetThreadContext().m_uOutputtersCount);
    EXPECT_EQ(oRecorder.Texts(), std::vector<std::string>{"from worker"});

    // Without its per-thread functions a thread has no log context.
    struct zCBare : zIThread
    {
        void Run() override
        {
            m_bHasContext = zLog::HasThreadContext();
            m_sOut = CaptureStdout([] { zLOG_INFO("lost"); });
        }
        bool m_bHasContext = true;
        std::string m_sOut;
    } oBare;
    zCExpectAssertions oExpect;
    oBare.Start(zCThreadStart(zCTStrLiteral<char>("zLogBare")));
    oBare.Join();
    EXPECT_FALSE(oBare.m_bHasContext);
    EXPECT_TRUE(oExpect.Has("bIsMainCtxt == bIsMain"));
    EXPECT_EQ(oBare.m_sOut, "LOG SKIPPED BECAUSE NO THREAD CONTEXT FOUND.\nlost\n");
}

TEST(Log, ConsoleOutputterAddsTheCodeReferenceFromErrorsOn)
{
    zCConsoleLogOutputter oConsole;
    const zCCodeRef oReport("void zErrorStatus::DefaultErrorStopped(const zCErrorEntry*)", "zErrorStatus.cpp", 9);
    const std::string sOut = CaptureStdout(
        [&]
        {
            oConsole.Log(MakeRecord(zSLogLevel::Warn, "warn"), 0);
            oConsole.Log(
                MakeRecord(zSLogLevel::Error, "error", zCCodeRef("void __cdecl zCA::F(void)", "D:\\x\\a.cpp", 7)), 1);
            oConsole.Log(MakeRecord(zSLogLevel::Error, "report", oReport), 0);
        });
    EXPECT_EQ(sOut, "WARN *   | warn\n"
                    "ERROR ** |   error\n"
                    "              <coderef> a.cpp(7)void zCA::F()\n"
                    "ERROR ** | report\n");
}

TEST(Log, TextFileGrowsAcrossRuns)
{
    const zCTestTempFolder oFolder("zLogTest");
    const std::string sPath = oFolder.Item("zLog.txt");
    {
        zCTextFileLogOutputter oFirst(zCTStr<char>(sPath.c_str()));
        oFirst.Log(MakeRecord(zSLogLevel::Info, "first run"), 0);
    }
    zCTextFileLogOutputter oSecond(zCTStr<char>(sPath.c_str()));
    oSecond.Log(MakeRecord(zSLogLevel::Error, "second run"), 1);
    EXPECT_EQ(ReadFile(sPath), "INFO     | first run\nERROR ** |   second run\n");
    oSecond.SetTruncateOnNextOpen();
    oSecond.Log(MakeRecord(zSLogLevel::Info, "fresh"), 0);
    EXPECT_EQ(ReadFile(sPath), "INFO     | fresh\n");
}

namespace
{
// The log4j file holds event elements without a root: a reader includes it in a
// document of its own, as done here.
xmlDocPtr ParseL4j(const std::string& a_sEvents)
{
    const std::string sDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<log4j:eventSet xmlns:log4j=\"http://jakarta.apache.org/log4j/\">\n" +
                                  a_sEvents + "</log4j:eventSet>\n";
    return xmlReadMemory(sDocument.data(), int(sDocument.size()), "zLog4J.xml", "UTF-8",
                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

std::string Content(xmlNodePtr a_pNode)
{
    xmlChar* pContent = xmlNodeGetContent(a_pNode);
    std::string sContent(reinterpret_cast<const char*>(pContent));
    xmlFree(pContent);
    return sContent;
}

std::string Attribute(xmlNodePtr a_pNode, const char* a_szName)
{
    xmlChar* pValue = xmlGetProp(a_pNode, reinterpret_cast<const xmlChar*>(a_szName));
    std::string sValue(pValue ? reinterpret_cast<const char*>(pValue) : "<none>");
    xmlFree(pValue);
    return sValue;
}

std::vector<xmlNodePtr> Children(xmlNodePtr a_pNode)
{
    std::vector<xmlNodePtr> vChildren;
    for (xmlNodePtr pChild = a_pNode->children; pChild; pChild = pChild->next)
        if (pChild->type == XML_ELEMENT_NODE)
            vChildren.push_back(pChild);
    return vChildren;
}

template <class T>
void LogFromTemplate(zCL4jFileLogOutputter& a_rOutputter, const char* a_szText)
{
    a_rOutputter.Log(MakeRecord(zSLogLevel::Warn, a_szText, zCODE_REF), 0);
}
} // namespace

TEST(Log, L4jFileIsWellFormedWhateverTheMessages)
{
    const zCTestTempFolder oFolder("zLogTest");
    const std::string sPath = oFolder.Item("zLog4J.txt");
    zCL4jFileLogOutputter oL4j(zCTStr<char>(sPath.c_str()));
    struct zSCase
    {
        const char* m_szText;
        const char* m_szRead; // what a reader gets back
    };
    const zSCase aCases[] = {
        {"plain", "plain"},
        {"a < b && c > \"d\" 'e'", "a < b && c > \"d\" 'e'"},
        {"ends ]]> here ]]]]>", "ends ]]> here ]]]]>"},
        {"bad \xC3\x28 and \xFF and \xE2\x82", "bad \xEF\xBF\xBD( and \xEF\xBF\xBD and \xEF\xBF\xBD"},
        {"control \x01\x1B end", "control \xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
    };
    for (const zSCase& rCase : aCases)
        oL4j.Log(MakeRecord(zSLogLevel::Warn, rCase.m_szText), 0);
    oL4j.Log(MakeRecord(zSLogLevel::Info, "place",
                        zCCodeRef("void __cdecl zCPlayer::Run(class zCTMap<int,float> &)",
                                  "D:\\proj\\src\\Game\\Player.cpp", 12)),
             0);
    oL4j.Log(MakeRecord(zSLogLevel::Error, "unity",
                        zCCodeRef("int Free(void)", "C:\\w\\src\\common\\kernel\\_ubercpp\\../Src/Kernel/zLog.cpp", 3)),
             0);
    LogFromTemplate<zCTMap<zInt, const char*>>(oL4j, "template");

    const std::string sEvents = ReadFile(sPath);
    EXPECT_EQ(sEvents.rfind("<log4j:event logger=\"", 0), 0u);
    xmlDocPtr pDoc = ParseL4j(sEvents);
    ASSERT_NE(pDoc, nullptr) << sEvents;
    const std::vector<xmlNodePtr> vEvents = Children(xmlDocGetRootElement(pDoc));
    ASSERT_EQ(vEvents.size(), std::size(aCases) + 3);
    for (zUInt uIndex = 0; uIndex < std::size(aCases); ++uIndex)
    {
        const std::vector<xmlNodePtr> vParts = Children(vEvents[uIndex]);
        ASSERT_EQ(vParts.size(), 2u);
        EXPECT_EQ(Content(vParts[0]), aCases[uIndex].m_szRead) << uIndex;
        EXPECT_EQ(Attribute(vEvents[uIndex], "level"), "WARN");
        EXPECT_EQ(Attribute(vEvents[uIndex], "thread"), "main");
        EXPECT_EQ(Attribute(vEvents[uIndex], "logger"), "Tests/Kernel/zLogTest.cpp");
    }
    const std::vector<xmlNodePtr> vPlace = Children(vEvents[std::size(aCases)]);
    EXPECT_EQ(Attribute(vEvents[std::size(aCases)], "logger"), "Game.Player");
    EXPECT_EQ(Attribute(vPlace[1], "class"), "zCPlayer");
    EXPECT_EQ(Attribute(vPlace[1], "method"), "void zCPlayer::Run(zCTMap<int,float> &)");
    EXPECT_EQ(Attribute(vPlace[1], "file"), "D:\\proj\\src\\Game\\Player.cpp");
    EXPECT_EQ(Attribute(vPlace[1], "line"), "12");
    EXPECT_EQ(Attribute(vEvents[std::size(aCases) + 1], "logger"), "common.kernel.Src.Kernel.zLog");
    EXPECT_EQ(Attribute(Children(vEvents[std::size(aCases) + 1])[1], "class"), "");
    const std::string sMethod = Attribute(Children(vEvents.back())[1], "method");
    EXPECT_NE(sMethod.find("LogFromTemplate(zCL4jFileLogOutputter&, const char*) [with T = zCTMap<int, const char*>]"),
              std::string::npos)
        << sMethod;
    xmlFreeDoc(pDoc);
}

namespace
{
std::vector<zILogOutputter*> g_vpRegistered;

class zCProbeApplication : public zIApplication
{
public:
    void Init() override
    {
        zIApplication::Init();
        const _zCLogThreadContext& rCtxt = g_oLogMainThreadContext;
        g_vpRegistered.assign(rCtxt.m_apOutputters, rCtxt.m_apOutputters + rCtxt.m_uOutputtersCount);
        zLOG_INFO("probe");
    }
};

int RunMain(std::vector<const char*> a_vArgs)
{
    a_vArgs.insert(a_vArgs.begin(), "LogTest");
    return zWindows::Main(int(a_vArgs.size()), a_vArgs.data());
}

[[noreturn]] void ExitWith(bool a_bExpected)
{
    std::fflush(nullptr);
    _exit(a_bExpected ? 0 : 1);
}
} // namespace

TEST(LogDeathTest, CommandLineChoosesTheDefaultOutputters)
{
    zILogOutputter* const pDbg = &zCDefaultLogOutputters::GetDebugger();
    zILogOutputter* const pCsl = &zCDefaultLogOutputters::GetConsole();
    zILogOutputter* const pTxt = &zCDefaultLogOutputters::GetTextFile();
    zILogOutputter* const pL4j = &zCDefaultLogOutputters::GetL4jFile();
    struct zSCase
    {
        std::vector<const char*> m_vArgs;
        std::vector<zILogOutputter*> m_vpExpected;
    };
    const zSCase aCases[] = {
        {{}, {pDbg, pTxt}},
        {{"-logdbg=no"}, {pTxt}},
        {{"-logdbg=0", "-logtxt=N"}, {pDbg}},
        {{"-logdbg=", "-logtxt=n"}, {pDbg}},
        {{"-logdbg", "-logdbg=n", "-logtxt=no"}, {pDbg}},
        {{"-logdbgx", "-logtxt=n"}, {pDbg}},
        {{"-logl4j", "-logcsl", "-logtxt=n", "-logdbg=n"}, {pCsl, pL4j}},
        {{"-logcsl=yes", "-logl4j=Y"}, {pDbg, pCsl, pTxt, pL4j}},
    };
    const zCTestTempFolder oFolder("zLogTest");
    const std::string sDir = oFolder.Path();
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EXIT(
            {
                if (chdir(sDir.c_str()) != 0 || !freopen("/dev/null", "w", stdout))
                    ExitWith(false);
                zCProbeApplication oApplication;
                RunMain(rCase.m_vArgs);
                ExitWith(g_vpRegistered == rCase.m_vpExpected && g_oLogMainThreadContext.m_uOutputtersCount == 0);
            },
            ::testing::ExitedWithCode(0), "")
            << rCase.m_vArgs.size();
    }
}

TEST(LogDeathTest, TimeStampsAndFilesFromTheCommandLine)
{
    const zCTestTempFolder oFolder("zLogTest");
    const std::string sDir = oFolder.Path();
    EXPECT_EXIT(
        {
            if (chdir(sDir.c_str()) != 0)
                ExitWith(false);
            std::ofstream(sDir + "/zLog.txt") << "previous run\n";
            zCProbeApplication oApplication;
            RunMain({"-logtim", "-logl4j", "-logdbg=n"});
            const std::string sText = ReadFile(sDir + "/zLog.txt");
            const std::string sL4j = ReadFile(sDir + "/zLog4J.txt");
            xmlDocPtr pDoc = ParseL4j(sL4j);
            const bool bParsed = pDoc != nullptr;
            xmlFreeDoc(pDoc);
            ExitWith(sText.rfind("previous run\n", 0) == 0 &&
                     sText.find("\n00-00-00 INFO     | probe\n") != std::string::npos && bParsed &&
                     sL4j.find("<![CDATA[probe]]>") != std::string::npos && sL4j.find("00-00-00") == std::string::npos);
        },
        ::testing::ExitedWithCode(0), "");
}
