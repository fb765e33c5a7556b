#pragma once

// Shared by the diagnostics tests: an outputter that keeps every record it gets
// (from any thread), and a fixture with the shared pools and the main thread's
// status context in place, as kernel start-up leaves them.

#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

struct zSLoggedRecord
{
    std::string m_sText;
    zSLogLevel::EType m_eLevel;
    zUInt m_uMargin;
    std::string m_sFunction;
    zUInt m_uLine;
    std::string m_sLine; // as the outputters build it, without time stamp
};

class zCLogRecorder : public zILogOutputter
{
public:
    explicit zCLogRecorder(bool a_bRegister = true) : zILogOutputter(zSLogLevel::Trace, true)
    {
        if (a_bRegister)
            zLog::RegisterOutputter(*this);
        m_bRegistered = a_bRegister;
    }
    ~zCLogRecorder() override
    {
        if (m_bRegistered)
            zLog::UnregisterOutputter(*this);
    }

    void Log(const zCLogData& a_rData, zUInt a_uMargin) override
    {
        zCTString<char> sLine;
        _BuildLine(a_rData, a_uMargin, false, true, sLine);
        const zCCodeRef& rRef = a_rData.GetCodeRef();
        const std::lock_guard<std::mutex> oLock(m_oMutex);
        m_vRecords.push_back({std::string(a_rData.GetText().GetBuffer(), a_rData.GetText().GetLength()),
                              a_rData.GetLevel(), a_uMargin, rRef.GetFunction() ? rRef.GetFunction() : "",
                              rRef.GetLine(), sLine.GetBuffer()});
    }

    std::vector<zSLoggedRecord> Records()
    {
        const std::lock_guard<std::mutex> oLock(m_oMutex);
        return m_vRecords;
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> vTexts;
        for (const zSLoggedRecord& rRecord : Records())
            vTexts.push_back(rRecord.m_sText);
        return vTexts;
    }

private:
    std::mutex m_oMutex;
    std::vector<zSLoggedRecord> m_vRecords;
    bool m_bRegistered;
};

class zCDiagnosticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zCFreeAllocator::InitializeAll();
        zErrorStatus::ThreadInitialize();
    }
    void TearDown() override
    {
        zErrorStatus::ThreadTerminate();
        zCFreeAllocator::TerminateAll();
    }
};
