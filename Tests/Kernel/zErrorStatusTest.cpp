#include "Kernel/zErrorStatus.h"
#include "Kernel/zCSemaphore.h"
#include "Kernel/zErrno.h"
#include "Kernel/zIThread.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using zCErrorStatusTest = zCDiagnosticsTest;

zCStatus Open()
{
    return _zStartError(zCODE_REF, "A");
}
zCStatus Load()
{
    if (Open().IsFailure())
        return _zAddErrorLine(zCODE_REF, "B");
    return zSuccess;
}
zCStatus Start()
{
    if (Load().IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("C"));
    return zSuccess;
}
} // namespace

TEST_F(zCErrorStatusTest, AStoppedErrorIsLoggedOutermostFirstInAScope)
{
    zCLogRecorder oRecorder;
    EXPECT_TRUE(Start().IsFailure());
    EXPECT_EQ(zErrorStatus::GetErrorCount(), 1u);
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    EXPECT_STREQ(sText.GetBuffer(), "C\nB\nA\n");

    const zUInt uMargin = zLog::GetMargin();
    _zStopError();
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 5u);
    const char* const aszTexts[] = {"-> C", "C", "B", "A", "<- C"};
    const zUInt auMargins[] = {uMargin, uMargin + 2, uMargin + 2, uMargin + 2, uMargin};
    const char* const aszPlaces[] = {"DefaultErrorStopped", "Start", "Load", "Open", "DefaultErrorStopped"};
    for (zUInt uIndex = 0; uIndex < 5; ++uIndex)
    {
        EXPECT_EQ(vRecords[uIndex].m_sText, aszTexts[uIndex]);
        EXPECT_EQ(vRecords[uIndex].m_uMargin, auMargins[uIndex]) << uIndex;
        EXPECT_EQ(vRecords[uIndex].m_eLevel, zSLogLevel::Error);
        EXPECT_NE(vRecords[uIndex].m_sFunction.find(aszPlaces[uIndex]), std::string::npos) << uIndex;
    }
    EXPECT_EQ(zLog::GetMargin(), uMargin);
}

TEST_F(zCErrorStatusTest, ReportsWithoutLinesOrEntryAndLoweredLevels)
{
    zCLogRecorder oRecorder;
    _zStartError();
    _zStopError();
    zErrorStatus::DefaultErrorStopped(nullptr);
    _zStartError();
    _zSetErrorLogLevel(zSLogLevel::Debug);
    _zAddErrorLine(zCODE_REF, "expected");
    _zStopError();
    const std::vector<zSLoggedRecord> vRecords = oRecorder.Records();
    ASSERT_EQ(vRecords.size(), 6u);
    EXPECT_EQ(vRecords[0].m_sText, "-> ******** Error caugth ********");
    EXPECT_EQ(vRecords[1].m_sText, "<- ******** Error caugth ********");
    EXPECT_EQ(vRecords[2].m_sText, "******** Error caugth (not data) ********");
    EXPECT_EQ(vRecords[2].m_eLevel, zSLogLevel::Error);
    for (zUInt uIndex = 3; uIndex < 6; ++uIndex)
        EXPECT_EQ(vRecords[uIndex].m_eLevel, zSLogLevel::Debug);
}

TEST_F(zCErrorStatusTest, SilencingNestingAndTheOnFailureHelpers)
{
    zCLogRecorder oRecorder;
    EXPECT_TRUE(_zStopErrorOnFailure(zSuccess, zCODE_REF, zCTStrLiteral<char>("unused")));
    EXPECT_TRUE(_zSilentErrorOnFailure(zSuccess));
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());

    _zStartError(zCODE_REF, "outer");
    _zStartError(zCODE_REF, "inner");
    EXPECT_FALSE(_zSilentErrorOnFailure(zFailure));
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    EXPECT_STREQ(sText.GetBuffer(), "outer\n");
    EXPECT_TRUE(oRecorder.Records().empty());

    EXPECT_FALSE(_zStopErrorOnFailure(zFailure, zCODE_REF, zCTStrLiteral<char>("handled")));
    EXPECT_EQ(oRecorder.Texts(), (std::vector<std::string>{"-> handled", "handled", "outer", "<- handled"}));
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}

