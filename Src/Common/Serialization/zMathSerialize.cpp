#include "Serialization/zMathSerialize.h"

#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zMathMetaClasses.h"
#include "Serialization/zITextSerializationAccess.h"

zCStatus zSTSerialize<zCVec3f>::Serialize(zISerializer& a_rSerializer, zCVec3f& a_rVal, const char*)
{
    float fX = a_rVal._GetX();
    if (a_rSerializer.Serialize(fX, "m_fX").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_fX", zCODE_REF);
    a_rVal._SetX(fX);
    float fY = a_rVal._GetY();
    if (a_rSerializer.Serialize(fY, "m_fY").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_fY", zCODE_REF);
    a_rVal._SetY(fY);
    float fZ = a_rVal._GetZ();
    if (a_rSerializer.Serialize(fZ, "m_fZ").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_fZ", zCODE_REF);
    a_rVal._SetZ(fZ);
    return zSuccess;
}

zCStatus zSTSerialize<zCInt2>::Serialize(zISerializer& a_rSerializer, zCInt2& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_iX, a_rVal.m_iY);
}

zCStatus zSTSerialize<zCSpherical>::Serialize(zISerializer& a_rSerializer, zCSpherical& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_fLongitude, a_rVal.m_fLatitude, a_rVal.m_fRadius);
}

zCStatus zSTSerialize<zCCylindrical>::Serialize(zISerializer& a_rSerializer, zCCylindrical& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_fLongitude, a_rVal.m_fHeight, a_rVal.m_fRadius);
}

zCStatus zSTSerialize<zCQuaternion>::Serialize(zISerializer& a_rSerializer, zCQuaternion& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_fX, a_rVal.m_fY, a_rVal.m_fZ, a_rVal.m_fW);
}

zCStatus zSTSerialize<zCTriBool>::Serialize(zISerializer& a_rSerializer, zCTriBool& a_rVal, const char* a_szName)
{
    zUInt32 uValue = a_rVal.m_eValue;
    const zCStatus oStatus = a_rSerializer.Serialize(uValue, a_szName != nullptr ? a_szName : "");
    // A value read from a file is outside data: out of range, it is an error and
    // the setting keeps its value; saving one is a program error.
    if (a_rSerializer.IsLoading() && oStatus.IsSuccess() && uValue >= zUInt32(zCTriBool::_Count)) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("Tri-state value {0} out of range [0..3[", uValue));
    a_rVal.m_eValue = zCTriBool::EType(uValue);
    const zUInt uValueShown = zUInt(a_rVal.m_eValue);
    if (!a_rVal.IsValidValue()) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zUInt(m_eValue)", uValueShown)};
        zAssertion::_FailWithOperands("IsValidValue()", "IsValidValue()", zCODE_REF, aOperands, 1);
    }
    return oStatus;
}

namespace
{
template <class t_Half>
zCStatus _SerializeRect(zISerializer& a_rSerializer, t_Half& a_rTopLeft, t_Half& a_rSize, const char* a_szDebugText)
{
    a_rSerializer.AddDebug(a_szDebugText);
    if (a_rSerializer.SerializeValue(a_rTopLeft, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "TopLeft", zCODE_REF);
    if (a_rSerializer.SerializeValue(a_rSize, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "Size", zCODE_REF);
    return zSuccess;
}
} // namespace

zCStatus zSTSerialize<zCUIntRect>::Serialize(zISerializer& a_rSerializer, zCUIntRect& a_rVal, const char*)
{
    // Stored as signed pairs.
    zCInt2 i2TopLeft(zInt32(a_rVal.m_u2TopLeft.m_uX), zInt32(a_rVal.m_u2TopLeft.m_uY));
    zCInt2 i2Size(zInt32(a_rVal.m_u2Size.m_uX), zInt32(a_rVal.m_u2Size.m_uY));
    a_rSerializer.AddDebug("typeof(zCUIntRect)");
    if (a_rSerializer.SerializeValue(i2TopLeft, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "TopLeft", zCODE_REF);
    a_rVal.m_u2TopLeft = zCUInt2(zUInt32(i2TopLeft.m_iX), zUInt32(i2TopLeft.m_iY));
    if (a_rSerializer.SerializeValue(i2Size, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "Size", zCODE_REF);
    a_rVal.m_u2Size = zCUInt2(zUInt32(i2Size.m_iX), zUInt32(i2Size.m_iY));
    return zSuccess;
}

zCStatus zSTSerialize<zCFloatRect>::Serialize(zISerializer& a_rSerializer, zCFloatRect& a_rVal, const char*)
{
    return _SerializeRect(a_rSerializer, a_rVal.m_v2TopLeft, a_rVal.m_v2Size, "typeof(zCFloatRect)");
}

zCStatus zSTSerialize<zCFloatInterval>::Serialize(zISerializer& a_rSerializer, zCFloatInterval& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_tMin, a_rVal.m_tMax);
}

zCStatus zSTSerialize<zCIntInterval>::Serialize(zISerializer& a_rSerializer, zCIntInterval& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_iMin, a_rVal.m_iMax);
}

zCStatus zSTSerialize<zCUIntInterval>::Serialize(zISerializer& a_rSerializer, zCUIntInterval& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_uMin, a_rVal.m_uMax);
}

zCStatus zSTSerialize<zCVec3Interval>::Serialize(zISerializer& a_rSerializer, zCVec3Interval& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v3Min, a_rVal.m_v3Max);
}

