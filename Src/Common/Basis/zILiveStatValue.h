#pragma once

// A live statistic: a named number kept for a platform statistics service. The
// identifiers belong to the code that creates the statistic and are not stored;
// the text identifier is a view of constant text (a literal), never copied.

#include "Kernel/zCTNodeListNode.h"
#include "Kernel/zCTStr.h"
#include "Serialization/zISerializable.h"

class zILiveStatValue : public zISerializable, public zCTNodeListNode<zILiveStatValue, 0>
{
    zMETA_CLASS(zILiveStatValue, zISerializable, 150311581) public
        : zILiveStatValue(const zCTStr<char>& a_sStringId, zUInt32 a_uId);
    zILiveStatValue(const zILiveStatValue&) = default;
    zILiveStatValue& operator=(const zILiveStatValue&) = delete;

    // The value becomes 0.
    virtual void Reset() = 0;

    const zCTStr<char>& GetStringId() const { return m_sStringId; }
    zUInt32 GetId() const { return m_uId; }

    zCTStr<char> m_sStringId;
    zUInt32 m_uId;
};

class zCLiveStatUInt : public zILiveStatValue
{
    zMETA_CLASS(zCLiveStatUInt, zILiveStatValue, 150311572) public
        : zCLiveStatUInt(const zCTStr<char>& a_sStringId, zUInt32 a_uId)
        : zILiveStatValue(a_sStringId, a_uId)
    {
    }

    // The base part, then the value.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Reset() override { m_uValue = 0; }

    void SetValue(zUInt32 a_uVal) { m_uValue = a_uVal; }
    // Wraps past the largest value, as unsigned arithmetic does.
    void Increment(zUInt32 a_uAmount) { m_uValue += a_uAmount; }
    zUInt32 GetValue() const { return m_uValue; }

    zUInt32 m_uValue = 0;
};

class zCLiveStatFloat : public zILiveStatValue
{
    zMETA_CLASS(zCLiveStatFloat, zILiveStatValue, 150311576) public
        : zCLiveStatFloat(const zCTStr<char>& a_sStringId, zUInt32 a_uId)
        : zILiveStatValue(a_sStringId, a_uId)
    {
    }

    // The base part, then the value.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Reset() override { m_fValue = 0.0f; }

    void SetValue(float a_fVal) { m_fValue = a_fVal; }
    void Increment(float a_fAmount) { m_fValue += a_fAmount; }
    float GetValue() const { return m_fValue; }

    float m_fValue = 0.0f;
};
