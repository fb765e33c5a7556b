#include "Reflection/zIPairMetaClass.h"

zIPairMetaClass::zIPairMetaClass(const zIMetaType& a_rFirstType, const zIMetaType& a_rSecondType)
    : zCMetaClass(), m_pFirstType(&a_rFirstType), m_pSecondType(&a_rSecondType)
{
    // Containers carry no version of their own.
    SetVersion(0, 0);
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
    zASSERT(GetVersion().IsNull());

    m_sNameBuffer = zCTStrLiteral<char>("zCTPair<");
    a_rFirstType.AppendName(m_sNameBuffer);
    m_sNameBuffer += zCTStrLiteral<char>(", ");
    a_rSecondType.AppendName(m_sNameBuffer);
    m_sNameBuffer += '>';
    SetName(m_sNameBuffer);

    m_sLabelBuffer = zCTStrLiteral<char>("Pair of ");
    a_rFirstType.AppendLabel(m_sLabelBuffer);
    m_sLabelBuffer += zCTStrLiteral<char>(" and ");
    a_rSecondType.AppendLabel(m_sLabelBuffer);
    SetLabel(m_sLabelBuffer);

    SetId(c_uPairClassId);
}

void zIPairMetaClass::Clear()
{
    zCMetaClass::Clear();
    m_sNameBuffer.Clear();
    m_sLabelBuffer.Clear();
}
