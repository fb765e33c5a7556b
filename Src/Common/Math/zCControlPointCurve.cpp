#include "Math/zCControlPointCurve.h"

#include <cmath>
#include <utility>

namespace
{
constexpr float c_fHandleOffset = 0.1f;

zCControlPoint _MakePoint(const zCVec2& a_rv2Center, const zCVec2& a_rv2Left, const zCVec2& a_rv2Right,
                          zSControlPointControl::EType a_eControl)
{
    return zCControlPoint(a_rv2Center, a_rv2Left, a_rv2Right, a_eControl);
}

zCControlPoint _MakeLinearPoint(float a_fX, float a_fY)
{
    return _MakePoint(zCVec2(a_fX, a_fY), zCVec2(a_fX - c_fHandleOffset, a_fY), zCVec2(a_fX + c_fHandleOffset, a_fY),
                      zSControlPointControl::Linear);
}

void _Widen(zCVec2& a_rv2Min, zCVec2& a_rv2Max, const zCVec2& a_rv2Point)
{
    a_rv2Min = zCVec2(zMin(a_rv2Min.m_fX, a_rv2Point.m_fX), zMin(a_rv2Min.m_fY, a_rv2Point.m_fY));
    a_rv2Max = zCVec2(zMax(a_rv2Max.m_fX, a_rv2Point.m_fX), zMax(a_rv2Max.m_fY, a_rv2Point.m_fY));
}

float _GetLength(const zCVec2& a_rv2Val)
{
    return std::sqrt(a_rv2Val.Dot(a_rv2Val));
}

// The 2D turn test of the drawing flattening; legs shorter than 1e-4 have no direction.
bool _IsTurnSmall2d(const zCVec2* a_av2Piece, float a_fTolerance)
{
    zCVec2 v2D1 = a_av2Piece[1] - a_av2Piece[0];
    zCVec2 v2D2 = a_av2Piece[2] - a_av2Piece[1];
    zCVec2 v2D3 = a_av2Piece[3] - a_av2Piece[2];
    const float fLength1 = _GetLength(v2D1);
    const float fLength3 = _GetLength(v2D3);
    if (fLength1 <= 1e-4f || fLength3 <= 1e-4f)
        return true;
    v2D1 = v2D1 * (1.0f / fLength1);
    v2D3 = v2D3 * (1.0f / fLength3);
    const float fLength2 = _GetLength(v2D2);
    if (fLength2 > 1e-4f)
        v2D2 = v2D2 * (1.0f / fLength2);
    else if (fLength2 < 1e-4f)
        return a_fTolerance > 1.0f - v2D3.Dot(v2D1);
    return a_fTolerance > 2.0f - (v2D2.Dot(v2D1) + v2D3.Dot(v2D2));
}

bool _IsPieceFlat2d(const zCVec2* a_av2Piece)
{
    if (!(zAbs(a_av2Piece[3].m_fX - a_av2Piece[0].m_fX) <= 0.1f))
        return false;
    const zCVec2 v2Chord = a_av2Piece[0] - a_av2Piece[3];
    return v2Chord.Dot(v2Chord) < 0.002f || _IsTurnSmall2d(a_av2Piece, 0.01f);
}
} // namespace

zCControlPointCurve::zCControlPointCurve()
{
    m_oRange.SetMinAndMax(0.0f, 1.0f);
}

zCVec2 zCControlPointCurve::EvalAt(float a_fX) const
{
    const zUInt uCount = m_vControlPoints.GetLength();
    if (uCount == 0)
        return zCVec2(0.0f, 0.0f);
    if (a_fX <= m_oRange.m_tMin || uCount == 1)
        return m_vControlPoints[0].m_v2Center;
    if (a_fX >= m_oRange.m_tMax)
        return m_vControlPoints[uCount - 1].m_v2Center;
    const zUInt uLength = m_vv2Table.GetLength();
    if (uLength < 2) [[unlikely]] // not baked
        return uLength == 1 ? m_vv2Table[0] : m_vControlPoints[0].m_v2Center;

    // Entries sit at whole multiples of the step; the index is clamped into the table
    // so that any x (NaN included) reads inside it.
    const float fIndex = std::ceil(a_fX / m_fStep) - std::ceil(m_oRange.m_tMin / m_fStep);
    const zUInt uIndex = !(fIndex >= 1.0f) ? 1u : (fIndex >= float(uLength - 1) ? uLength - 1 : zUInt(fIndex));
    const zCVec2& rv2A = m_vv2Table[uIndex - 1];
    const zCVec2& rv2B = m_vv2Table[uIndex];
    const float fSpan = rv2B.m_fX - rv2A.m_fX;
    const float fFraction = fSpan != 0.0f ? (a_fX - rv2A.m_fX) / fSpan : 1.0f;
    // a + (b - a) f keeps equal neighbours exact (a held Constant value stays itself).
    return rv2A + (rv2B - rv2A) * fFraction;
}