TEST_F(zCErrorStatusTest, MisuseIsAnAssertion)
{
    zCExpectAssertions oExpect;
    EXPECT_TRUE(_zAddErrorLine(zCODE_REF, "nowhere").IsFailure());
    EXPECT_TRUE(oExpect.Has("rStack.IsNotEmpty()"));
    oExpect.Clear();
    _zStopError();
    EXPECT_TRUE(oExpect.Has("rStack.GetTopError() != nullptr"));
    EXPECT_EQ(oExpect[1].Operand("zSizeT(rStack.GetTopError())"), "0");
    oExpect.Clear();
    zCErrorStack oStack;
    oStack.PopError();
    EXPECT_TRUE(oExpect.Has("m_lErrors.IsNotEmpty()"));
    oExpect.Clear();
    zErrorStatus::SetErrorStoppedFunction(nullptr);
    EXPECT_TRUE(oExpect.Has("a_pfVal != NULL"));
    EXPECT_EQ(zErrorStatus::GetErrorStoppedFunction(), &zErrorStatus::DefaultErrorStopped);
    oExpect.Clear();
    const zCErrorEntry oEntry;
    const zCErrorEntry oCopy(oEntry);
    EXPECT_TRUE(oExpect.Has("this == &a_rErr"));
}

TEST_F(zCErrorStatusTest, ErrnoAndNamedCodeErrors)
{
    zCLogRecorder oRecorder;
    errno = ENOENT;
    EXPECT_TRUE(_zStartErrnoError(zCODE_REF, zCTStrLiteral<char>("Can't open")).IsFailure());
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    EXPECT_EQ(std::string(sText.GetBuffer()), std::string("Can't open (Errno = 2 : ") + std::strerror(ENOENT) + ")\n");
    _zSilentError();

    static const zCNamedErrno c_aoCodes[] = {{-1, zCTStrLiteral<char>("Busy")}, {-1, zCTStrLiteral<char>("Late")}};
    const zCNamedErrno::zCTable oTable(c_aoCodes, 2);
    EXPECT_STREQ(zCNamedErrno::GetText(oTable, -1).GetBuffer(), "-1 : Busy");
    EXPECT_STREQ(zCNamedErrno::GetText(oTable, 7).GetBuffer(), "7 : Unknown error code");
    zCNamedErrno::StartError(oTable, -1, zCTStrLiteral<char>("Library call failed"));
    sText.Clear();
    zErrorStatus::AppendErrorText(sText);
    EXPECT_STREQ(sText.GetBuffer(), "-1 : Busy\nLibrary call failed\n");
    _zSilentError();
}

namespace
{
// One worker with its own error stack and error-stopped function; the two
// workers take turns through semaphores, so each step of one lies between steps
// of the other.
struct zSWorker
{
    static thread_local std::vector<std::string>* t_pvStopped;
    static void Record(const zCErrorEntry* a_pError)
    {
        for (const zCErrorLine& rLine : a_pError->GetLines())
            t_pvStopped->push_back(rLine.m_sText.GetBuffer());
    }

    std::string m_sName;
    zCSemaphore* m_pMyTurn = nullptr;
    zCSemaphore* m_pOtherTurn = nullptr;
    std::vector<std::string> m_vStopped;
    std::vector<zUInt> m_vCounts;
    bool m_bDefaultFunctionAtStart = false;

