#pragma once

// The serializers of the math and shape values that zSTSerialize.h does not
// cover. Each is positional: its items in a fixed order, unnamed unless the
// type says otherwise; the first refused item stops it with the member error
// line ("Error ", "0 attribute " or the quoted name, then the direction), and
// the items already transferred keep their new values.

#include "Math/zCBezierSpline.h"
#include "Math/zCBox2.h"
#include "Math/zCBox3.h"
#include "Math/zCColorRamp.h"
#include "Math/zCCone.h"
#include "Math/zCControlPoint.h"
#include "Math/zCControlPointCurve.h"
#include "Math/zCCylinder.h"
#include "Math/zCCylindrical.h"
#include "Math/zCFloatInterval.h"
#include "Math/zCFloatRamp.h"
#include "Math/zCFloatRect.h"
#include "Math/zCInt2.h"
#include "Math/zCIntInterval.h"
#include "Math/zCOBox3.h"
#include "Math/zCQuaternion.h"
#include "Math/zCSphere.h"
#include "Math/zCSpherical.h"
#include "Math/zCTriBool.h"
#include "Math/zCUIntInterval.h"
#include "Math/zCUIntRect.h"
#include "Math/zCVec3Interval.h"
#include "Math/zCVec3ValueCompute.h"
#include "Math/zCVec3f.h"
#include "Serialization/zCTMapStorage.h"
#include "Serialization/zSTSerialize.h"

// Each item in turn without a name; the first refused one adds the error line
// with the caller's code reference.
template <class... t_Items>
zCStatus _zSerializeUnnamed(zISerializer& a_rSerializer, const zCCodeRef& a_rCodeRef, t_Items&... a_rItems)
{
    bool bFailed = false;
    ((bFailed = bFailed || a_rSerializer.SerializeValue(a_rItems, "").IsFailure()), ...);
    return bFailed ? _zAddMemberErrorLine(a_rSerializer, "", a_rCodeRef) : zSuccess;
}

#define _zDECLARE_MATH_SERIALIZE(T)                                                                                    \
    template <>                                                                                                        \
    struct zSTSerialize<T>                                                                                             \
    {                                                                                                                  \
        static zCStatus Serialize(zISerializer& a_rSerializer, T& a_rVal, const char* a_szName);                       \
    };

// The vector lanes as "m_fX", "m_fY", "m_fZ"; the fourth lane is never stored.
_zDECLARE_MATH_SERIALIZE(zCVec3f) _zDECLARE_MATH_SERIALIZE(zCInt2) _zDECLARE_MATH_SERIALIZE(zCSpherical)
    _zDECLARE_MATH_SERIALIZE(zCCylindrical) _zDECLARE_MATH_SERIALIZE(zCQuaternion)
    // The value as an unsigned under the caller's name; a loaded value is checked after.
    _zDECLARE_MATH_SERIALIZE(zCTriBool)
    // A debug text, then the two halves as signed or float pairs.
    _zDECLARE_MATH_SERIALIZE(zCUIntRect) _zDECLARE_MATH_SERIALIZE(zCFloatRect) _zDECLARE_MATH_SERIALIZE(zCFloatInterval)
        _zDECLARE_MATH_SERIALIZE(zCIntInterval) _zDECLARE_MATH_SERIALIZE(zCUIntInterval)
            _zDECLARE_MATH_SERIALIZE(zCVec3Interval) _zDECLARE_MATH_SERIALIZE(zCBezierSpline)
                _zDECLARE_MATH_SERIALIZE(zCControlPoint)
    // Version 2: a version field (absent in files of format 15 and before), the
    // points, both flags, the range and the step; a load bakes the table.
    _zDECLARE_MATH_SERIALIZE(zCControlPointCurve) // The mode as an enumeration value in [0, 2).
    _zDECLARE_MATH_SERIALIZE(zIAxisValueCompute)
    // The base part, then the vector ranges; the single range is derived from their x.
    _zDECLARE_MATH_SERIALIZE(zCVec3ValueCompute) _zDECLARE_MATH_SERIALIZE(zCBox3) _zDECLARE_MATH_SERIALIZE(zCBox2)
    // The transform, then the box.
    _zDECLARE_MATH_SERIALIZE(zCOBox3)
    // Centre, radius and squared radius.
    _zDECLARE_MATH_SERIALIZE(zCSphere) _zDECLARE_MATH_SERIALIZE(zCCylinder) _zDECLARE_MATH_SERIALIZE(zCCone)
    // Only the radius: the cone members are not part of it.
    _zDECLARE_MATH_SERIALIZE(zCTruncatedCone)

    // A ramp: an unsigned written as 0 and ignored when read, the valid range, then
    // the keys in the index-vector form; a load recomputes the evaluation routine.
    // Files older than 1.12 hold a map from position to value instead, read through
    // the map storage; such a ramp takes the whole float range.
    template <class T>
    struct zSTSerialize<zCTRamp<T>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTRamp<T>& a_rVal, const char*)
    {
        if (a_rSerializer.IsLoading() && a_rSerializer.GetFileVersion() < zCVersion{1, 12})
            return _LoadMap(a_rSerializer, a_rVal);
        zUInt32 uVersion = 0;
        if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, uVersion, a_rVal.m_fValidRangeMin, a_rVal.m_fValidRangeMax,
                               a_rVal.m_vKeys)
                .IsFailure())
            return zFailure;
        if (a_rSerializer.IsLoading())
            a_rVal.m_pfEvalAt = a_rVal._ComputeEvalFunction();
        return zSuccess;
    }

private:
    // A failed read leaves the ramp untouched. A position the data gives twice
    // keeps its last value, as a map assignment would.
    static zCStatus _LoadMap(zISerializer& a_rSerializer, zCTRamp<T>& a_rVal)
    {
        zCTMapStorage<float, T> mKeys;
        if (a_rSerializer.SerializeValue(mKeys, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
        a_rVal.m_vKeys.Clear();
        for (const auto& rPair : mKeys.GetPairs())
        {
            if (T* ptValue = a_rVal.m_vKeys.FindByKey(rPair.m_tKey))
                *ptValue = rPair.m_tValue;
            else
                a_rVal.m_vKeys.AddCopy(rPair.m_tKey, rPair.m_tValue);
        }
        a_rVal.m_fValidRangeMin = -3.4028235e38f;
        a_rVal.m_fValidRangeMax = 3.4028235e38f;
        a_rVal.m_vKeys.SelfCheck();
        a_rVal.m_pfEvalAt = a_rVal._ComputeEvalFunction();
        return zSuccess;
    }
};
// The named forms.
template <>
struct zSTSerialize<zCFloatRamp> : zSTSerialize<zCTRamp<float>>
{
};
template <>
struct zSTSerialize<zCVec2Ramp> : zSTSerialize<zCTRamp<zCVec2>>
{
};
template <>
struct zSTSerialize<zCColorRamp> : zSTSerialize<zCTRamp<zCColor>>
{
};
