#include "Kernel/zThread.h"
#include "Support/zTestAssert.h"
#include "Threading/zCBatchThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A task that runs a function, counting its runs and noting its thread.
class zCTask : public zIBatchTask
{
public:
    zCTask(const char* a_szName, std::function<bool(zCTask&)> a_fWork, bool a_bThreadable = true)
        : m_fWork(std::move(a_fWork)), m_bThreadable(a_bThreadable)
    {
        SetName(zCTStr<char>(a_szName));
    }
    bool IsThreadable() override { return m_bThreadable; }

    std::atomic<zUInt> m_uRuns{0};
    zUInt64 m_uThreadId = 0;

protected:
    bool _Execute() override
    {
        ++m_uRuns;
        m_uThreadId = zThread::GetLocalId();
        return m_fWork ? m_fWork(*this) : true;
    }

private:
    std::function<bool(zCTask&)> m_fWork;
    bool m_bThreadable;
};

bool Succeed(zCTask&)
{
    return true;
}

bool Fail(zCTask&)
{
    return false;
}

std::string Line(const zIBatchTask& a_rTask, zUInt a_uIndex)
{
    const zCTString<char>& rsLine = a_rTask.GetLines()[a_uIndex];
    return std::string(rsLine.GetBuffer(), rsLine.GetLength());
}

// Writes the calls it gets as text, one per line.
class zCRecordingDocWriter
{
public:
    void Title2(const zCTStr<char>& a_rsText) { m_sOut += "T2 " + Str(a_rsText) + "\n"; }
    void Title3(const zCTStr<char>& a_rsText) { m_sOut += "T3 " + Str(a_rsText) + "\n"; }
    void BeginBlock(bool a_bIndent) { m_sOut += a_bIndent ? "{\n" : "[\n"; }
    void EndBlock() { m_sOut += "}\n"; }
    void Text(const zCTStr<char>& a_rsText, const void* a_pColor)
    {
        m_sOut += (a_pColor == nullptr ? "" : "coloured ") + Str(a_rsText);
    }

    std::string m_sOut;

private:
    static std::string Str(const zCTStr<char>& a_rsText)
    {
        return std::string(a_rsText.GetBuffer(), a_rsText.GetLength());
    }
};
} // namespace

TEST(BatchThreadPool, EmptyPoolSucceedsInBothModes)
{
    for (bool bThreaded : {false, true})
    {
        zCBatchThreadPool oPool;
        EXPECT_EQ(oPool.GetThreadCount(), zThread::GetProcessorCount());
        EXPECT_TRUE(oPool.ExecuteTasks(bThreaded, true));
    }
}

TEST(BatchThreadPool, ThreadedTasksRunOnceOnWorkersAndMainThreadTasksStayOnTheCaller)
{
    std::vector<std::unique_ptr<zCTask>> vTasks;
    for (zUInt uIndex = 0; uIndex < 40; ++uIndex)
        vTasks.push_back(std::make_unique<zCTask>("task", &Succeed, uIndex % 10 != 0));
    zCBatchThreadPool oPool;
    for (const std::unique_ptr<zCTask>& pTask : vTasks)
        oPool.AddTask(*pTask);
    EXPECT_TRUE(oPool.ExecuteTasks(true, false));
    EXPECT_EQ(oPool.GetSucceededTasks().GetLength(), 40u);
    EXPECT_TRUE(oPool.GetFailedTasks().IsEmpty());
    for (const std::unique_ptr<zCTask>& pTask : vTasks)
    {
        EXPECT_EQ(pTask->m_uRuns.load(), 1u);
        EXPECT_EQ(pTask->m_uThreadId == zThread::GetLocalId(), !pTask->IsThreadable());
    }
}

TEST(BatchThreadPool, StopOnFailure)
{
    // Not threaded: nothing runs after the failure; no worker was started to stop.
    {
        zCTask oFirst("T1", &Fail);
        zCTask oSecond("T2", &Succeed);
        zCTask oMain("main", &Succeed, false);
        zCBatchThreadPool oPool;
        oPool.AddTask(oFirst);
        oPool.AddTask(oSecond);
        oPool.AddTask(oMain);
        EXPECT_FALSE(oPool.ExecuteTasks(false, true));
        EXPECT_EQ(oSecond.m_uRuns.load(), 0u);
        EXPECT_EQ(oMain.m_uRuns.load(), 0u);
        EXPECT_TRUE(oPool.IsStopRequired());
        ASSERT_EQ(oPool.GetFailedTasks().GetLength(), 1u);
        EXPECT_EQ(oPool.GetFailedTasks()[0], &oFirst);
    }
    // Threaded: the batch ends early and every task that ran was counted once.
    for (zUInt uRepetition = 0; uRepetition < 20; ++uRepetition)
    {
        std::vector<std::unique_ptr<zCTask>> vTasks;
        for (zUInt uIndex = 0; uIndex < 200; ++uIndex)
            vTasks.push_back(std::make_unique<zCTask>("task", uIndex == 3 ? &Fail : &Succeed));
        zCBatchThreadPool oPool;
        for (const std::unique_ptr<zCTask>& pTask : vTasks)
            oPool.AddTask(*pTask);
        EXPECT_FALSE(oPool.ExecuteTasks(true, true));
        zUInt uRan = 0;
        for (const std::unique_ptr<zCTask>& pTask : vTasks)
        {
            ASSERT_LE(pTask->m_uRuns.load(), 1u);
            uRan += pTask->m_uRuns.load();
        }
        EXPECT_EQ(uRan, oPool.GetSucceededTasks().GetLength() + oPool.GetFailedTasks().GetLength());
        EXPECT_EQ(oPool.GetFailedTasks().GetLength(), 1u);
    }
    // Without stop on failure the batch goes on.
    zCTask oFailing("T1", &Fail);
    zCTask oNext("T2", &Succeed);
    zCBatchThreadPool oPool;
    oPool.AddTask(oFailing);
    oPool.AddTask(oNext);
    EXPECT_FALSE(oPool.ExecuteTasks(true, false));
    EXPECT_EQ(oNext.m_uRuns.load(), 1u);
}

