#include "Game/zCLocalTransformGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCLocalTransformGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Local transform"));
}

zCLocalTransformGo::zCLocalTransformGo()
{
    m_pLocalTransformedGo.Initialize(*this, zSGoPtrContext::_Count);
}
