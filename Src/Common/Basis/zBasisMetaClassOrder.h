#pragma once

// The basis types register their meta-classes in one fixed order, whatever the
// order in which the linker lays out the files that declare them: each module
// that declares some of them records their getters before every other static
// initialiser, at a priority that follows the type's place in that order. The
// declarations record the getters again later, which finds the classes built.
//
//     zBASIS_META_CLASS_ORDER(zIGameVar, 1)    // in a source file of the module
//
// Places run from 1; the modules' places never collide.

#include "Reflection/zMetaClassOf.h"

inline constexpr int c_iBasisMetaClassOrderPriority = 20000;

#define zBASIS_META_CLASS_ORDER(Class, Place)                                                                          \
    __attribute__((init_priority(c_iBasisMetaClassOrderPriority + (Place))))                                           \
    const zSMetaClassRegistration g_oBasisMetaClassOrder_##Class{&Class::InitializeMetaClass, &Class::ms_pMetaClass};
