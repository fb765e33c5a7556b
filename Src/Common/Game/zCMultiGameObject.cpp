#include "Game/zCMultiGameObject.h"

#include "Basis/zIGoState.h"
#include "Kernel/zCTStrLiteral.h"

namespace
{
// Registered through its declaration here: only the prefab builds it.
class zCMultiGameObjectState : public zIGoState
{
    zMETA_CLASS(zCMultiGameObjectState, zIGoState, 137627945) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

void zCMultiGameObjectState::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Prefab state"));
}
} // namespace

void zCMultiGameObject::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Prefab"));
}
