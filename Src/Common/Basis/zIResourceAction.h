#pragma once

// A reflected action type whose instances list themselves in one program-wide
// list while they exist; the list is built by the first action and goes with the
// last.

#include "Kernel/zCTGlobalListNode.h"
#include "Reflection/zMetaClassDeclaration.h"

class zIResourceAction;
zDECLARE_GLOBAL_NODE_LIST(zIResourceAction, 0)

    class zIResourceAction : public zCTGlobalListNode<zIResourceAction, 0>
{
    zMETA_CLASS(zIResourceAction, zCNullClass, 116414615) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIResourceAction() = default;
    virtual ~zIResourceAction() = 0;

    // The actions, newest first, while any exists; else null.
    static zCGlobalList* GetGlobalList() { return GetBuiltGlobalList(); }
};