void zCControlPointCurve::SetRange(const zCFloatInterval& a_rRange)
{
    if (m_vControlPoints.IsEmpty())
    {
        m_oRange = a_rRange;
        return;
    }
    const float fOldStart = m_oRange.m_tMin;
    const float fOldLength = m_oRange.m_tMax - m_oRange.m_tMin;
    const float fScale = fOldLength != 0.0f ? (a_rRange.m_tMax - a_rRange.m_tMin) / fOldLength : 0.0f;
    m_oRange = a_rRange;
    for (zUInt uIndex = 0; uIndex < m_vControlPoints.GetLength(); ++uIndex)
    {
        zCControlPoint& rPoint = m_vControlPoints[uIndex];
        rPoint.SetCenter(
            zCVec2((rPoint.m_v2Center.m_fX - fOldStart) * fScale + a_rRange.m_tMin, rPoint.m_v2Center.m_fY));
    }
    BakeTable();
}

void zCControlPointCurve::_ResetToTwoPoints(const zCControlPoint& a_rFirst, const zCControlPoint& a_rSecond)
{
    m_vControlPoints.Clear();
    m_bTieEnds = false;
    InsertPointAt(0, a_rFirst);
    InsertPointAt(1, a_rSecond);
    BakeTable();
}

void zCControlPointCurve::ResetToOne()
{
    _ResetToTwoPoints(_MakeLinearPoint(m_oRange.m_tMin, 1.0f), _MakeLinearPoint(m_oRange.m_tMax, 1.0f));
}

void zCControlPointCurve::ResetToZero()
{
    _ResetToTwoPoints(_MakeLinearPoint(m_oRange.m_tMin, 0.0f), _MakeLinearPoint(m_oRange.m_tMax, 0.0f));
}

void zCControlPointCurve::ResetToRisingLine()
{
    _ResetToTwoPoints(_MakeLinearPoint(m_oRange.m_tMin, 0.0f), _MakeLinearPoint(m_oRange.m_tMax, 1.0f));
}

void zCControlPointCurve::ResetToFallingLine()
{
    _ResetToTwoPoints(_MakeLinearPoint(m_oRange.m_tMin, 1.0f), _MakeLinearPoint(m_oRange.m_tMax, 0.0f));
}

void zCControlPointCurve::ResetToRisingS()
{
    const float fS = m_oRange.m_tMin, fE = m_oRange.m_tMax, fM = (fS + fE) * 0.5f;
    _ResetToTwoPoints(_MakePoint(zCVec2(fS, 0), zCVec2(2 * fS - fM, 0), zCVec2(fM, 0), zSControlPointControl::Manual),
                      _MakePoint(zCVec2(fE, 1), zCVec2(fM, 1), zCVec2(2 * fE - fM, 1), zSControlPointControl::Manual));
}

void zCControlPointCurve::ResetToFallingS()
{
    const float fS = m_oRange.m_tMin, fE = m_oRange.m_tMax, fM = (fS + fE) * 0.5f;
    _ResetToTwoPoints(_MakePoint(zCVec2(fS, 1), zCVec2(2 * fS - fM, 1), zCVec2(fM, 1), zSControlPointControl::Manual),
                      _MakePoint(zCVec2(fE, 0), zCVec2(fM, 0), zCVec2(2 * fE - fM, 0), zSControlPointControl::Manual));
}

void zCControlPointCurve::ResetToRisingSteepEnd()
{
    const float fS = m_oRange.m_tMin, fE = m_oRange.m_tMax, fM = (fS + fE) * 0.5f;
    _ResetToTwoPoints(_MakePoint(zCVec2(fS, 0), zCVec2(2 * fS - fM, 0), zCVec2(fM, 0), zSControlPointControl::Manual),
                      _MakePoint(zCVec2(fE, 1), zCVec2(fE, 0.5f), zCVec2(fE, 1.5f), zSControlPointControl::Manual));
}

