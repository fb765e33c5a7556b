#include "Physics/zCPhysicUserFlagsMgr.h"

#include "Basis/zBasisMetaClassOrder.h"

zBASIS_META_CLASS_ORDER(zCPhysicUserFlagSet, 53)

    namespace
{
    zCPhysicUserFlagsMgr g_oPhysicUserFlagsMgr;
} // namespace

zCPhysicUserFlagsMgr::zCPhysicUserFlagsMgr()
{
    SetAsSingle();
}
