#pragma once

// A value derived for an editor subject: a constant, a function of the subject,
// or the value of a field of the subject's parent object. Editors use suppliers
// for colours, texts, units and yes/no conditions of the value under edit.

#include "Kernel/zCColor.h"
#include "Kernel/zCUnitConvert.h"
#include "Reflection/zCRecSubject.h"

class zIMetaValueSupplier
{
public:
    enum class zSMode : zUInt32
    {
        None,
        Field,
        Getter,
        OutGetter,
        Constant,
        _Count
    };

    virtual ~zIMetaValueSupplier() = default;

    // Mode field: the field read from the parent object of the subject.
    void SetField(const zIMetaField* a_pField, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex)
    {
        m_eMode = zSMode::Field;
        m_pField = a_pField;
        m_uFieldIndex = a_uFieldIndex;
        m_uAspectIndex = a_uAspectIndex;
    }
    bool CanGetValue() const
    {
        zASSERT_OP_AS(zUInt(m_eMode), <, zUInt(zSMode::_Count), "zUInt(m_eMode)", "zUInt(zSMode::_Count)");
        return m_eMode != zSMode::None;
    }

    zSMode m_eMode = zSMode::None;
    const zIMetaField* m_pField = nullptr;
    zUInt32 m_uFieldIndex = zIMetaField::mc_uInvalidIndex;
    zUInt32 m_uAspectIndex = 0;

protected:
    // The field's value in the subject's parent object, read into a_rvValue.
    bool _ReadField(const zCRecSubject& a_rSubject, zCVariant& a_rvValue) const;
};

template <class T>
class zCTMetaValueSupplier : public zIMetaValueSupplier
{
public:
    using zTGetter = T (*)(const zCRecSubject& a_rSubject);
    using zTOutGetter = void (*)(const zCRecSubject& a_rSubject, T& a_rtOut);

    explicit zCTMetaValueSupplier(const T& a_rtDefault) : m_tValue(a_rtDefault) {}

    void SetGetter(zTGetter a_pfGetter)
    {
        m_eMode = zSMode::Getter;
        m_pfGetter = a_pfGetter;
    }
    void SetOutGetter(zTOutGetter a_pfGetter)
    {
        m_eMode = zSMode::OutGetter;
        m_pfOutGetter = a_pfGetter;
    }

    virtual T GetValue(const zCRecSubject& a_rSubject) const
    {
        switch (m_eMode)
        {
        case zSMode::Field:
        {
            zCVariant vValue;
            if (!_ReadField(a_rSubject, vValue)) [[unlikely]]
                return m_tValue;
            return vValue.GetValue<T>();
        }
        case zSMode::Getter:
            zASSERT(m_pfGetter != 0);
            return m_pfGetter != nullptr ? m_pfGetter(a_rSubject) : m_tValue;
        case zSMode::OutGetter:
        {
            // Starts from the default the supplier was built with.
            T tValue = m_tDefault;
            if (m_pfOutGetter != nullptr)
                m_pfOutGetter(a_rSubject, tValue);
            return tValue;
        }
        default:
            return m_tValue;
        }
    }

    zTGetter m_pfGetter = nullptr;
    zTOutGetter m_pfOutGetter = nullptr;
    T m_tValue;

protected:
    zCTMetaValueSupplier(const T& a_rtValue, const T& a_rtDefault) : m_tValue(a_rtValue), m_tDefault(a_rtDefault)
    {
        m_eMode = zSMode::Constant;
    }

    T m_tDefault = m_tValue;
};

// Each supplier kind: built without a value it holds its default and supplies
// nothing; built with one it supplies that constant.
#define _zDECLARE_VALUE_SUPPLIER(Class, T, Default)                                                                    \
    class Class : public zCTMetaValueSupplier<T>                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        Class() : zCTMetaValueSupplier<T>(Default) {}                                                                  \
        explicit Class(const T& a_rtValue) : zCTMetaValueSupplier<T>(a_rtValue, Default) {}                            \
    };

_zDECLARE_VALUE_SUPPLIER(zCStringMetaValueSupplier, zCTString<char>, zCTString<char>())
    _zDECLARE_VALUE_SUPPLIER(zCColorMetaValueSupplier, zCColor, zCColor(1.0f, 1.0f, 1.0f, 1.0f))
        _zDECLARE_VALUE_SUPPLIER(zCUnitConvertMetaValueSupplier, zCUnitConvert, zCUnitConvert())

    // Answers whether the supplied value is the expected one.
    class zCBoolMetaValueSupplier : public zCTMetaValueSupplier<bool>
{
public:
    zCBoolMetaValueSupplier() : zCTMetaValueSupplier<bool>(false) {}
    explicit zCBoolMetaValueSupplier(bool a_bValue) : zCTMetaValueSupplier<bool>(a_bValue, false) {}

    bool GetValue(const zCRecSubject& a_rSubject) const override
    {
        return zCTMetaValueSupplier<bool>::GetValue(a_rSubject) == m_bExpected;
    }
    // Both true for an empty selection.
    bool IsTrueForAll(const zCTBuffer<zCRecSubject>& a_rvSubjects) const { return _IsForAll(a_rvSubjects, true); }
    bool IsFalseForAll(const zCTBuffer<zCRecSubject>& a_rvSubjects) const { return _IsForAll(a_rvSubjects, false); }

    bool m_bExpected = true;

private:
    bool _IsForAll(const zCTBuffer<zCRecSubject>& a_rvSubjects, bool a_bValue) const
    {
        for (zUInt uIndex = 0; uIndex < a_rvSubjects.GetLength(); ++uIndex)
            if (GetValue(a_rvSubjects[uIndex]) != a_bValue)
                return false;
        return true;
    }
};
