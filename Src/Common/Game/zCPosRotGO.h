#pragma once

// A game object placed by a position and a rotation: the base of most objects
// that stand somewhere in a level.

#include "Engine/zCGameObject.h"
#include "Math/zCQuaternion.h"
#include "Math/zCVec3.h"

class zCPosRotGo : public zCGameObject
{
    zMETA_CLASS_ABSTRACT(zCPosRotGo, zCGameObject, 5488622) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCVec3 GetPosition() const override { return m_v3Pos; }
    void SetPosition(const zCVec3& a_rv3Val) override { m_v3Pos = a_rv3Val; }
    zCQuaternion GetRotation() const override { return m_qRot; }
    void SetRotation(const zCQuaternion& a_rqVal) override { m_qRot = a_rqVal; }
    const zCVec3& GetPos() const override { return m_v3Pos; }
    void SetPos(const zCVec3& a_rv3Val) override { m_v3Pos = a_rv3Val; }
    zCQuaternion GetRot() const override { return m_qRot; }
    void SetRot(const zCQuaternion& a_rqVal) override { m_qRot = a_rqVal; }

protected:
    zCVec3 m_v3Pos = zCVec3(0.0f, 0.0f, 0.0f);
    zCQuaternion m_qRot = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
};
