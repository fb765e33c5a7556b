#include "Game/zCGameCredits.h"

#include "Kernel/zCTStrLiteral.h"

void zCGameCreditsLine::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Credits line"));
    a_rMetaClass.SetVersion(1, 1);
}

void zCGameCredits::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game Credits"));
}

zCGameCredits::~zCGameCredits()
{
    zASSERT(m_bGameRegistered == false);
    for (zUInt uIndex = 0; uIndex < m_vpLines.GetLength(); ++uIndex)
        delete m_vpLines[uIndex];
}
