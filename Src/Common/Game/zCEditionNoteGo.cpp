#include "Game/zCEditionNoteGo.h"

#include "Kernel/zCTStrLiteral.h"

void zCEditionNoteGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Edition note"));
}