void zCControlPointCurve::ResetToFallingSteepStart()
{
    const float fS = m_oRange.m_tMin, fE = m_oRange.m_tMax, fM = (fS + fE) * 0.5f;
    _ResetToTwoPoints(_MakePoint(zCVec2(fS, 1), zCVec2(fS, 1.5f), zCVec2(fS, 0.5f), zSControlPointControl::Manual),
                      _MakePoint(zCVec2(fE, 0), zCVec2(fM, 0), zCVec2(2 * fE - fM, 0), zSControlPointControl::Manual));
}

void zCControlPointCurve::SetCenterPoint(zUInt a_uIndex, const zCVec2& a_rv2Center)
{
    const zUInt uCount = m_vControlPoints.GetLength();
    zASSERT(a_uIndex < m_vControlPoints.GetLength());
    if (a_uIndex >= uCount) [[unlikely]]
        return;
    m_vControlPoints[a_uIndex].SetCenter(a_rv2Center);
    if (!m_bTieEnds || uCount < 2 || (a_uIndex != 0 && a_uIndex != uCount - 1))
        return;
    zCControlPoint& rOther = m_vControlPoints[a_uIndex == 0 ? uCount - 1 : 0];
    rOther.SetCenter(zCVec2(rOther.m_v2Center.m_fX, a_rv2Center.m_fY));
}

bool zCControlPointCurve::_AreCentersSortedByX() const
{
    for (zUInt uIndex = 1; uIndex < m_vControlPoints.GetLength(); ++uIndex)
        if (m_vControlPoints[uIndex].m_v2Center.m_fX < m_vControlPoints[uIndex - 1].m_v2Center.m_fX)
            return false;
    return true;
}

zUInt zCControlPointCurve::InsertPoint(const zCControlPoint& a_rPoint)
{
    zASSERT(_AreCentersSortedByX());
    // Halving: the count of points whose x is not greater (exact when sorted).
    zUInt uLow = 0;
    zUInt uHigh = m_vControlPoints.GetLength();
    while (uLow < uHigh)
    {
        const zUInt uMiddle = uLow + (uHigh - uLow) / 2;
        if (m_vControlPoints[uMiddle].m_v2Center.m_fX <= a_rPoint.m_v2Center.m_fX)
            uLow = uMiddle + 1;
        else
            uHigh = uMiddle;
    }
    InsertPointAt(uLow, a_rPoint);
    return uLow;
}

void zCControlPointCurve::InsertPointAt(zUInt a_uIndex, const zCControlPoint& a_rPoint)
{
    zASSERT(a_uIndex <= m_vControlPoints.GetLength());
    const zUInt uIndex = zMin(a_uIndex, m_vControlPoints.GetLength());
    zCControlPoint& rPoint = m_vControlPoints.InsertCopy(uIndex, a_rPoint);
    rPoint.m_pOwner = this;
    if (m_vControlPoints.GetLength() > 2 && uIndex > 0)
        rPoint.m_eControl = m_vControlPoints[uIndex - 1].m_eControl;
}

void zCControlPointCurve::RemoveAt(zUInt a_uIndex)
{
    zASSERT(a_uIndex < m_vControlPoints.GetLength());
    if (a_uIndex < m_vControlPoints.GetLength()) [[likely]]
        m_vControlPoints.RemoveAt(a_uIndex);
}

void zCControlPointCurve::RemoveValue(const zCControlPoint& a_rValue)
{
    const zUInt uIndex = GetPointIndexAt(a_rValue.m_v2Center);
    if (uIndex == zCt::uMax) [[unlikely]]
    {
        zAssertion::_Fail("m_vControlPoints.Contains(a_rValue)", "m_vControlPoints.Contains(a_rValue)", zCODE_REF);
        return;
    }
    m_vControlPoints.RemoveAt(uIndex);
}

