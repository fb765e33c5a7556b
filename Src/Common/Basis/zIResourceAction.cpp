#include "Basis/zIResourceAction.h"

zDEFINE_GLOBAL_NODE_LIST(zIResourceAction, 0)

    void zIResourceAction::StaticConstructor(zCMetaClass&)
{
}

zIResourceAction::~zIResourceAction() = default;
