#pragma once

// An opening angle, shown as a horizontal arc around a middle direction with a
// handle at each end (the subject's element index 0 names the start, any other the
// end); dragging a handle in the XZ plane opens or closes the arc.

#include "Reflection/zIAdditionnalMetaAspect.h"
#include "Reflection/zIPick3dAccess.h"
#include "Reflection/zTransform3dAccess.h"

class zCAngleMetaAspect;

class _zCAngleMetaAspectDraw3dAdapter : public zCTAspectAdapter<zCAngleMetaAspect, zCTAccessAdapter<zIDraw3dAccess>>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // The arc in 16 segments, with the draw information's own options.
    void Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const override;
};

class _zCAngleMetaAspectPick3dAdapter : public zCTAspectAdapter<zCAngleMetaAspect, zCTAccessAdapter<zIPick3dAccess>>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // Picked or not, never nothing pickable.
    zSPickResult::EType PickSegment(const zCSubject& a_rSubject, const void* a_pContext, const zCVec3& a_rv3Start,
                                    const zCVec3& a_rv3End, float& a_rfHit) const override;
    // The subject's handle +- 0.1.
    void GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const override
    {
        _SetHandleBox(a_rSubject, a_rBox);
    }
};

class _zCAngleMetaAspectMove3dAdapter : public zCTAspectAdapter<zCAngleMetaAspect, zIMove3dAdapterImpl>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    zSAxisMask GetAxes(const zCSubject&) const override { return zSAxisMask{1, 0, 1}; }
    // Twice the heading change from the moved handle's offset to the middle direction.
    void Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) override;
};

class zCAngleMetaAspect : public zIAdditionnalMetaAspect
{
public:
    zCAngleMetaAspect();

    // Copies the source; a source bound to a field renames the aspect after it.
    void SetAngleValue(const zCTAspectValueSource<float>& a_rSource);
    const zCTAspectValueSource<float>& GetAngleValue() const { return m_oAngleValue; }
    void _SetAngle(void* a_pObject, float a_fAngle) const;

    // The arc of a subject, from -half to +half the opening angle: its middle axis (V)
    // is the direction, its side axis (U) Y x direction; a direction too short to
    // normalise gives +Z and +X.
    zCOArc3 _ComputeArc(const zCSubject& a_rSubject) const;
    zCVec3 _ComputeHandle(const zCSubject& a_rSubject) const;

    // One adapter instance per arc end.
    zUInt GetAdaptersCount(const zCVariant&) const override { return 2; }
    // Adapters: Draw, pick and move, in this order.

    zCTAspectValueSource<float> m_oRadius;
    zCTAspectValueSource<zCVec3> m_oDirection;
    zCTAspectValueSource<zCVec3> m_oCenter;

private:
    bool _UsesOwnField(const zIMetaField* a_pField) const override
    {
        return a_pField != nullptr && a_pField == m_oAngleValue.GetField();
    }

    zCTAspectValueSource<float> m_oAngleValue; // the full opening angle, radians
};