zCControlPoint& zCControlPointCurve::GrabPointAt(const zCVec2& a_rv2Center)
{
    const zUInt uIndex = GetPointIndexAt(a_rv2Center);
    zASSERT_MSG(uIndex != zCt::uMax, "No control point has this centre");
    if (uIndex == zCt::uMax) [[unlikely]]
    {
        // A detached point, so that the caller's edits touch no curve.
        static zCControlPoint s_oNone;
        s_oNone = zCControlPoint();
        return s_oNone;
    }
    return m_vControlPoints[uIndex];
}

zUInt zCControlPointCurve::GetPointIndexAt(const zCVec2& a_rv2Center) const
{
    for (zUInt uIndex = 0; uIndex < m_vControlPoints.GetLength(); ++uIndex)
        if (m_vControlPoints[uIndex].m_v2Center == a_rv2Center)
            return uIndex;
    return zCt::uMax;
}

void zCControlPointCurve::SortPoints()
{
    const auto IsBefore = [](const zCControlPoint& a_rA, const zCControlPoint& a_rB)
    {
        if (a_rA.m_v2Center.m_fX != a_rB.m_v2Center.m_fX)
            return a_rA.m_v2Center.m_fX < a_rB.m_v2Center.m_fX;
        return a_rA.m_v2Center.m_fY < a_rB.m_v2Center.m_fY;
    };
    // Few points: an insertion sort of moves, which keep owner and selection.
    for (zUInt uIndex = 1; uIndex < m_vControlPoints.GetLength(); ++uIndex)
        for (zUInt uSlot = uIndex; uSlot > 0 && IsBefore(m_vControlPoints[uSlot], m_vControlPoints[uSlot - 1]); --uSlot)
            std::swap(m_vControlPoints[uSlot], m_vControlPoints[uSlot - 1]);
}

bool zCControlPointCurve::Pick(const zCVec2& a_rv2Pos, float a_fToleranceX, float a_fToleranceY, zUInt& a_ruIndex,
                               bool& a_rbCenter, bool& a_rbLeftHandle) const
{
    a_ruIndex = zCt::uMax;
    a_rbCenter = false;
    const auto IsHit = [&](const zCVec2& a_rv2Part)
    {
        return zAbs(a_rv2Part.m_fX - a_rv2Pos.m_fX) < a_fToleranceX &&
               zAbs(a_rv2Part.m_fY - a_rv2Pos.m_fY) < a_fToleranceY;
    };
    for (zUInt uIndex = 0; uIndex < m_vControlPoints.GetLength(); ++uIndex)
    {
        const zCControlPoint& rPoint = m_vControlPoints[uIndex];
        if (IsHit(rPoint.m_v2Center))
        {
            a_ruIndex = uIndex;
            a_rbCenter = true;
            return true;
        }
        for (bool bLeft : {true, false})
        {
            if (IsHit(bLeft ? rPoint.m_v2LeftHandle : rPoint.m_v2RightHandle))
            {
                a_ruIndex = uIndex;
                a_rbLeftHandle = bLeft;
                return true;
            }
        }
    }
    return false;
}

zCTVector<zCControlPoint*> zCControlPointCurve::SelectInRect(const zCVec2& a_rv2CornerA, const zCVec2& a_rv2CornerB)
{
    const zCVec2 v2Min(zMin(a_rv2CornerA.m_fX, a_rv2CornerB.m_fX), zMin(a_rv2CornerA.m_fY, a_rv2CornerB.m_fY));
    const zCVec2 v2Max(zMax(a_rv2CornerA.m_fX, a_rv2CornerB.m_fX), zMax(a_rv2CornerA.m_fY, a_rv2CornerB.m_fY));
    zCTVector<zCControlPoint*> vpSelected;
    for (zUInt uIndex = 0; uIndex < m_vControlPoints.GetLength(); ++uIndex)
    {
        zCControlPoint& rPoint = m_vControlPoints[uIndex];
        if (v2Min <= rPoint.m_v2Center && rPoint.m_v2Center <= v2Max)
        {
            rPoint.m_bSelected = true;
            vpSelected.AddCopy(&rPoint);
        }
    }
    return vpSelected;
}

