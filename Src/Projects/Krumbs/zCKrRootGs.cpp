#include "zCKrRootGs.h"

void zCKrRootGs::PostUpdate(const zSTime& a_rTime)
{
    zIGameState::PostUpdate(a_rTime);
    AskPop();
}
