#include "Game/zCKrPlayerSaveData.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCKrPlayerSaveData::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Q7 Game Save"));
    zMETA_ATTRIBUTE(2945823, m_oSceneSaveData);
}
