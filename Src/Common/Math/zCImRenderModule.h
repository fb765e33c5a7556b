#pragma once

// The process-wide home of debug drawing that outlives one call: the signal of
// 2D debug overlays that the UI desktop draws each frame, and short-lived
// animated spheres that move and resize over their time, then disappear by
// themselves. Main thread only, no lock.

#include "Kernel/zCColor.h"
#include "Kernel/zCTSignal1.h"
#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTVector.h"
#include "Math/zCVec3.h"

class zCImRenderer;
class zI2dDrawer;
struct zSTime;

class zCImRenderModule : public zCTSingleton<zCImRenderModule, 0>
{
public:
    struct zSAnimatedSphere
    {
        zCVec3 m_v3Start;
        zCVec3 m_v3End;
        float m_fStartRadius = 0.0f;
        float m_fEndRadius = 0.0f;
        float m_fDuration = 0.0f; // seconds, at least zCt::fInvEpsilon
        float m_fElapsed = 0.0f;
        zCColor m_oColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    };

    zCImRenderModule() = default;
    zCImRenderModule(const zCImRenderModule&) = delete;
    zCImRenderModule& operator=(const zCImRenderModule&) = delete;
    virtual ~zCImRenderModule() = default;

    void AddAnimatedSphere(const zCVec3& a_v3Start, const zCVec3& a_v3End, float a_fStartRadius, float a_fEndRadius,
                           float a_fTime, const zCColor& a_rColor);
    // Ages the spheres by the frame's delta; a sphere goes once its elapsed time
    // exceeds its duration.
    void Update(const zSTime& a_rTime);
    // The spheres in list order, interpolated by elapsed / duration.
    void Draw(const zCImRenderer& a_rRenderer) const;
    void Draw2d(zI2dDrawer& a_rDrawer) const { m_oOnDraw2d.Call(a_rDrawer); }

    zCTCallSignal1<zI2dDrawer&, void> m_oOnDraw2d;
    zCTVector<zSAnimatedSphere> m_vAnimatedSpheres;
};
