#pragma once

// The concrete members the reflection core declares itself: a stored attribute
// of a value type, and a property read and written through a getter and a setter
// of the class. Reading and writing values through them comes with the members
// layer.

#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"

template <class T>
class zCTMetaAttribute : public zIMetaAttribute
{
public:
    static zCTMetaAttribute* Create() { return new zCTMetaAttribute(); }
};

template <class t_Class, class t_Getter, class t_Setter>
class zCTMetaProperty : public zIMetaProperty
{
public:
    zCTMetaProperty(t_Getter a_pfGetter, t_Setter a_pfSetter) : m_pfGetter(a_pfGetter), m_pfSetter(a_pfSetter) {}

    bool HasGetter() const override { return m_pfGetter != nullptr; }
    bool HasSetter() const override { return m_pfSetter != nullptr; }

private:
    t_Getter m_pfGetter;
    t_Setter m_pfSetter;
};
