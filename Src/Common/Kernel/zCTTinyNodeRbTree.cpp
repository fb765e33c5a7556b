#include "Kernel/zCTTinyNodeRbTree.h"

#include "Kernel/zSwap.h"

#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

using zCNodeBase = zCTinyNodeRbTreeNodeBase;

zCTinyNodeRbTreeNodeBase::~zCTinyNodeRbTreeNodeBase()
{
    if (m_bNil)
    {
        zASSERT(m_pLeft == this);
        zASSERT(m_pRight == this);
        zASSERT(m_pParent == this);
    }
    else
    {
        zASSERT_IS_NULL(m_pLeft);
        zASSERT_IS_NULL(m_pRight);
        zASSERT_IS_NULL(m_pParent);
    }
}

template <zCNodeBase* zCNodeBase::*t_pDown>
const zCNodeBase* zCTinyNodeRbTreeNodeBase::_GetMost() const
{
    const zCNodeBase* pNode = this;
    while (!(pNode->*t_pDown)->m_bNil)
        pNode = pNode->*t_pDown;
    return pNode;
}

// The successor for (m_pRight, m_pLeft), the predecessor for (m_pLeft, m_pRight).
template <zCNodeBase* zCNodeBase::*t_pAfter, zCNodeBase* zCNodeBase::*t_pBefore>
const zCNodeBase* zCTinyNodeRbTreeNodeBase::_GetNeighbour() const
{
    if (!(this->*t_pAfter)->m_bNil)
        return (this->*t_pAfter)->_GetMost<t_pBefore>();
    const zCNodeBase* pNode = this;
    const zCNodeBase* pParent = m_pParent;
    while (!pParent->m_bNil && pNode == pParent->*t_pAfter)
    {
        pNode = pParent;
        pParent = pParent->m_pParent;
    }
    return pParent;
}

const zCNodeBase* zCTinyNodeRbTreeNodeBase::_GetLeftMost() const
{
    zASSERT(m_bNil == false);
    return _GetMost<&zCNodeBase::m_pLeft>();
}

const zCNodeBase* zCTinyNodeRbTreeNodeBase::_GetRightMost() const
{
    zASSERT(m_bNil == false);
    return _GetMost<&zCNodeBase::m_pRight>();
}

const zCNodeBase* zCTinyNodeRbTreeNodeBase::_GetNext() const
{
    zASSERT(m_bNil == false);
    return _GetNeighbour<&zCNodeBase::m_pRight, &zCNodeBase::m_pLeft>();
}

const zCNodeBase* zCTinyNodeRbTreeNodeBase::_GetPrev() const
{
    zASSERT(m_bNil == false);
    return _GetNeighbour<&zCNodeBase::m_pLeft, &zCNodeBase::m_pRight>();
}

zUInt zCTinyNodeRbTreeNodeBase::_ComputeCount() const
{
    zUInt uCount = 1;
    if (!m_pLeft->m_bNil)
        uCount += m_pLeft->_ComputeCount();
    if (!m_pRight->m_bNil)
        uCount += m_pRight->_ComputeCount();
    return uCount;
}

zCNodeBase* zCTinyNodeRbTreeBase::_GetNext(const zCNodeBase* a_pNode) const
{
    zASSERT_NOT_NULL(a_pNode);
    zASSERT(a_pNode != &m_oNilNode);
    zASSERT(rThis.IsNotEmpty());
    if (a_pNode == nullptr || a_pNode == &m_oNilNode) [[unlikely]]
        return _zCBounds::End<zCNodeBase>();
    const zCNodeBase* pNext = a_pNode->_GetNext();
    return pNext->m_bNil ? _zCBounds::End<zCNodeBase>() : const_cast<zCNodeBase*>(pNext);
}

zCNodeBase* zCTinyNodeRbTreeBase::_GetPrev(const zCNodeBase* a_pNode) const
{
    zASSERT_NOT_NULL(a_pNode);
    zASSERT(a_pNode != &m_oNilNode);
    zASSERT(rThis.IsNotEmpty());
    if (a_pNode == nullptr || a_pNode == &m_oNilNode) [[unlikely]]
        return _zCBounds::Begin<zCNodeBase>();
    const zCNodeBase* pPrev = a_pNode->_GetPrev();
    return pPrev->m_bNil ? _zCBounds::Begin<zCNodeBase>() : const_cast<zCNodeBase*>(pPrev);
}

void zCTinyNodeRbTreeBase::_ReplaceChild(zCNodeBase* a_pParent, const zCNodeBase* a_pOld, zCNodeBase* a_pNew)
{
    if (a_pParent->m_bNil)
        m_oNilNode.m_pParent = a_pNew;
    else if (a_pParent->m_pLeft == a_pOld)
        a_pParent->m_pLeft = a_pNew;
    else
        a_pParent->m_pRight = a_pNew;
}

