#pragma once

// Writes one line at its level on the default log channel.

#include "Engine/zIGameCall.h"
#include "Kernel/zSLogLevel.h"

class zCLogGameCall : public zIGameCall
{
    zMETA_CLASS(zCLogGameCall, zIGameCall, 8032) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCLogGameCall() = default;
    zCLogGameCall(const zCLogGameCall&) = default;

    // The level, stored as an integer in 0 to 5.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;
    // The level's label, a space and the message.
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    zCTString<char> m_sMsg;
    zSLogLevel::EType m_eLevel = zSLogLevel::Info;
};
