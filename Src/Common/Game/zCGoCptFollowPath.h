#pragma once

// Moves a point along a polyline at a speed, looping or bouncing at the ends.

#include "Engine/zCGoComponent.h"
#include "Math/zCLine3d.h"
#include "Reflection/zMathMetaClasses.h"

class zCGoCptFollowPath : public zCGoComponent
{
    zMETA_CLASS(zCGoCptFollowPath, zCGoComponent, 3931749) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt32 c_uPathId = 20174459;
    static constexpr zUInt32 c_uSpeedId = 20174461;
    static constexpr zUInt32 c_uLoopId = 20174466;
    static constexpr zUInt32 c_uPingPongId = 20174468;
    static constexpr float c_fSpeedMax = 100.0f;

    zCGoCptFollowPath();

    float GetSpeed() const { return m_fSpeed; }
    void SetSpeed(float a_fVal) { m_fSpeed = a_fVal; }
    bool GetLoop() const { return m_bLoop; }
    void SetLoop(bool a_bVal) { m_bLoop = a_bVal; }
    bool GetPingPong() const { return m_bPingPong; }
    void SetPingPong(bool a_bVal) { m_bPingPong = a_bVal; }

    zCLine3d m_oPath;

private:
    bool m_bPingPong = true;
    float m_fSpeed = 2.0f;
    bool m_bLoop = true;
};