// The child on the t_pOut side moves up in the node's place; its t_pIn subtree
// moves over to the node.
template <zCNodeBase* zCNodeBase::*t_pOut, zCNodeBase* zCNodeBase::*t_pIn>
void zCTinyNodeRbTreeBase::_Rotate(zCNodeBase& a_rWhere)
{
    zCNodeBase* pPivot = a_rWhere.*t_pOut;
    if (a_rWhere.m_bNil || pPivot->m_bNil) [[unlikely]]
        return;
    a_rWhere.*t_pOut = pPivot->*t_pIn;
    if (!(pPivot->*t_pIn)->m_bNil)
        (pPivot->*t_pIn)->m_pParent = &a_rWhere;
    pPivot->m_pParent = a_rWhere.m_pParent;
    _ReplaceChild(a_rWhere.m_pParent, &a_rWhere, pPivot);
    pPivot->*t_pIn = &a_rWhere;
    a_rWhere.m_pParent = pPivot;
}

void zCTinyNodeRbTreeBase::_RotateLeft(zCNodeBase& a_rWhere)
{
    zASSERT(a_rWhere._IsNil() == false);
    _Rotate<&zCNodeBase::m_pRight, &zCNodeBase::m_pLeft>(a_rWhere);
}

void zCTinyNodeRbTreeBase::_RotateRight(zCNodeBase& a_rWhere)
{
    zASSERT(a_rWhere._IsNil() == false);
    _Rotate<&zCNodeBase::m_pLeft, &zCNodeBase::m_pRight>(a_rWhere);
}

void zCTinyNodeRbTreeBase::_Insert(zCNodeBase& a_rNode, const _zCInsertionBase& a_rWhere)
{
    zASSERT(a_rNode._IsNil() == false);
    zASSERT_IS_NULL(a_rNode._GetLeft());
    zASSERT_IS_NULL(a_rNode._GetRight());
    zASSERT_IS_NULL(a_rNode._GetParent());
    if (a_rNode.m_bNil || a_rNode.m_pLeft != nullptr || a_rNode.m_pRight != nullptr || a_rNode.m_pParent != nullptr)
        [[unlikely]]
        return;

    zCNodeBase* pNil = &m_oNilNode;
    zCNodeBase* pParent = a_rWhere.m_pParent;
    a_rNode.m_pLeft = pNil;
    a_rNode.m_pRight = pNil;
    a_rNode.m_pParent = pParent;
    a_rNode.m_bBlack = false;
    if (pParent->m_bNil)
    {
        pNil->m_pParent = &a_rNode;
        pNil->m_pLeft = &a_rNode;
        pNil->m_pRight = &a_rNode;
    }
    else if (a_rWhere.m_bLeft)
    {
        pParent->m_pLeft = &a_rNode;
        if (pNil->m_pLeft == pParent)
            pNil->m_pLeft = &a_rNode;
    }
    else
    {
        pParent->m_pRight = &a_rNode;
        if (pNil->m_pRight == pParent)
            pNil->m_pRight = &a_rNode;
    }
    _InsertFixUp(&a_rNode);
}

void zCTinyNodeRbTreeBase::_InsertFixUp(zCNodeBase* a_pNode)
{
    zCNodeBase* pNode = a_pNode;
    // The root's parent is the black sentinel: the walk stops at the root.
    while (!pNode->m_pParent->m_bBlack)
    {
        zCNodeBase* pParent = pNode->m_pParent;
        zCNodeBase* pGrandParent = pParent->m_pParent;
        const bool bParentIsLeft = pParent == pGrandParent->m_pLeft;
        zCNodeBase* pUncle = bParentIsLeft ? pGrandParent->m_pRight : pGrandParent->m_pLeft;
        if (!pUncle->m_bBlack)
        {
            pParent->m_bBlack = true;
            pUncle->m_bBlack = true;
            pGrandParent->m_bBlack = false;
            pNode = pGrandParent;
            continue;
        }
        // An inner child is first turned outward.
        if (bParentIsLeft && pNode == pParent->m_pRight)
        {
            pNode = pParent;
            _RotateLeft(*pNode);
            pParent = pNode->m_pParent;
        }
        else if (!bParentIsLeft && pNode == pParent->m_pLeft)
        {
            pNode = pParent;
            _RotateRight(*pNode);
            pParent = pNode->m_pParent;
        }
        pParent->m_bBlack = true;
        pGrandParent->m_bBlack = false;
        if (bParentIsLeft)
            _RotateRight(*pGrandParent);
        else
            _RotateLeft(*pGrandParent);
    }
    m_oNilNode.m_pParent->m_bBlack = true;
}

