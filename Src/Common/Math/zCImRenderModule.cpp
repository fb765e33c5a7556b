#include "Math/zCImRenderModule.h"

#include "Kernel/zSTime.h"
#include "Math/zCImRenderer.h"

void zCImRenderModule::AddAnimatedSphere(const zCVec3& a_v3Start, const zCVec3& a_v3End, float a_fStartRadius,
                                         float a_fEndRadius, float a_fTime, const zCColor& a_rColor)
{
    zASSERT_GE(a_fTime, zCt::fInvEpsilon);
    zSAnimatedSphere& rSphere = m_vAnimatedSpheres.Add();
    rSphere.m_v3Start = a_v3Start;
    rSphere.m_v3End = a_v3End;
    rSphere.m_fStartRadius = a_fStartRadius;
    rSphere.m_fEndRadius = a_fEndRadius;
    rSphere.m_fDuration = a_fTime;
    rSphere.m_fElapsed = 0.0f;
    rSphere.m_oColor = a_rColor;
}

void zCImRenderModule::Update(const zSTime& a_rTime)
{
    // From the last record down, so that removals keep the walk valid.
    for (zUInt uIndex = m_vAnimatedSpheres.GetLength(); uIndex-- > 0;)
    {
        zSAnimatedSphere& rSphere = m_vAnimatedSpheres[uIndex];
        rSphere.m_fElapsed += a_rTime.m_fDeltaTime;
        if (rSphere.m_fDuration < rSphere.m_fElapsed)
            m_vAnimatedSpheres.RemoveAt(uIndex);
    }
    if (m_vAnimatedSpheres.GetLength() == 0)
        m_vAnimatedSpheres.Clear();
}

void zCImRenderModule::Draw(const zCImRenderer& a_rRenderer) const
{
    for (zUInt uIndex = 0; uIndex < m_vAnimatedSpheres.GetLength(); ++uIndex)
    {
        const zSAnimatedSphere& rSphere = m_vAnimatedSpheres[uIndex];
        const float fT = rSphere.m_fElapsed / rSphere.m_fDuration;
        const float fS = 1.0f - fT;
        const float fRadius = rSphere.m_fStartRadius * fS + rSphere.m_fEndRadius * fT;
        a_rRenderer.DrawSphere(zSImDrawSphere(zCSphere(rSphere.m_v3Start * fS + rSphere.m_v3End * fT, fRadius)),
                               zCImDrawOpt(rSphere.m_oColor));
    }
}

namespace
{
// The process's one module: registered during static initialisation, unset at exit.
class zCImRenderModuleInstance : public zCImRenderModule
{
public:
    zCImRenderModuleInstance() { SetAsSingle(); }
    ~zCImRenderModuleInstance() override
    {
        m_oOnDraw2d.m_vCalls.Clear();
        m_vAnimatedSpheres.Clear();
        UnsetAsSingleIfSet();
    }
};

zCImRenderModuleInstance g_oImRenderModule;
} // namespace
