#include "Reflection/zMetaRegistration.h"

#include "Kernel/zPendingMetaLabel.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaFunction.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"

namespace
{
void _SetIdNameCodeRef(const zCCodeRef& a_rCodeRef, zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName)
{
    a_rMember.SetId(a_uId);
    a_rMember.SetName(a_sName);
    a_rMember.SetCodeRef(a_rCodeRef);
}

void _CopyTexts(zIMetaMember& a_rMember, const zCTStr<char>& a_sFirstText)
{
    if (a_sFirstText.IsNotEmpty())
        a_rMember.m_sExtraText = a_sFirstText;
    a_rMember.m_sContextText = g_sPendingMetaLabel2;
}

void _NameArgs(zIMetaCall& a_rCall, const zCTStr<char>& a_sArg1, const zCTStr<char>& a_sArg2,
               const zCTStr<char>& a_sArg3, const zCTStr<char>& a_sArg4, zUInt a_uArgsCount)
{
    const zCTVector<zCMetaArgument*>& rvArgs = a_rCall.GetArgs();
    zASSERT_OP_AS(rvArgs.GetLength(), ==, a_uArgsCount, "rvArgs.GetLength()", "a_uArgsCount");
    // Only the arguments the call has are named.
    const zUInt uCount = rvArgs.GetLength() < a_uArgsCount ? rvArgs.GetLength() : a_uArgsCount;
    if (a_uArgsCount >= 4)
    {
        zASSERT(a_sArg4.IsNotEmpty());
        if (uCount >= 4)
            rvArgs[3]->SetName(a_sArg4);
    }
    if (a_uArgsCount >= 3)
    {
        zASSERT(a_sArg3.IsNotEmpty());
        if (uCount >= 3)
            rvArgs[2]->SetName(a_sArg3);
    }
    if (a_uArgsCount >= 2)
    {
        zASSERT(a_sArg2.IsNotEmpty());
        if (uCount >= 2)
            rvArgs[1]->SetName(a_sArg2);
    }
    if (a_uArgsCount >= 1)
    {
        zASSERT(a_sArg1.IsNotEmpty());
        if (uCount >= 1)
            rvArgs[0]->SetName(a_sArg1);
    }
}
} // namespace

void zSetRegistrationContext(const zCTStr<char>& a_sFirstText, const zCTStr<char>& a_sSecondText)
{
    g_sPendingMetaLabel = a_sFirstText;
    g_sPendingMetaLabel2 = a_sSecondText;
}

const zCTStr<char>& zGetRegistrationContextFirst()
{
    return g_sPendingMetaLabel;
}

const zCTStr<char>& zGetRegistrationContextSecond()
{
    return g_sPendingMetaLabel2;
}

void __zRegisterAttribute(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zIMetaAttribute& a_rAttribute,
                          zUInt32 a_uId, const zCTStr<char>& a_sName, zUInt64 a_u64Offset)
{
    _SetIdNameCodeRef(a_rCodeRef, a_rAttribute, a_uId, a_sName);
    _CopyTexts(a_rAttribute, g_sPendingMetaLabel);
    a_rAttribute.SetOffset(a_u64Offset);
    a_rMetaClass.AddField(a_rAttribute);
}

void __zRegisterProperty(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zIMetaProperty& a_rProperty,
                         zUInt32 a_uId, const zCTStr<char>& a_sName, const zCTStr<char>& a_sExtraText)
{
    _SetIdNameCodeRef(a_rCodeRef, a_rProperty, a_uId, a_sName);
    _CopyTexts(a_rProperty, a_sExtraText);
    const zUInt uSlash = a_sName.FindFirstIndex('/');
    if (uSlash != zCt::uMax)
        a_rProperty.m_sSecondName = a_sName + (uSlash + 1);
    a_rMetaClass.AddProperty(a_rProperty);
}

void __zRegisterMethod(const zCCodeRef& a_rCodeRef, zIMetaMethod& a_rMethod, zUInt32 a_uId, const zCTStr<char>& a_sName,
                       const zCTStr<char>& a_sArg1, const zCTStr<char>& a_sArg2, const zCTStr<char>& a_sArg3,
                       const zCTStr<char>& a_sArg4, zUInt a_uArgsCount)
{
    _SetIdNameCodeRef(a_rCodeRef, a_rMethod, a_uId, a_sName);
    _NameArgs(a_rMethod, a_sArg1, a_sArg2, a_sArg3, a_sArg4, a_uArgsCount);
}

void __zRegisterFunction(const zCCodeRef& a_rCodeRef, zIMetaFunction& a_rFunction, zUInt32 a_uId,
                         const zCTStr<char>& a_sName, const zCTStr<char>& a_sArg1, const zCTStr<char>& a_sArg2,
                         const zCTStr<char>& a_sArg3, const zCTStr<char>& a_sArg4, zUInt a_uArgsCount)
{
    _SetIdNameCodeRef(a_rCodeRef, a_rFunction, a_uId, a_sName);
    _NameArgs(a_rFunction, a_sArg1, a_sArg2, a_sArg3, a_sArg4, a_uArgsCount);
}

void __zRegisterMember(const zCCodeRef& a_rCodeRef, zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName,
                       const zCTStr<char>& a_sExtraText)
{
    _SetIdNameCodeRef(a_rCodeRef, a_rMember, a_uId, a_sName);
    _CopyTexts(a_rMember, a_sExtraText);
}

void __zRegisterItem(const zCCodeRef& a_rCodeRef, zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName)
{
    _SetIdNameCodeRef(a_rCodeRef, a_rMember, a_uId, a_sName);
}
