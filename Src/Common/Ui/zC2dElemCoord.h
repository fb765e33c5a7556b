#pragma once

// One coordinate of a 2D element: two ratios and the flags that say what they
// are ratios of. Elements use three of them (position, size, pivot), so that a
// screen keeps its layout at any resolution.

#include "Kernel/zStatus.h"
#include "Reflection/zMetaClassDeclaration.h"

class zISerializer;

class zC2dElemCoord
{
    zMETA_VALUE_CLASS(zC2dElemCoord, zCNullClass, 0xBC5825) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zC2dElemCoord() = default;
    zC2dElemCoord(float a_fX, float a_fY) : m_fX(a_fX), m_fY(a_fY) {}

    void SetX(float a_fX) { m_fX = a_fX; }
    void SetY(float a_fY) { m_fY = a_fY; }
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }

    // The pixel lengths of both ratios against the screen (S) or the parent (P).
    void ToPixels(zInt32 a_iScreenHeight, zInt32 a_iParentWidth, zInt32 a_iParentHeight, zInt32& a_riX,
                  zInt32& a_riY) const;

    // The flags and the ratios in that order, without names.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    bool m_bAuxFlag = false;
    bool m_bRelativeToScreen = false;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
};

// A ratio's pixel value: the integer part, plus one when the rest is above a half
// (an exact half and every negative rest go toward zero).
zInt32 z2dRoundPixels(float a_fVal);
