#pragma once

// Walks over the members of a class, and of its super classes in turn when
// a_bIncludeSuperClasses is set: fields in field-list order (newest first),
// methods in registration order.

#include "Kernel/zCTCall1.h"
#include "Reflection/zIMetaClass.h"

void ForEachField(const zIMetaClass& a_rClass, const zCTCall1<const zIMetaField&, void>& a_rCall,
                  bool a_bIncludeSuperClasses);
void ForEachMethod(const zIMetaClass& a_rClass, const zCTCall1<const zIMetaMethod&, void>& a_rCall,
                   bool a_bIncludeSuperClasses);
// The first property with that name (case-sensitive); null when none.
const zIMetaProperty* FindProperty(const zIMetaClass& a_rClass, const char* a_szName, bool a_bIncludeSuperClasses);
