#include "Ui/zC2dElemCoord.h"

#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zC2dElemCoord::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("2d Elem Coord"));
}

zInt32 z2dRoundPixels(float a_fVal)
{
    const zInt32 iTruncated = zInt32(a_fVal);
    return a_fVal - float(iTruncated) > 0.5f ? iTruncated + 1 : iTruncated;
}

void zC2dElemCoord::ToPixels(zInt32 a_iScreenHeight, zInt32 a_iParentWidth, zInt32 a_iParentHeight, zInt32& a_riX,
                             zInt32& a_riY) const
{
    const zInt32 iWidth = m_bRelativeToScreen ? a_iScreenHeight : a_iParentWidth;
    const zInt32 iHeight = m_bRelativeToScreen ? a_iScreenHeight : a_iParentHeight;
    a_riX = z2dRoundPixels(float(iWidth) * m_fX);
    a_riY = z2dRoundPixels(float(iHeight) * m_fY);
}

zCStatus zC2dElemCoord::Serialize(zISerializer& a_rSerializer, const char*)
{
    if (a_rSerializer.Serialize(m_bAuxFlag, "").IsFailure() ||
        a_rSerializer.Serialize(m_bRelativeToScreen, "").IsFailure() || a_rSerializer.Serialize(m_fX, "").IsFailure() ||
        a_rSerializer.Serialize(m_fY, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