void zCControlPointCurve::_ComputeAutoTangent(zUInt a_uIndex)
{
    const zUInt uCount = m_vControlPoints.GetLength();
    zCControlPoint& rPoint = m_vControlPoints[a_uIndex];
    if (rPoint.m_eControl != zSControlPointControl::Manual || uCount < 2)
        return;
    const zCVec2 v2Center = rPoint.m_v2Center;
    if (a_uIndex == 0)
    {
        rPoint.m_v2RightHandle = (v2Center + m_vControlPoints[1].m_v2Center) * 0.5f;
        return;
    }
    const zCVec2 v2Previous = m_vControlPoints[a_uIndex - 1].m_v2Center;
    if (a_uIndex == uCount - 1)
    {
        rPoint.m_v2LeftHandle = (v2Previous + v2Center) * 0.5f;
        return;
    }
    const zCVec2 v2Next = m_vControlPoints[a_uIndex + 1].m_v2Center;
    const float fSpanX = v2Next.m_fX - v2Previous.m_fX;
    const float fBlend = fSpanX != 0.0f ? (v2Next.m_fX - v2Center.m_fX) / fSpanX : 0.5f;
    const zCVec2 v2In = v2Center - v2Previous;
    const zCVec2 v2Out = v2Next - v2Center;
    zCVec2 v2Direction = v2In * (1.0f - fBlend) + v2Out * fBlend;
    const float fLength = _GetLength(v2Direction);
    if (fLength > 1e-4f)
        v2Direction = v2Direction * (1.0f / fLength);
    if (v2Out.Dot(v2Out) > v2In.Dot(v2In))
    {
        rPoint.m_v2LeftHandle = v2Center - v2Direction * (_GetLength(v2In) * 0.5f);
        if (rPoint.m_bLinked)
            rPoint.m_v2RightHandle = zCControlPoint::_Mirror(v2Center, rPoint.m_v2LeftHandle);
    }
    else
    {
        rPoint.m_v2RightHandle = v2Center + v2Direction * (_GetLength(v2Out) * 0.5f);
        if (rPoint.m_bLinked)
            rPoint.m_v2LeftHandle = zCControlPoint::_Mirror(v2Center, rPoint.m_v2RightHandle);
    }
}

void zCControlPointCurve::ComputeAutoTangent(const zCVec2& a_rv2Center)
{
    if (m_vControlPoints.IsEmpty())
        return;
    const zUInt uIndex = GetPointIndexAt(a_rv2Center);
    _ComputeAutoTangent(uIndex == zCt::uMax ? 0 : uIndex);
}

void zCControlPointCurve::ComputeAutoTangents()
{
    for (zUInt uIndex = 0; uIndex < m_vControlPoints.GetLength(); ++uIndex)
        _ComputeAutoTangent(uIndex);
}

bool zCControlPointCurve::KeepEndsOnRange()
{
    if (m_vControlPoints.IsEmpty())
        return false;
    bool bChanged = false;
    if (m_vControlPoints.GetLength() == 1)
    {
        const zCControlPoint oCopy(m_vControlPoints[0]);
        InsertPointAt(1, oCopy);
        bChanged = true;
    }
    zCControlPoint& rLast = m_vControlPoints.GetLast();
    if (rLast.m_v2Center.m_fX != m_oRange.m_tMax)
    {
        rLast.SetCenter(zCVec2(m_oRange.m_tMax, rLast.m_v2Center.m_fY));
        bChanged = true;
    }
    zCControlPoint& rFirst = m_vControlPoints[0];
    if (rFirst.m_v2Center.m_fX != m_oRange.m_tMin)
    {
        rFirst.SetCenter(zCVec2(m_oRange.m_tMin, rFirst.m_v2Center.m_fY));
        bChanged = true;
    }
    return bChanged;
}

