#include "Basis/zIGameLeaf.h"

zIGameLeaf::~zIGameLeaf() = default;

void zIGameLeaf::OnAtomAttachedToParent(zIGameAtom& a_rParent)
{
    zASSERT_OP_AS(m_pParent, ==, nullptr, "m_pParent", "0");
    if (m_pParent != nullptr) [[unlikely]]
        return;
    m_pParent = &a_rParent;
}

void zIGameLeaf::OnAtomDetachedFromParent(zIGameAtom& a_rParent)
{
    zASSERT_OP_AS(m_pParent, ==, &a_rParent, "m_pParent", "&a_rParent");
    if (m_pParent != &a_rParent) [[unlikely]]
        return;
    m_pParent = nullptr;
}
