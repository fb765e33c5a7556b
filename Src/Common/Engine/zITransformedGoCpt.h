#pragma once

// A component whose content sits in space relative to its object: while it
// follows its object's transform and is registered, it hears every change of the
// object's initial (designer-set) transform and of its current transform.

#include "Engine/zCGoComponent.h"

class zITransformedGoCpt : public zCGoComponent
{
    zMETA_CLASS(zITransformedGoCpt, zCGoComponent, 194963452) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // m_bFollowGoTransform from version 1.1.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnGameRegister() override;
    void OnGameUnregister() override;

    // The object's transform changed (7 position, 56 rotation, 63 both); a_bInit
    // for the initial transform, else the current one.
    virtual void OnGoTransformChanged(zUInt32 /*a_uBits*/, bool /*a_bInit*/) {}

    // Changes the switch; a registered component adds or removes its callbacks.
    void SetFollowGoTransform(bool a_bFollow);
    bool GetFollowGoTransform() const { return m_bFollowGoTransform; }

private:
    void _OnInitTransformChanged(zUInt32 a_uBits) { OnGoTransformChanged(a_uBits, true); }
    void _OnCurTransformChanged(zUInt32 a_uBits) { OnGoTransformChanged(a_uBits, false); }
    void _RegisterCallbacks(bool a_bRegister);

    bool m_bFollowGoTransform = false;
};
