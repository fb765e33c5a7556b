#include "Basis/zIGameComposite.h"

void zIGameComposite::StaticConstructor(zCMetaClass&)
{
}

zIGameComposite::~zIGameComposite()
{
    zASSERT(m_lSubAtoms.IsEmpty());
    // Left linked, the sub-atoms would point into a dead list.
    while (m_lSubAtoms.IsNotEmpty())
        m_lSubAtoms.RemoveFirst();
}

void zIGameComposite::AddSubAtom(zIGameAtom& a_rVal)
{
    zASSERT(a_rVal.IsGameRegistered() == false);
    if (a_rVal.IsGameRegistered()) [[unlikely]]
        return;
    m_lSubAtoms.InsertFirst(a_rVal);
}

void zIGameComposite::RemoveSubAtom(zIGameAtom& a_rVal)
{
    zASSERT_EQ(a_rVal.IsGameRegistered(), (*this).IsGameRegistered());
    m_lSubAtoms.Remove(a_rVal);
}

template <void (zIGameAtom::*t_pfStep)()>
void zIGameComposite::_ForEachSubAtom()
{
    for (zIGameAtom* pAtom = m_lSubAtoms.GetFirst(); pAtom != nullptr; pAtom = pAtom->GetNext())
        (pAtom->*t_pfStep)();
}

void zIGameComposite::OnGameRegister()
{
    zIGameAtom::OnGameRegister();
    _ForEachSubAtom<&zIGameAtom::OnGameRegister>();
}

void zIGameComposite::OnSceneChanged()
{
    zIGameAtom::OnSceneChanged();
    _ForEachSubAtom<&zIGameAtom::OnSceneChanged>();
}

void zIGameComposite::OnGameUnregister()
{
    _ForEachSubAtom<&zIGameAtom::OnGameUnregister>();
    zIGameAtom::OnGameUnregister();
}

void zIGameComposite::GameStart()
{
    zIGameAtom::GameStart();
    _ForEachSubAtom<&zIGameAtom::GameStart>();
}

void zIGameComposite::GameStop()
{
    _ForEachSubAtom<&zIGameAtom::GameStop>();
    zIGameAtom::GameStop();
}

void zIGameComposite::OnGameBoundary()
{
    _ForEachSubAtom<&zIGameAtom::OnGameBoundary>();
}