void zCControlPointCurve::ComputeBoundingBox(zCVec2& a_rv2Min, zCVec2& a_rv2Max,
                                             const zCTVector<zUInt>& a_vuIndices) const
{
    a_rv2Min = zCVec2(-zCt::fMin, -zCt::fMin);
    a_rv2Max = zCVec2(zCt::fMin, zCt::fMin);
    const zUInt uCount = m_vControlPoints.GetLength();
    const auto Include = [&](zUInt a_uIndex)
    {
        const zCControlPoint& rPoint = m_vControlPoints[a_uIndex];
        _Widen(a_rv2Min, a_rv2Max, rPoint.m_v2Center);
        if (rPoint.m_eControl == zSControlPointControl::Manual)
        {
            _Widen(a_rv2Min, a_rv2Max, rPoint.m_v2LeftHandle);
            _Widen(a_rv2Min, a_rv2Max, rPoint.m_v2RightHandle);
        }
        if (a_uIndex == 0)
            _Widen(a_rv2Min, a_rv2Max, rPoint.m_v2RightHandle);
        if (a_uIndex == uCount - 1)
            _Widen(a_rv2Min, a_rv2Max, rPoint.m_v2LeftHandle);
    };
    if (a_vuIndices.IsEmpty())
    {
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            Include(uIndex);
        return;
    }
    for (zUInt uPosition = 0; uPosition < a_vuIndices.GetLength(); ++uPosition)
    {
        const zUInt uIndex = a_vuIndices[uPosition];
        zASSERT(uIndex < m_vControlPoints.GetLength());
        if (uIndex >= uCount) [[unlikely]]
            continue;
        if (uIndex == 0)
        {
            a_rv2Min = m_vControlPoints[0].m_v2Center;
            a_rv2Max = m_vControlPoints[0].m_v2Center;
            _Widen(a_rv2Min, a_rv2Max, m_vControlPoints[0].m_v2RightHandle);
            continue;
        }
        Include(uIndex);
    }
}

zCTVector<zCBezierSpline> zCControlPointCurve::ExportToBezierSpline() const
{
    zCTVector<zCBezierSpline> vSplines;
    zASSERT(m_vControlPoints.GetLength() > 1);
    if (m_vControlPoints.GetLength() < 2) [[unlikely]]
        return vSplines;
    const auto To3d = [](const zCVec2& a_rv2Val) { return zCVec3(a_rv2Val.m_fX, a_rv2Val.m_fY, 0.0f); };
    vSplines.Resize(m_vControlPoints.GetLength() - 1);
    for (zUInt uIndex = 0; uIndex < vSplines.GetLength(); ++uIndex)
    {
        const zCControlPoint& rA = m_vControlPoints[uIndex];
        const zCControlPoint& rB = m_vControlPoints[uIndex + 1];
        zCBezierSpline& rSpline = vSplines[uIndex];
        rSpline.SetPoint(0, To3d(rA.m_v2Center));
        rSpline.SetPoint(1, To3d(rA.m_v2RightHandle));
        rSpline.SetPoint(2, To3d(rB.m_v2LeftHandle));
        rSpline.SetPoint(3, To3d(rB.m_v2Center));
    }
    return vSplines;
}

zCFloatRamp zCControlPointCurve::ExportToFloatRamp() const
{
    zCFloatRamp oRamp;
    for (zUInt uIndex = 0; uIndex < m_vControlPoints.GetLength(); ++uIndex)
        oRamp.SetKey(m_vControlPoints[uIndex].m_v2Center.m_fX, m_vControlPoints[uIndex].m_v2Center.m_fY);
    return oRamp;
}

zCVec2 zCControlPointCurve::_EvalForTable(float a_fX, zUInt& a_ruSegment) const
{
    const zUInt uCount = m_vControlPoints.GetLength();
    while (a_ruSegment < uCount && m_vControlPoints[a_ruSegment].m_v2Center.m_fX < a_fX)
        ++a_ruSegment;
    // Past a last point that stops inside the range: its value holds.
    if (a_ruSegment >= uCount)
        return zCVec2(a_fX, m_vControlPoints[uCount - 1].m_v2Center.m_fY);
    const zCControlPoint& rA = m_vControlPoints[a_ruSegment - 1];
    const zCControlPoint& rB = m_vControlPoints[a_ruSegment];
    const float fSpan = rB.m_v2Center.m_fX - rA.m_v2Center.m_fX;
    const float fFraction = fSpan > 0.0f ? (a_fX - rA.m_v2Center.m_fX) / fSpan : 0.0f;
    return rA.EvalSegment(rB, zMath::ClampLowFirst(fFraction, 0.0f, 1.0f), m_bClipHandles);
}

