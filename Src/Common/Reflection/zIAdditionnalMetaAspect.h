#pragma once

// Meta aspects that give values of a reflected class a handle in the editor's 3D
// view: the class's StaticConstructor adds one to its meta-class, labels it and
// binds its value sources to its own properties (or to callables or constants);
// the editor then finds the aspect's adapters by the access they give. An aspect
// owns its adapters until the class that adds it takes them (SetClass); the class
// finds them under the aspect and deletes them with itself.

#include "Math/zCDebugDrawInfo.h"
#include "Math/zCImRenderer.h"
#include "Math/zCOBox3.h"
#include "Math/zCQuaternion.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"
#include "Reflection/zIMetaField.h"
#include "Reflection/zMathMetaClasses.h"

// A value of the edited object: computed by a callable, else read from a field,
// else a constant.
template <class T>
class zCTAspectValueSource
{
public:
    using zTCallable = T (*)(const zCSubject&);

    zCTAspectValueSource() = default;
    explicit zCTAspectValueSource(const T& a_rtConstant) : m_tConstant(a_rtConstant) {}
    zCTAspectValueSource(const zIMetaField* a_pField, const T& a_rtConstant)
        : m_pField(a_pField), m_tConstant(a_rtConstant)
    {
    }

    void SetCallable(zTCallable a_pfCallable) { m_pfCallable = a_pfCallable; }
    void SetField(const zIMetaField* a_pField) { m_pField = a_pField; }
    void SetConstant(const T& a_rtConstant) { m_tConstant = a_rtConstant; }
    const zIMetaField* GetField() const { return m_pField; }

    T GetValue(const zCSubject& a_rSubject) const
    {
        if (m_pfCallable != nullptr)
            return m_pfCallable(a_rSubject);
        if (m_pField != nullptr)
        {
            zCVariant vValue;
            m_pField->GetValue(a_rSubject.GetVariant().GetValuePtr(), vValue);
            return vValue.GetValue<T>();
        }
        return m_tConstant;
    }

private:
    zTCallable m_pfCallable = nullptr;
    const zIMetaField* m_pField = nullptr;
    T m_tConstant{};
};

// The write side of a value: a callable, else a field.
template <class T>
class zCTAspectValueSetter
{
public:
    using zTCallable = void (*)(const zCSubject&, const T&);

    void SetCallable(zTCallable a_pfCallable) { m_pfCallable = a_pfCallable; }
    void SetField(const zIMetaField* a_pField) { m_pField = a_pField; }
    const zIMetaField* GetField() const { return m_pField; }

    // Nothing to write through leaves the object as it was.
    void SetValue(const zCSubject& a_rSubject, const T& a_rtValue) const
    {
        if (m_pfCallable != nullptr)
        {
            m_pfCallable(a_rSubject, a_rtValue);
            return;
        }
        if (m_pField == nullptr)
            return;
        zCVariant vValue;
        vValue.SetCopy(a_rtValue);
        m_pField->SetValue(a_rSubject.GetVariant().GetValuePtr(), vValue);
    }

private:
    zTCallable m_pfCallable = nullptr;
    const zIMetaField* m_pField = nullptr;
};

class zIAdditionnalMetaAspect : public zIMetaAspect
{
public:
    ~zIAdditionnalMetaAspect() override;

    bool UsesField(const zIMetaField& a_rField) const override;

    // The adapters in the order the aspect made them; null past the last.
    zIMetaAdapter* GetAdapter(zUInt a_uIndex) const
    {
        return a_uIndex < m_vpAdapters.GetLength() ? m_vpAdapters[a_uIndex] : nullptr;
    }
    // The class that adds the aspect gets its adapters under this aspect, with
    // automatic ids, and owns them from then on; they are registered once.
    void SetClass(zCMetaClass* a_pClass) override;

    // The colour to draw with: a state flag of the draw information first (first,
    // then second), else grey when disabled, else the idle colour.
    zCColor _GetColor(const zCSubject& a_rSubject, const zCDebugDrawInfo& a_rInfo) const;

    zCTAspectValueSource<bool> m_oEnabled = zCTAspectValueSource<bool>(true);
    // Further fields that count as the aspect's own.
    zCTVector<const zIMetaField*> m_vpFields;
    zCColor m_oIdleColor;
    zCColor m_oSecondStateColor;
    zCColor m_oFirstStateColor;
    bool m_bUseIdleColor = false;
    bool m_bUseSecondStateColor = false;
    bool m_bUseFirstStateColor = false;

protected:
    zIAdditionnalMetaAspect() = default;
    zIAdditionnalMetaAspect(const zIAdditionnalMetaAspect&) = delete;
    zIAdditionnalMetaAspect& operator=(const zIAdditionnalMetaAspect&) = delete;

    // The aspect's own bound fields, beside the further ones.
    virtual bool _UsesOwnField(const zIMetaField* a_pField) const = 0;
    void _AddAdapter(zIMetaAdapter& a_rAdapter) { m_vpAdapters.AddCopy(&a_rAdapter); }

private:
    zCTVector<zIMetaAdapter*> m_vpAdapters;
    bool m_bOwnsAdapters = true;
};

// An adapter of an aspect reaches its aspect through its aspect link.
template <class t_Aspect, class t_Base>
class zCTAspectAdapter : public t_Base
{
public:
    zCTAspectAdapter(t_Aspect& a_rAspect, const char* a_szName)
    {
        this->SetAspect(&a_rAspect);
        this->SetName(zCTStr<char>(a_szName));
    }

protected:
    t_Aspect& _GetAspect() const { return *static_cast<t_Aspect*>(this->GetAspect()); }
    // The box of a handle aspect's pick adapter: the subject's handle +- 0.1.
    void _SetHandleBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const
    {
        const zCVec3 v3Handle = _GetAspect()._ComputeHandle(a_rSubject);
        a_rBox.m_b3Box.m_v3Min = v3Handle - zCVec3(0.1f, 0.1f, 0.1f);
        a_rBox.m_b3Box.m_v3Max = v3Handle + zCVec3(0.1f, 0.1f, 0.1f);
    }
};
