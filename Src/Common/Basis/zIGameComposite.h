#pragma once

// An atom with sub-atoms, which follow it through the life cycle: register, scene
// change and start reach the composite first and then each sub-atom; stop and
// unregister reach the sub-atoms first. Sub-atoms are visited from the most
// recently added. The composite only links its sub-atoms: it neither owns them
// nor registers, attaches or detaches them, so a registered composite registers
// a sub-atom after adding it and unregisters one before removing it. Every
// sub-atom must be removed before the composite is destroyed.

#include "Basis/zIGameAtom.h"

class zIGameComposite : public zIGameAtom
{
    zMETA_CLASS(zIGameComposite, zIGameAtom, 45427) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGameComposite() = default;
    ~zIGameComposite() override = 0;

    // Takes an unregistered atom that is in no list; refuses a registered one.
    void AddSubAtom(zIGameAtom& a_rVal);
    // Takes a sub-atom in the composite's registration state.
    void RemoveSubAtom(zIGameAtom& a_rVal);
    const zCTTinyNodeList<zIGameAtom, 0>& GetSubAtoms() const { return m_lSubAtoms; }

    void OnGameRegister() override;
    void OnSceneChanged() override;
    void OnGameUnregister() override;
    void GameStart() override;
    void GameStop() override;
    // Only the sub-atoms hear it.
    void OnGameBoundary() override;

private:
    template <void (zIGameAtom::*t_pfStep)()>
    void _ForEachSubAtom();

    zCTTinyNodeList<zIGameAtom, 0> m_lSubAtoms;
};