void zCControlPointCurve::BakeTable()
{
    const zUInt uCount = m_vControlPoints.GetLength();
    if (uCount == 0)
    {
        m_vv2Table.Clear();
        return;
    }
    const float fStart = m_oRange.m_tMin;
    const float fEnd = m_oRange.m_tMax;
    const float fSize = std::ceil((fEnd - fStart) / m_fStep) + 1.0f;
    const zUInt uSize = fSize >= 2.0f && fSize <= float(c_uTableLengthMax) ? zUInt(fSize) : 2u;
    m_vv2Table.Resize(uSize);
    m_vv2Table[0] = m_vControlPoints[0].m_v2Center;
    const float fFirstMultiple = std::ceil(fStart / m_fStep);
    zUInt uEntry = 1;
    zUInt uSegment = 1;
    for (; uEntry < uSize - 1; ++uEntry)
    {
        const float fX = (fFirstMultiple + float(uEntry)) * m_fStep;
        if (!(fX < fEnd))
            break;
        m_vv2Table[uEntry] = uCount > 1 ? _EvalForTable(fX, uSegment) : m_vControlPoints[0].m_v2Center;
    }
    m_vv2Table.Resize(uEntry + 1);
    m_vv2Table[uEntry] = m_vControlPoints[uCount - 1].m_v2Center;
}

void zCControlPointCurve::BakeSegments()
{
    const zUInt uCount = m_vControlPoints.GetLength();
    for (zUInt uIndex = 0; uIndex + 1 < uCount; ++uIndex)
        m_vControlPoints[uIndex].BakeSegment(m_vControlPoints[uIndex + 1], m_fStep, m_bClipHandles);
    if (uCount > 0)
        m_vControlPoints[uCount - 1].m_vv2BakedPoints.Clear();
}

void zCControlPointCurve::RebuildPolyline()
{
    m_vv2Polyline.Clear();
    const zUInt uCount = m_vControlPoints.GetLength();
    if (uCount == 0)
        return;
    for (zUInt uIndex = 0; uIndex + 1 < uCount; ++uIndex)
    {
        const zCControlPoint& rA = m_vControlPoints[uIndex];
        const zCControlPoint& rB = m_vControlPoints[uIndex + 1];
        switch (rA.m_eControl)
        {
        case zSControlPointControl::Linear:
            m_vv2Polyline.AddCopy(rA.m_v2Center);
            break;
        case zSControlPointControl::Constant:
            m_vv2Polyline.AddCopy(rA.m_v2Center);
            m_vv2Polyline.AddCopy(zCVec2(rB.m_v2Center.m_fX, rA.m_v2Center.m_fY));
            break;
        default:
        {
            zCVec2 av2Piece[4] = {rA.m_v2Center, rA.m_v2RightHandle, rB.m_v2LeftHandle, rB.m_v2Center};
            if (m_bClipHandles)
                rA.ComputeClippedHandles(rB, av2Piece[1], av2Piece[2]);
            _zFlattenBezierT(av2Piece, _IsPieceFlat2d,
                             [this](const zCVec2* a_av2Piece) { m_vv2Polyline.AddCopy(a_av2Piece[0]); });
            break;
        }
        }
    }
    m_vv2Polyline.AddCopy(m_vControlPoints[uCount - 1].m_v2Center);
}

bool zCControlPointCurveWalker::Next(zCVec2& a_rv2Out)
{
    const zUInt uCount = m_rCurve.GetPointsCount();
    while (m_uPoint < uCount)
    {
        const zCControlPoint& rPoint = m_rCurve.GetPoint(m_uPoint);
        const zUInt uSub = m_uSub++;
        if (m_uPoint == uCount - 1)
        {
            m_uPoint = uCount;
            a_rv2Out = rPoint.GetCenter();
            return true;
        }
        switch (rPoint.GetControl())
        {
        case zSControlPointControl::Constant:
            if (uSub < 2)
            {
                a_rv2Out = uSub == 0
                               ? rPoint.GetCenter()
                               : zCVec2(m_rCurve.GetPoint(m_uPoint + 1).GetCenter().m_fX, rPoint.GetCenter().m_fY);
                return true;
            }
            break;
        case zSControlPointControl::Manual:
        {
            const zCTVector<zCVec2>& rvv2Baked = rPoint.GetBakedPoints();
            if (rvv2Baked.IsEmpty() && uSub == 0)
            {
                a_rv2Out = rPoint.GetCenter();
                return true;
            }
            if (uSub + 1 < rvv2Baked.GetLength())
            {
                a_rv2Out = rvv2Baked[uSub];
                return true;
            }
            break;
        }
        default:
            if (uSub == 0)
            {
                a_rv2Out = rPoint.GetCenter();
                return true;
            }
            break;
        }
        ++m_uPoint;
        m_uSub = 0;
    }
    return false;
}
