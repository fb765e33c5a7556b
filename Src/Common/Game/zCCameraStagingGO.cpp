#include "Game/zCCameraStagingGO.h"

#include "Kernel/zCTStrLiteral.h"

void zCCameraStagingGO::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Camera staging"));
    a_rMetaClass.SetVersion(1, 8);
}

zCCameraStagingGO::zCCameraStagingGO()
{
    m_pCameraGoPtr.Initialize(*this, zSGoPtrContext::_Count);
}
