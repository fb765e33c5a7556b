#include "Game/zICameraInterfaceGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Math/zCDebugDrawInfo.h"
#include "Math/zCImRenderer.h"
#include "Serialization/zCSerializationChangeInfo.h"

#include <cmath>

void zICameraInterfaceGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Camera Interface"));
    a_rMetaClass.SetVersion(1, 0);
}

bool zICameraInterfaceGo::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    // The camera classes once derived from the game object directly: that level
    // now reads as the interface, and the game object's part follows it.
    return a_rInfo.HandleClassNameChange(zGetMetaClassName<zCGameObject>(), zGetMetaClassName<zICameraInterfaceGo>(),
                                         false);
}

void zICameraInterfaceGo::DrawCameraFrustum(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo,
                                            const zCVec3& a_v3Position, const zCVec3& a_v3At, float a_fFov,
                                            float a_fNear, float a_fFar) const
{
    a_rRenderer.DrawIcon(GetMetaClass(), a_v3Position, 1.0f, 0, false);
    const float fLength = a_v3At.GetNorm();
    if (!(fLength > 0.0f) || !std::isfinite(a_fFov) || !std::isfinite(a_fFar))
        return;
    const zCVec3 v3Forward = a_v3At * (1.0f / fLength);
    const zCVec3 v3Reference = std::fabs(v3Forward.m_fY) < 0.99f ? zCVec3(0.0f, 1.0f, 0.0f) : zCVec3(1.0f, 0.0f, 0.0f);
    zCVec3 v3Right = v3Forward.Cross(v3Reference);
    v3Right = v3Right * (1.0f / v3Right.GetNorm());
    const zCVec3 v3Up = v3Right.Cross(v3Forward);
    const float fTan = std::tan(a_fFov * 0.5f);
    zCImDrawOpt oOpt(a_rInfo.m_oDrawOpt);
    oOpt.m_oColor = a_rInfo.m_oColor;
    for (const float fDistance : {a_fNear, a_fFar})
    {
        const float fHalf = fDistance * fTan;
        const zCVec3 v3Center = a_v3Position + v3Forward * fDistance;
        const zCVec3 av3Corners[4] = {
            v3Center + v3Right * fHalf + v3Up * fHalf, v3Center - v3Right * fHalf + v3Up * fHalf,
            v3Center - v3Right * fHalf - v3Up * fHalf, v3Center + v3Right * fHalf - v3Up * fHalf};
        for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        {
            a_rRenderer.DrawLine(av3Corners[uIndex], av3Corners[(uIndex + 1) % 4], oOpt);
            if (fDistance == a_fFar)
                a_rRenderer.DrawLine(a_v3Position, av3Corners[uIndex], oOpt);
        }
    }
}
