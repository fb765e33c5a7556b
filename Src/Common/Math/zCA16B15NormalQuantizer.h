#pragma once

// Unit normals in two 16-bit words: component A in the first word (16 bits),
// component B in the low 15 bits of the second, and only the sign of component C,
// whose magnitude is rebuilt from A and B. Rebuilding the largest component keeps
// the error small, so meshes choose C as the axis of largest total magnitude.

#include "Math/zCFloatQuantizer.h"
#include "Math/zCVec3.h"

// The index of {0, 1, 2} that is neither A nor B.
zUInt32 _zA16B15FindCComponent(zUInt32 a_uAComponent, zUInt32 a_uBComponent);

class zCA16B15NormalQuantizer
{
public:
    // A = x, B = y, C = z.
    zCA16B15NormalQuantizer() { Set(0, 1); }

    void Set(zUInt32 a_uAComponent, zUInt32 a_uBComponent);
    // From per-axis sums of absolute normal components: A the smallest sum, B the
    // smaller of the two others (taken in cyclic order after A; ties keep the first).
    void ChooseComponents(const zCVec3& a_rv3Sums);

    // A zero vector is packed as it is: word 0 = 32767, word 1 = 16383.
    void Quantize(const zCVec3& a_rv3Normal, zUInt16 a_au16Out[2]) const;
    // First word in the low half.
    zUInt32 QuantizePacked(const zCVec3& a_rv3Normal) const;
    zCVec3 Dequantize(const zUInt16 a_au16Val[2]) const;
    zCVec3 DequantizePacked(zUInt32 a_uVal) const;

    zUInt32 GetAComponent() const { return m_uAComponent; }
    zUInt32 GetBComponent() const { return m_uBComponent; }
    zUInt32 GetCComponent() const { return m_uCComponent; }

    // A version byte and the A and B indices as bytes; loading derives C. Comes
    // with the serializer (Serialization module).
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

private:
    zUInt32 m_uAComponent = 0;
    zUInt32 m_uBComponent = 1;
    zUInt32 m_uCComponent = 2;
};