void zCTinyNodeRbTreeBase::_Remove(zCNodeBase& a_rNode)
{
    zASSERT(a_rNode._IsNil() == false);
    zASSERT_NOT_NULL(a_rNode._GetLeft());
    zASSERT_NOT_NULL(a_rNode._GetRight());
    zASSERT_NOT_NULL(a_rNode._GetParent());
    if (a_rNode.m_bNil || a_rNode.m_pLeft == nullptr || a_rNode.m_pRight == nullptr || a_rNode.m_pParent == nullptr)
        [[unlikely]]
        return;

    zCNodeBase* pNil = &m_oNilNode;
    zCNodeBase* pReplacement; // X: the node that moves up into the freed place
    zCNodeBase* pReplacementParent;
    if (a_rNode.m_pLeft->m_bNil || a_rNode.m_pRight->m_bNil)
    {
        pReplacement = a_rNode.m_pLeft->m_bNil ? a_rNode.m_pRight : a_rNode.m_pLeft;
        pReplacementParent = a_rNode.m_pParent;
        if (!pReplacement->m_bNil)
            pReplacement->m_pParent = a_rNode.m_pParent;
        _ReplaceChild(a_rNode.m_pParent, &a_rNode, pReplacement);
        if (pNil->m_pLeft == &a_rNode)
            pNil->m_pLeft =
                pReplacement->m_bNil ? a_rNode.m_pParent : const_cast<zCNodeBase*>(pReplacement->_GetLeftMost());
        if (pNil->m_pRight == &a_rNode)
            pNil->m_pRight =
                pReplacement->m_bNil ? a_rNode.m_pParent : const_cast<zCNodeBase*>(pReplacement->_GetRightMost());
    }
    else
    {
        // The successor Y takes the node's place and colour; the extremes stay.
        zCNodeBase* pSuccessor = const_cast<zCNodeBase*>(a_rNode.m_pRight->_GetLeftMost());
        pReplacement = pSuccessor->m_pRight;
        if (pSuccessor != a_rNode.m_pRight)
        {
            pReplacementParent = pSuccessor->m_pParent;
            if (!pReplacement->m_bNil)
                pReplacement->m_pParent = pReplacementParent;
            pReplacementParent->m_pLeft = pReplacement;
            pSuccessor->m_pRight = a_rNode.m_pRight;
            a_rNode.m_pRight->m_pParent = pSuccessor;
        }
        else
        {
            pReplacementParent = pSuccessor;
        }
        pSuccessor->m_pLeft = a_rNode.m_pLeft;
        a_rNode.m_pLeft->m_pParent = pSuccessor;
        _ReplaceChild(a_rNode.m_pParent, &a_rNode, pSuccessor);
        pSuccessor->m_pParent = a_rNode.m_pParent;
        zSwap8(&pSuccessor->m_bBlack, &a_rNode.m_bBlack);
    }
    if (a_rNode.m_bBlack)
        _RemoveFixUp(pReplacement, pReplacementParent);
    a_rNode.m_pLeft = nullptr;
    a_rNode.m_pRight = nullptr;
    a_rNode.m_pParent = nullptr;
    a_rNode.m_bBlack = false;
}

// The replacement carries an extra black. Its parent is tracked here: when the
// replacement is the sentinel, the sentinel's parent link is the root.
void zCTinyNodeRbTreeBase::_RemoveFixUp(zCNodeBase* a_pNode, zCNodeBase* a_pParent)
{
    zCNodeBase* pNode = a_pNode;
    zCNodeBase* pParent = a_pParent;
    while (pNode != m_oNilNode.m_pParent && pNode->m_bBlack)
    {
        const bool bNodeIsLeft = pNode == pParent->m_pLeft;
        zCNodeBase* pSibling = bNodeIsLeft ? pParent->m_pRight : pParent->m_pLeft;
        if (!pSibling->m_bBlack)
        {
            pSibling->m_bBlack = true;
            pParent->m_bBlack = false;
            if (bNodeIsLeft)
                _RotateLeft(*pParent);
            else
                _RotateRight(*pParent);
            pSibling = bNodeIsLeft ? pParent->m_pRight : pParent->m_pLeft;
        }
        if (pSibling->m_bNil)
        {
            pNode = pParent;
            pParent = pNode->m_pParent;
            continue;
        }
        zCNodeBase* pNear = bNodeIsLeft ? pSibling->m_pLeft : pSibling->m_pRight;
        zCNodeBase* pFar = bNodeIsLeft ? pSibling->m_pRight : pSibling->m_pLeft;
        if (pNear->m_bBlack && pFar->m_bBlack)
        {
            pSibling->m_bBlack = false;
            pNode = pParent;
            pParent = pNode->m_pParent;
            continue;
        }
        if (pFar->m_bBlack)
        {
            pNear->m_bBlack = true;
            pSibling->m_bBlack = false;
            if (bNodeIsLeft)
                _RotateRight(*pSibling);
            else
                _RotateLeft(*pSibling);
            pFar = pSibling;
            pSibling = pNear;
        }
        pSibling->m_bBlack = pParent->m_bBlack;
        pParent->m_bBlack = true;
        pFar->m_bBlack = true;
        if (bNodeIsLeft)
            _RotateLeft(*pParent);
        else
            _RotateRight(*pParent);
        pNode = m_oNilNode.m_pParent;
        break;
    }
    pNode->m_bBlack = true;
}

#pragma pop_macro("rThis")
