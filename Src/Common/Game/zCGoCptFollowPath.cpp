#include "Game/zCGoCptFollowPath.h"

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zUnits.h"
#include "Reflection/zMetaConstraints.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCGoCptFollowPath::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Follow path component"));
    zMETA_ATTRIBUTE(c_uPathId, m_oPath).SetLabel(zCTStrLiteral<char>("Path"));
    // The minimum runs first: a NaN becomes 0, which the maximum keeps.
    zIMetaProperty& rSpeed = _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uSpeedId, "GetSpeed/SetSpeed", "SetSpeed",
                                                 &zCGoCptFollowPath::GetSpeed, &zCGoCptFollowPath::SetSpeed);
    rSpeed.SetLabel(zCTStrLiteral<char>("Speed"));
    rSpeed.SetUnit(g_oUnitMeterPerSecond);
    rSpeed.AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f));
    rSpeed.AddConstraint(zCTMaxMetaConstraint<float>::Create(c_fSpeedMax));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uLoopId, "GetLoop/SetLoop", "SetLoop", &zCGoCptFollowPath::GetLoop,
                        &zCGoCptFollowPath::SetLoop)
        .SetLabel(zCTStrLiteral<char>("Loop"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uPingPongId, "GetPingPong/SetPingPong", "SetPingPong",
                        &zCGoCptFollowPath::GetPingPong, &zCGoCptFollowPath::SetPingPong)
        .SetLabel(zCTStrLiteral<char>("Ping-pong"));
}

zCGoCptFollowPath::zCGoCptFollowPath()
{
    m_oPath.AddPoint(zCVec3(0.0f, 0.0f, 0.0f));
    m_oPath.AddPoint(zCVec3(1.0f, 0.0f, 0.0f));
    m_oPath.AddPoint(zCVec3(0.0f, 1.0f, 0.0f));
}
