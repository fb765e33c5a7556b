#pragma once

// The registration calls with which StaticConstructors declare members: each sets
// the member's id and name and records where the member was declared (the code
// reference of the registering code) and the registration-context texts. The
// attribute and property forms also add the member to its class; the method and
// function forms leave that to the caller (AddMethod, AddFunction).
//
// The registration context is two texts that every registration copies into its
// member: the first into m_sExtraText when it is not empty, the second into
// m_sContextText. The registry empties both around every StaticConstructor.

#include "Kernel/zCCodeRef.h"
#include "Kernel/zCTStr.h"

class zCMetaClass;
class zIMetaAttribute;
class zIMetaProperty;
class zIMetaMethod;
class zIMetaFunction;
class zIMetaMember;

void zSetRegistrationContext(const zCTStr<char>& a_sFirstText, const zCTStr<char>& a_sSecondText);
const zCTStr<char>& zGetRegistrationContextFirst();
const zCTStr<char>& zGetRegistrationContextSecond();

// Stores the byte offset, then AddField.
void __zRegisterAttribute(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zIMetaAttribute& a_rAttribute,
                          zUInt32 a_uId, const zCTStr<char>& a_sName, zUInt64 a_u64Offset);
// The extra text, when not empty, replaces the first context text; a name
// "Getter/Setter" keeps the text after the first '/' as the second name. Then
// AddProperty.
void __zRegisterProperty(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zIMetaProperty& a_rProperty,
                         zUInt32 a_uId, const zCTStr<char>& a_sName, const zCTStr<char>& a_sExtraText);
// The call must already have a_uArgsCount arguments (at most four); the first
// a_uArgsCount names, none of them empty, name them in order.
void __zRegisterMethod(const zCCodeRef& a_rCodeRef, zIMetaMethod& a_rMethod, zUInt32 a_uId, const zCTStr<char>& a_sName,
                       const zCTStr<char>& a_sArg1, const zCTStr<char>& a_sArg2, const zCTStr<char>& a_sArg3,
                       const zCTStr<char>& a_sArg4, zUInt a_uArgsCount);
void __zRegisterFunction(const zCCodeRef& a_rCodeRef, zIMetaFunction& a_rFunction, zUInt32 a_uId,
                         const zCTStr<char>& a_sName, const zCTStr<char>& a_sArg1, const zCTStr<char>& a_sArg2,
                         const zCTStr<char>& a_sArg3, const zCTStr<char>& a_sArg4, zUInt a_uArgsCount);
// Texts as for properties; the member joins no class.
void __zRegisterMember(const zCCodeRef& a_rCodeRef, zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName,
                       const zCTStr<char>& a_sExtraText);
// Id, name and code reference only.
void __zRegisterItem(const zCCodeRef& a_rCodeRef, zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName);
