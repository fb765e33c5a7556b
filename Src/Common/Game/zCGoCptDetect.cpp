#include "Game/zCGoCptDetect.h"

#include "Kernel/zCTStrLiteral.h"

void zCGoCptDetect::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Detect component"));
}

zCGoCptDetect::zCGoCptDetect()
{
    m_pTarget.Initialize(*this, zSGoPtrContext::_Count);
}