zCStatus zSTSerialize<zCBezierSpline>::Serialize(zISerializer& a_rSerializer, zCBezierSpline& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_vv3Points);
}

zCStatus zSTSerialize<zCControlPoint>::Serialize(zISerializer& a_rSerializer, zCControlPoint& a_rVal, const char*)
{
    if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v2Center, a_rVal.m_v2LeftHandle, a_rVal.m_v2RightHandle,
                           a_rVal.m_bLinked)
            .IsFailure())
        return zFailure;
    zInt32 iControl = zInt32(a_rVal.m_eControl);
    const zInt32 iCount = zInt32(zSControlPointControl::_Count);
    if (a_rSerializer.IsSaving())
    {
        if (_zSaveEnumValue(a_rSerializer, iControl, "", 0, iCount).IsFailure())
        {
            _zAddErrorLine(zCODE_REF, "Error saving enum value for zSControlPointControl::EType");
            return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
        }
        return zSuccess;
    }
    if (_zLoadEnumValue(a_rSerializer, iControl, "", 0, iCount).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, "Error loading enum value for zSControlPointControl::EType");
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    }
    a_rVal.m_eControl = zSControlPointControl::EType(iControl);
    return zSuccess;
}

zCStatus zSTSerialize<zCControlPointCurve>::Serialize(zISerializer& a_rSerializer, zCControlPointCurve& a_rVal,
                                                      const char*)
{
    // Files of format 1.14 and before have no version field: version 0.
    bool bHasVersion = true;
    if (a_rSerializer.IsLoading())
    {
        const auto oFileVersion = a_rSerializer.GetFileVersion();
        bHasVersion = oFileVersion.m_u16Major > 1 || (oFileVersion.m_u16Major == 1 && oFileVersion.m_u16Minor >= 15);
    }
    zUInt32 uVersion = bHasVersion ? 2 : 0;
    if (bHasVersion && _zSerializeUnnamed(a_rSerializer, zCODE_REF, uVersion).IsFailure())
        return zFailure;
    if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_vControlPoints, a_rVal.m_bClipHandles, a_rVal.m_bTieEnds)
            .IsFailure())
        return zFailure;
    if (uVersion >= 1 && _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_oRange).IsFailure())
        return zFailure;
    if (uVersion >= 2 && _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_fStep).IsFailure())
        return zFailure;
    if (a_rSerializer.IsLoading())
    {
        for (zUInt uIndex = 0; uIndex < a_rVal.m_vControlPoints.GetLength(); ++uIndex)
            a_rVal.m_vControlPoints[uIndex].m_pOwner = &a_rVal;
        if (a_rVal.m_vControlPoints.IsNotEmpty())
            a_rVal.BakeTable();
    }
    return zSuccess;
}

zCStatus zSTSerialize<zIAxisValueCompute>::Serialize(zISerializer& a_rSerializer, zIAxisValueCompute& a_rVal,
                                                     const char*)
{
    zInt32 iMode = zInt32(a_rVal.m_eMode);
    const zInt32 iCount = zInt32(zSAxisValueComputeMode::_Count);
    const zCStatus oStatus = a_rSerializer.IsSaving() ? _zSaveEnumValue(a_rSerializer, iMode, "", 0, iCount)
                                                      : _zLoadEnumValue(a_rSerializer, iMode, "", 0, iCount);
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    a_rVal.m_eMode = zSAxisValueComputeMode::EType(iMode);
    return zSuccess;
}

