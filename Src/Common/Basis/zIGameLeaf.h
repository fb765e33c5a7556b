#pragma once

// An atom attached to one other atom, which it remembers.

#include "Basis/zIGameAtom.h"

class zIGameLeaf : public zIGameAtom
{
    zMETA_CLASS(zIGameLeaf, zIGameAtom, 45438) public : zIGameLeaf() = default;
    explicit zIGameLeaf(zIGameAtom* a_pParent) : m_pParent(a_pParent) {}
    ~zIGameLeaf() override = 0;

    zIGameAtom* GetParentAtom() const override { return m_pParent; }
    // Once: a leaf that has a parent must be detached first.
    void OnAtomAttachedToParent(zIGameAtom& a_rParent) override;
    // From its own parent only.
    void OnAtomDetachedFromParent(zIGameAtom& a_rParent) override;

private:
    zIGameAtom* m_pParent = nullptr;
};
