#pragma once

// Makes a level the scene's master level; an empty reference stands for the
// level of the object that fired.

#include "Engine/zIGameCall.h"
#include "Resource/zCResourceRef.h"

class zCSetMasterLevelGameCall : public zIGameCall
{
    zMETA_CLASS(zCSetMasterLevelGameCall, zIGameCall, 1490) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCSetMasterLevelGameCall();
    zCSetMasterLevelGameCall(const zCSetMasterLevelGameCall&) = default;
    zCSetMasterLevelGameCall& operator=(const zCSetMasterLevelGameCall&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Call() override;
    // "This level" for an empty reference, else its stream name.
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    virtual void GetLevelRef(zCResourceRef& a_rOut) const { a_rOut = m_oLevelRef; }

    zCResourceRef m_oLevelRef;
};