zCStatus zSTSerialize<zCVec3ValueCompute>::Serialize(zISerializer& a_rSerializer, zCVec3ValueCompute& a_rVal,
                                                     const char* a_szName)
{
    if (zSTSerialize<zIAxisValueCompute>::Serialize(a_rSerializer, a_rVal, a_szName).IsFailure())
        return _zAddErrorLine(
            zCODE_REF, zCTString<char>("Error {0} parent class zIAxisValueCompute", a_rSerializer.GetDirectionText()));
    if (_zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_AxisRanges).IsFailure())
        return zFailure;
    // The single range needs an ordered x range; a file may hold any two floats.
    const float fMinX = a_rVal.m_AxisRanges.m_v3Min.m_fX;
    const float fMaxX = a_rVal.m_AxisRanges.m_v3Max.m_fX;
    if (!(fMinX <= fMaxX)) [[unlikely]]
        return _zStartError(zCODE_REF,
                            zCTString<char>("Value compute x range [{0}..{1}] is not ordered", fMinX, fMaxX));
    a_rVal.DeriveSingleRange();
    return zSuccess;
}

zCStatus zSTSerialize<zCBox3>::Serialize(zISerializer& a_rSerializer, zCBox3& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v3Min, a_rVal.m_v3Max);
}

zCStatus zSTSerialize<zCBox2>::Serialize(zISerializer& a_rSerializer, zCBox2& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v2Min, a_rVal.m_v2Max);
}

zCStatus zSTSerialize<zCOBox3>::Serialize(zISerializer& a_rSerializer, zCOBox3& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_m4Transform, a_rVal.m_b3Box);
}

zCStatus zSTSerialize<zCSphere>::Serialize(zISerializer& a_rSerializer, zCSphere& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v3Center, a_rVal.m_fRadius, a_rVal.m_fSquaredRadius);
}

zCStatus zSTSerialize<zCCylinder>::Serialize(zISerializer& a_rSerializer, zCCylinder& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v3Center, a_rVal.m_fRadius, a_rVal.m_fTop,
                              a_rVal.m_fBottom);
}

zCStatus zSTSerialize<zCCone>::Serialize(zISerializer& a_rSerializer, zCCone& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_v3Apex, a_rVal.m_v3At, a_rVal.m_fHeight,
                              a_rVal.m_fHalfAngle);
}

zCStatus zSTSerialize<zCTruncatedCone>::Serialize(zISerializer& a_rSerializer, zCTruncatedCone& a_rVal, const char*)
{
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, a_rVal.m_fRadius);
}

namespace
{
// A math or shape value through its own serializer, under the caller's name.
template <class T>
class zCTMathTextSerializationAccess : public zITextSerializationAccess
{
public:
    zCStatus Serialize(zISerializer& a_rSerializer, const zCSubject& a_rSubject, const char* a_szName) const override
    {
        return zSTSerialize<T>::Serialize(a_rSerializer, a_rSubject.GetVariant().GrabValue<T>(), a_szName);
    }
};

template <class T>
void _AddMathTextSerializationAdapter()
{
    zIMetaClass* pClass = zSTMetaClassOf<T>::GrabPointer();
    if (pClass != nullptr)
        static_cast<zCMetaClass*>(pClass)->AddAdapter(
            *new zCTAccessAdapter<zCTMathTextSerializationAccess<T>, zITextSerializationAccess>(), nullptr, 0,
            zCTStr<char>());
}

// An abstract base is written through its derived classes.
template <class T>
requires std::is_same_v<T, zIAxisValueCompute>
void _AddMathTextSerializationAdapter()
{
}

#define _zADD_ADAPTER(T, Id) _AddMathTextSerializationAdapter<T>();

void _AddMathTextSerializationAdapters(bool a_bInit)
{
    if (!a_bInit)
        return;
    zMATH_META_CLASSES(_zADD_ADAPTER) zSHAPE_META_CLASSES(_zADD_ADAPTER)
}

// After the meta-classes exist (7000), before the StaticConstructors (4000).
zCGlobalFunction g_oMathTextSerializationAdaptersGlobalFunction(&_AddMathTextSerializationAdapters, 6000);
} // namespace