    void Run()
    {
        t_pvStopped = &m_vStopped;
        m_pMyTurn->Acquire();
        m_bDefaultFunctionAtStart = zErrorStatus::GetErrorStoppedFunction() == &zErrorStatus::DefaultErrorStopped;
        zErrorStatus::SetErrorStoppedFunction(&Record);
        _zStartError(zCODE_REF, zCTString<char>((m_sName + " started").c_str()));
        m_vCounts.push_back(zErrorStatus::GetErrorCount());
        m_pOtherTurn->Release();
        m_pMyTurn->Acquire();
        _zAddErrorLine(zCODE_REF, zCTString<char>((m_sName + " passed on").c_str()));
        m_vCounts.push_back(zErrorStatus::GetErrorCount());
        m_pOtherTurn->Release();
        m_pMyTurn->Acquire();
        _zStopError();
        // Two errors left at the end of the thread are logged, not stopped.
        _zStartError(zCODE_REF, zCTString<char>((m_sName + " left 1").c_str()));
        _zStartError(zCODE_REF, zCTString<char>((m_sName + " left 2").c_str()));
        m_vCounts.push_back(zErrorStatus::GetErrorCount());
        m_pOtherTurn->Release();
    }
};
thread_local std::vector<std::string>* zSWorker::t_pvStopped = nullptr;

class zCWorkerThread : public zIThread
{
public:
    explicit zCWorkerThread(zSWorker& a_rWorker) : m_rWorker(a_rWorker) {}
    void Run() override { m_rWorker.Run(); }

private:
    zSWorker& m_rWorker;
};
} // namespace

TEST_F(zCErrorStatusTest, ThreadsKeepTheirErrorsApart)
{
    zCLogRecorder oRecorder;
    zCSemaphore oTurnA, oTurnB;
    zSWorker oA, oB;
    oA.m_sName = "A";
    oA.m_pMyTurn = oB.m_pOtherTurn = &oTurnA;
    oB.m_sName = "B";
    oB.m_pMyTurn = oA.m_pOtherTurn = &oTurnB;
    zCWorkerThread oThreadA(oA), oThreadB(oB);
    zCThreadStart oStart(zCTStrLiteral<char>("zErrWorker"));
    oStart.m_bInvokeThreadFunctions = true;
    oThreadA.Start(oStart);
    oThreadB.Start(oStart);
    oTurnA.Release();
    oThreadA.Join();
    oThreadB.Join();

    for (const zSWorker* pWorker : {&oA, &oB})
    {
        EXPECT_TRUE(pWorker->m_bDefaultFunctionAtStart);
        EXPECT_EQ(pWorker->m_vCounts, (std::vector<zUInt>{1, 1, 2}));
        EXPECT_EQ(pWorker->m_vStopped,
                  (std::vector<std::string>{pWorker->m_sName + " passed on", pWorker->m_sName + " started"}));
    }
    EXPECT_EQ(zErrorStatus::GetErrorStoppedFunction(), &zErrorStatus::DefaultErrorStopped);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());

    // The errors left at thread end: newest first, each with its place.
    std::vector<std::string> vLeft;
    for (const zSLoggedRecord& rRecord : oRecorder.Records())
        if (rRecord.m_sText.rfind("Error ", 0) == 0 && rRecord.m_sText.find(" in stack :") != std::string::npos)
            vLeft.push_back(rRecord.m_sText);
    ASSERT_EQ(vLeft.size(), 4u);
    for (const char* szName : {"A", "B"})
    {
        const std::string sName(szName);
        const std::string sLine = "zErrorStatusTest.cpp(";
        bool bNewest = false, bOldest = false;
        for (const std::string& rText : vLeft)
        {
            bNewest |= rText.rfind("Error 0 in stack :\n" + sLine, 0) == 0 &&
                       rText.find(":" + sName + " left 2") != std::string::npos;
            bOldest |= rText.rfind("Error 1 in stack :\n" + sLine, 0) == 0 &&
                       rText.find(":" + sName + " left 1") != std::string::npos;
        }
        EXPECT_TRUE(bNewest && bOldest) << sName;
    }
}
