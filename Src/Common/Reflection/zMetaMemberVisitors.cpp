#include "Reflection/zMetaMemberVisitors.h"

#include "Kernel/zString.h"
#include "Reflection/zIMetaField.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"

void ForEachField(const zIMetaClass& a_rClass, const zCTCall1<const zIMetaField&, void>& a_rCall,
                  bool a_bIncludeSuperClasses)
{
    for (const zIMetaClass* pClass = &a_rClass; pClass != nullptr;
         pClass = a_bIncludeSuperClasses ? pClass->GetSuperClass() : nullptr)
        for (const zIMetaField* pField = pClass->GetFieldList().GetFirst(); pField != nullptr;
             pField = pField->GetNext())
            a_rCall.Call(*pField);
}

void ForEachMethod(const zIMetaClass& a_rClass, const zCTCall1<const zIMetaMethod&, void>& a_rCall,
                   bool a_bIncludeSuperClasses)
{
    for (const zIMetaClass* pClass = &a_rClass; pClass != nullptr;
         pClass = a_bIncludeSuperClasses ? pClass->GetSuperClass() : nullptr)
    {
        const zCTVector<zIMetaMethod*>& rvpMethods = pClass->GetMethods();
        for (zUInt uIndex = 0; uIndex < rvpMethods.GetLength(); ++uIndex)
            a_rCall.Call(*rvpMethods[uIndex]);
    }
}

const zIMetaProperty* FindProperty(const zIMetaClass& a_rClass, const char* a_szName, bool a_bIncludeSuperClasses)
{
    for (const zIMetaClass* pClass = &a_rClass; pClass != nullptr;
         pClass = a_bIncludeSuperClasses ? pClass->GetSuperClass() : nullptr)
    {
        const zCTVector<zIMetaProperty*>& rvpProperties = pClass->GetProperties();
        for (zUInt uIndex = 0; uIndex < rvpProperties.GetLength(); ++uIndex)
            if (zStrCmp(rvpProperties[uIndex]->GetName().GetBuffer(), a_szName) == 0)
                return rvpProperties[uIndex];
    }
    return nullptr;
}
