#pragma once

// One argument value of a delegate: the declared argument of the method it
// stands for, and a value of exactly that argument's type, which it owns. The
// editor sets the kinds it can offer through the Ui_ setters.

#include "Kernel/zStatus.h"
#include "Math/zCVec3.h"
#include "Reflection/zCMetaArgument.h"
#include "Reflection/zCVariant.h"

class zCGoDelegate;
class zISerializer;

class zCGoDelegateArgument
{
    zMETA_VALUE_CLASS(zCGoDelegateArgument, zCNullClass, 8129) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGoDelegateArgument() = default;
    zCGoDelegateArgument(const zCGoDelegateArgument& a_rOther);
    zCGoDelegateArgument& operator=(const zCGoDelegateArgument& a_rOther);
    ~zCGoDelegateArgument() = default;

    // Binds the argument; a value of another type is replaced by a default one.
    void Setup(zCGoDelegate& a_rDelegate, const zCMetaArgument& a_rMetaArg);
    const zCGoDelegate* GetDelegate() const { return m_pDelegate; }
    const zCMetaArgument* GetMetaArgument() const { return m_pMetaArgument; }
    const zCVariant& GetValue() const { return m_oValue; }

    // The kinds an editor offers: the held value must be exactly of that type.
    bool IsBool() const;
    bool IsInt() const;
    bool IsUInt() const;
    bool IsFloat() const;
    bool IsVec3() const;
    // Bytes, shorts and the kinds above.
    bool IsEditableKind() const;
    void Ui_SetBool(bool a_bVal);
    void Ui_SetInt(int a_iVal);
    void Ui_SetUInt(unsigned int a_uVal);
    void Ui_SetFloat(float a_fVal);
    void Ui_SetVec3(const zCVec3& a_rv3Val);
    // The value, or false, 0 or the zero vector for another kind.
    bool GetBool() const;
    int GetInt() const;
    unsigned int GetUInt() const;
    float GetFloat() const;
    zCVec3 GetVec3() const;

    // A version (0), then the value; the name is not used.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

private:
    friend class zCGoDelegate;

    bool _IsExactly(const zIMetaType& a_rType) const;
    template <class T>
    void _SetValue(const T& a_rtVal);

    zCGoDelegate* m_pDelegate = nullptr;
    const zCMetaArgument* m_pMetaArgument = nullptr;
    zCVariant m_oValue;
};
