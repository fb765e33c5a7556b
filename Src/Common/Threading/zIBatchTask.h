#pragma once

// One job of a batch. While it runs it is also a log outputter of its thread, so
// every record of level Info or above that its thread logs is captured into it,
// with the highest level seen.

#include "Kernel/zCTVector.h"
#include "Kernel/zLog.h"

class zIBatchTask : public zILogOutputter
{
public:
    zIBatchTask() : zILogOutputter(zSLogLevel::Info, false) {}
    ~zIBatchTask() override = default;

    void Log(const zCLogData& a_rData, zUInt a_uMargin) override;
    void Release() override {}
    // Runs _Execute with the capture on; true means success.
    virtual bool Execute();
    // False keeps the task on the thread that runs the batch.
    virtual bool IsThreadable() { return true; }

    const zCTString<char>& GetName() const { return m_sName; }
    void SetName(const zCTStr<char>& a_rsName) { m_sName = a_rsName; }
    zInt32 GetHighestLevel() const { return m_i32HighestLevel; }
    const zCTVector<zCTString<char>>& GetLines() const { return m_vsLines; }
    // Set by the batch runner for the task's own use.
    bool GetBatchFlag() const { return m_bBatchFlag; }
    void SetBatchFlag(bool a_bFlag) { m_bBatchFlag = a_bFlag; }

protected:
    virtual bool _Execute() = 0;

    zCTString<char> m_sName;
    zInt32 m_i32HighestLevel = 0;
    zCTVector<zCTString<char>> m_vsLines;
    bool m_bBatchFlag = false;
};
