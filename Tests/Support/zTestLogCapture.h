#pragma once

// Records the lines logged while it lives, with their levels and channels.

#include "Kernel/zLog.h"

#include <string>
#include <vector>

class zCTestLogCapture : public zILogOutputter
{
public:
    struct zSRecord
    {
        std::string m_sText;
        zSLogLevel::EType m_eLevel;
        const zCLogChannel* m_pChannel;
    };

    zCTestLogCapture() : zILogOutputter(zSLogLevel::Trace, false) { zLog::RegisterOutputter(*this); }
    ~zCTestLogCapture() override { zLog::UnregisterOutputter(*this); }
    zCTestLogCapture(const zCTestLogCapture&) = delete;
    zCTestLogCapture& operator=(const zCTestLogCapture&) = delete;

    void Log(const zCLogData& a_rData, zUInt) override
    {
        m_vRecords.push_back({std::string(a_rData.GetText().GetBuffer(), a_rData.GetText().GetLength()),
                              a_rData.GetLevel(), a_rData.GetChannel()});
    }

    // How many recorded lines contain the text.
    zUInt Count(const std::string& a_sText) const
    {
        zUInt uCount = 0;
        for (const zSRecord& rRecord : m_vRecords)
            if (rRecord.m_sText.find(a_sText) != std::string::npos)
                ++uCount;
        return uCount;
    }

    std::vector<zSRecord> m_vRecords;
};
