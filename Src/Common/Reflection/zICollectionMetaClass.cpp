#include "Reflection/zICollectionMetaClass.h"

#include "Kernel/zStringPrint.h"

namespace
{
// "<prefix><element name><suffix>" into the name buffer, "<label prefix><element
// label>" into the label buffer, both copied to the class.
void _SetCollectionNames(zICollectionMetaClass& a_rClass, const zCTStr<char>& a_sPrefix,
                         const zIMetaType& a_rElementType, const zCTStr<char>& a_sSuffix,
                         const zCTStr<char>& a_sLabelPrefix)
{
    a_rClass.m_sNameBuffer = a_sPrefix;
    a_rElementType.AppendName(a_rClass.m_sNameBuffer);
    a_rClass.m_sNameBuffer += a_sSuffix;
    a_rClass.SetName(a_rClass.m_sNameBuffer);
    a_rClass.m_sLabelBuffer = a_sLabelPrefix;
    a_rElementType.AppendLabel(a_rClass.m_sLabelBuffer);
    a_rClass.SetLabel(a_rClass.m_sLabelBuffer);
}
} // namespace

void zICollectionMetaClass::Clear()
{
    zCMetaClass::Clear();
    m_sNameBuffer.Clear();
    m_sLabelBuffer.Clear();
}

void _zInitMapMetaClass(zICollectionMetaClass& a_rMapClass, const zIMetaType& a_rPairType)
{
    zASSERT(a_rMapClass.IsNative() == false);
    zASSERT(a_rMapClass.IsAbstract() == false);
    zASSERT(a_rMapClass.GetVersion().IsNull());
    zASSERT_OP_AS(a_rPairType.GetId(), ==, c_uPairClassId, "a_rPairType.GetId()", "c_uPairClassId");
    if (a_rPairType.GetId() != c_uPairClassId) [[unlikely]]
        return;
    const zIPairMetaClass& rPair = static_cast<const zIPairMetaClass&>(a_rPairType);
    const zIMetaType& rKey = *rPair.GetFirstType();
    const zIMetaType& rValue = *rPair.GetSecondType();

    a_rMapClass.m_sNameBuffer = zCTStrLiteral<char>("zCTMap<");
    rKey.AppendName(a_rMapClass.m_sNameBuffer);
    a_rMapClass.m_sNameBuffer += zCTStrLiteral<char>(", ");
    rValue.AppendName(a_rMapClass.m_sNameBuffer);
    a_rMapClass.m_sNameBuffer += '>';
    a_rMapClass.SetName(a_rMapClass.m_sNameBuffer);
    a_rMapClass.m_sLabelBuffer = zCTStrLiteral<char>("Map of ");
    rKey.AppendLabel(a_rMapClass.m_sLabelBuffer);
    a_rMapClass.m_sLabelBuffer += zCTStrLiteral<char>(" to ");
    rValue.AppendLabel(a_rMapClass.m_sLabelBuffer);
    a_rMapClass.SetLabel(a_rMapClass.m_sLabelBuffer);

    a_rMapClass.SetId(c_uMapClassId);
    a_rMapClass.SetSuperClass(_zGrabCollectionBaseClass());
}

void _zInitNodeListMetaClass(zICollectionMetaClass& a_rNodeListClass, const zIMetaType&)
{
    zASSERT(a_rNodeListClass.IsNative() == false);
    zASSERT(a_rNodeListClass.IsAbstract() == false);
    a_rNodeListClass.SetName(zCTStrLiteral<char>("zCTNodeList<>"));
    a_rNodeListClass.SetLabel(zCTStrLiteral<char>("Node list"));
    a_rNodeListClass.SetId(c_uNodeListClassId);
    a_rNodeListClass.SetSuperClass(_zGrabCollectionBaseClass());
}

void _zInitTinyNodeListMetaClass(zICollectionMetaClass& a_rListClass, const zIMetaType& a_rElementType,
                                 zUInt32 a_uCount, zUInt64 a_stSize, zUInt64 a_stAlign)
{
    zASSERT(a_rListClass.IsNative() == false);
    zASSERT(a_rListClass.IsAbstract() == false);
    const zCTString<char> sSuffix = zStringPrint(", %d>", int(a_uCount));
    _SetCollectionNames(a_rListClass, zCTStrLiteral<char>("zCTTinyNodeList<"), a_rElementType, sSuffix,
                        zCTStrLiteral<char>("Tiny node list of "));
    a_rListClass.SetId(c_uTinyNodeListClassId);
    a_rListClass.SetObjectSizeAndAlign(a_stSize, a_stAlign);
}

void _zInitArrayMetaClass(zIMetaClass& a_rArrayClass, const zIMetaType& a_rElementType, zUInt32 a_uCount,
                          zUInt64 a_stSize, zUInt64 a_stAlign)
{
    zASSERT(a_rArrayClass.IsNative() == false);
    zASSERT(a_rArrayClass.IsAbstract() == false);
    zCTString<char> sName(zCTStrLiteral<char>("zCTArray<"));
    a_rElementType.AppendName(sName);
    sName += zStringPrint(", %u>", a_uCount);
    a_rArrayClass.SetName(sName);
    zCTString<char> sLabel = zStringPrint("Array of %u ", a_uCount);
    a_rElementType.AppendLabel(sLabel);
    a_rArrayClass.SetLabel(sLabel);
    a_rArrayClass.SetId(c_uArrayClassId);
    a_rArrayClass.SetObjectSizeAndAlign(a_stSize, a_stAlign);
}
