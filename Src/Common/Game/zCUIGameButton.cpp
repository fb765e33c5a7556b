#include "Game/zCUIGameButton.h"

#include "Kernel/zCTStrLiteral.h"

void zCUIGameButtonStateAnim::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game Button State Anim"));
    a_rMetaClass.SetVersion(1, 1);
}

void zIUIGameButtonAction::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game Button Action"));
}
