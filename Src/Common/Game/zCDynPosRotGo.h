#pragma once

// A positioned game object that moves while the game runs: the authored
// position and rotation stay as stored, the run-time ones start from them and
// are what the object answers while it is in the game.

#include "Game/zCPosRotGO.h"

class zCDynPosRotGo : public zCPosRotGo
{
    zMETA_CLASS_ABSTRACT(zCDynPosRotGo, zCPosRotGo, 120071811) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zCVec3& GetPos() const override { return m_v3DynPos; }
    void SetPos(const zCVec3& a_rv3Val) override { m_v3DynPos = a_rv3Val; }
    zCQuaternion GetRot() const override { return m_qDynRot; }
    void SetRot(const zCQuaternion& a_rqVal) override { m_qDynRot = a_rqVal; }

protected:
    zCVec3 m_v3DynPos = zCVec3(0.0f, 0.0f, 0.0f);
    zCQuaternion m_qDynRot = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
};
