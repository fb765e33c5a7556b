#pragma once

// A node of the camera modifier tree: it changes a camera already placed for the
// frame (shake, offset, zoom, field of view, near and far, fog). Each modifier
// fades in and out over its own transition and hands its weight, multiplied into
// its parent's, to its children; the tree is walked depth first, a modifier's own
// effect before its children's, children in the order they were added.
//
// A parent does not own its children: whoever adds a modifier keeps it alive and
// removes it before destroying it. A copy refers to the same children.

#include "Basis/zCCamera.h"
#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zSTime.h"

struct zECameraTransitionMode
{
    enum EType : zInt32
    {
        None,
        Linear,
        EaseIn,
        EaseOut,
        EaseInOut,
        _Count
    };

    // "None", "Linear", "EaseIn", "EaseOut", "EaseInOut".
    static const zCTStrLiteral<char>& GetName(zUInt a_uVal);
};

class zCCameraModifier
{
    zMETA_CLASS_ABSTRACT(zCCameraModifier, zCNullClass, 110886456) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    virtual ~zCCameraModifier() = default;

    zCCameraModifier() = default;
    zCCameraModifier(const zCCameraModifier&) = default;
    zCCameraModifier& operator=(const zCCameraModifier&) = default;

    // The modifier's effect on the camera at a weight in (0, 1]; none here.
    virtual void Apply(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight);

    // Appended last; a modifier already a child of this one fails an assertion and
    // stays once.
    void AddModifier(zCCameraModifier& a_rModifier);
    // The first occurrence; nothing when absent.
    void RemoveModifier(zCCameraModifier& a_rModifier);
    // Advances the transition, applies the modifier at the incoming weight times its
    // own, then updates the children with that weight (0 included, so that their
    // transitions advance) and drops those that are done.
    void Update(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight);
    // The duration must be above zCt::fInvEpsilon.
    void _UpdateTransitionTime(const zSTime& a_rTime);
    // Keeps the progress fraction when the old duration was one.
    void SetTransitionDuration(float a_fDuration);
    // Added to the parent, active and kept when faded out; at full weight at once
    // when asked or without transition.
    void Start(zCCameraModifier& a_rParent, bool a_bFullWeightAtOnce);
    // Without transition, back to the start of it at weight 0.
    void ZeroIfNoTransition();

    bool m_bActive = true;     // fading in; false: fading out
    float m_fWeight = 1.0f;    // the own blend factor, set by the transition
    bool m_bAutoRemove = true; // the parent drops it once inactive and faded out
    float m_fTransitionTime = 0.0f;
    zECameraTransitionMode::EType m_eTransitionMode = zECameraTransitionMode::None;
    float m_fTransitionDuration = 1.0f; // seconds
    zCTVector<zCCameraModifier*> m_vpModifiers;
};