TEST(BatchThreadPool, TasksCaptureWhatTheirThreadLogsFromInfoUp)
{
    zCTask oWarn("warn",
                 [](zCTask&)
                 {
                     zLOG_WARN("careful {0}", 1);
                     zLOG_INFO("fine");
                     return true;
                 });
    zCTask oDebug("debug",
                  [](zCTask&)
                  {
                      zLOG_DEBUG("hidden");
                      return true;
                  });
    EXPECT_TRUE(oWarn.Execute());
    EXPECT_TRUE(oDebug.Execute());
    EXPECT_EQ(oWarn.GetHighestLevel(), zInt32(zSLogLevel::Warn));
    ASSERT_EQ(oWarn.GetLines().GetLength(), 2u);
    EXPECT_EQ(Line(oWarn, 0), "WARN *   | careful 1\n");
    EXPECT_EQ(Line(oWarn, 1), "INFO     | fine\n");
    EXPECT_EQ(oDebug.GetHighestLevel(), 0);
    EXPECT_TRUE(oDebug.GetLines().IsEmpty());
    zLOG_ERROR("after the run: not captured");
    EXPECT_EQ(oWarn.GetLines().GetLength(), 2u);

    // Threaded, each task keeps only its own lines, also those on the calling thread
    // (whose outputters the workers copy when they start).
    std::vector<std::unique_ptr<zCTask>> vTasks;
    for (zUInt uIndex = 0; uIndex < 64; ++uIndex)
    {
        const std::string sName = "t" + std::to_string(uIndex);
        vTasks.push_back(std::make_unique<zCTask>(
            "",
            [](zCTask& a_rTask)
            {
                for (zUInt uLine = 0; uLine < 20; ++uLine)
                    zLOG_INFO("{0}", a_rTask.GetName());
                return true;
            },
            uIndex % 8 != 0));
        vTasks.back()->SetName(zCTStr<char>(sName.c_str()));
    }
    zCBatchThreadPool oPool;
    for (const std::unique_ptr<zCTask>& pTask : vTasks)
        oPool.AddTask(*pTask);
    EXPECT_TRUE(oPool.ExecuteTasks(true, false));
    for (const std::unique_ptr<zCTask>& pTask : vTasks)
    {
        ASSERT_EQ(pTask->GetLines().GetLength(), 20u);
        const std::string sExpected = "INFO     | " + std::string(pTask->GetName().GetBuffer()) + "\n";
        for (zUInt uLine = 0; uLine < 20; ++uLine)
            ASSERT_EQ(Line(*pTask, uLine), sExpected);
    }
}

TEST(BatchThreadPool, RunnerSetsTheFlagAndTheReportGroupsByLevel)
{
    zCTVector<zIBatchTask*> vpTasks;
    const auto AddTask = [&](const char* a_szName, std::function<bool(zCTask&)> a_fWork)
    { vpTasks.AddCopy(new zCTask(a_szName, std::move(a_fWork))); };
    AddTask("quiet", &Succeed);
    AddTask("warned",
            [](zCTask&)
            {
                zLOG_WARN("w");
                zLOG_INFO("i");
                return true;
            });
    AddTask("broken",
            [](zCTask&)
            {
                zLOG_ERROR("e");
                return false;
            });
    AddTask("fatal",
            [](zCTask&)
            {
                zLOG_FATAL("f");
                return true;
            });
    AddTask("second warned",
            [](zCTask& a_rTask)
            {
                zLOG_WARN("flag {0}", a_rTask.GetBatchFlag());
                return true;
            });
    EXPECT_FALSE(zExecuteBatchTasks(vpTasks, true, false, true));
    for (zUInt uIndex = 0; uIndex < vpTasks.GetLength(); ++uIndex)
        EXPECT_TRUE(vpTasks[uIndex]->GetBatchFlag());

    zCRecordingDocWriter oWriter;
    zWriteBatchTaskReport(vpTasks, oWriter);
    EXPECT_EQ(oWriter.m_sOut, "T2 Error (1/5)\n{\nT3 broken\n{\nERROR ** | e\n}\n}\n"
                              "T2 Warn (2/5)\n{\nT3 warned\n{\nWARN *   | w\nINFO     | i\n}\n"
                              "T3 second warned\n{\nWARN *   | flag true\n}\n}\n"
                              "T2 Debug (1/5)\n{\nT3 quiet\n{\n}\n}\n");
    zDeleteBatchTasks(vpTasks);
    EXPECT_TRUE(vpTasks.IsEmpty());
}

TEST(BatchThreadPool, MisuseIsReported)
{
    zCBatchThreadPool oPool;
    zCTask oLate("late", &Succeed);
    zCTask oAdder(
        "adder",
        [&](zCTask&)
        {
            oPool.AddTask(oLate);
            return true;
        },
        false);
    oPool.AddTask(oAdder);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oPool.StealNextThreadableTask(), nullptr);
    oPool.TaskExecuted(oLate, true);
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_bRunning");
    oExpect.Clear();
    EXPECT_TRUE(oPool.ExecuteTasks(false, false));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_bRunning == false");
    EXPECT_EQ(oLate.m_uRuns.load(), 0u);
}
