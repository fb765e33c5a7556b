#pragma once

// The string-format access of a value type: the subject's value printed with the
// "{}" conversion of T and the placeholder's format parameter. At start-up the
// native types float, unsigned int, int, bool, void* and const char* get one, in
// the default aspect of their meta-classes.

#include "Reflection/zCSubject.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"

template <class T>
class zCTStringFormatAccess : public zIStringFormatAccess
{
public:
    void Format(const zCSubject& a_rSubject, zCTString<char>& a_rsOut, zITypeFormatParam& a_rParam) const override
    {
        const T& rtValue = a_rSubject.GetVariant().GetValue<T>();
        zGetStringFormatFunc<char, T>()(&rtValue, a_rsOut, a_rParam);
    }
};

template <class T>
using zCTStringFormatAdapter = zCTAccessAdapter<zCTStringFormatAccess<T>, zIStringFormatAccess>;
