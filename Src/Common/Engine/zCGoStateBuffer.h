#pragma once

// One state snapshot per object of an object list, in list order; a slot is null
// when its object is missing or has no state class.

#include "Basis/zIGoState.h"
#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTVector.h"

class zCGameObject;

class zCGoStateBuffer : public zISerializable
{
    zMETA_CLASS(zCGoStateBuffer, zISerializable, 112028913) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGoStateBuffer() = default;
    // The copy owns clones of the states; a state that cannot be cloned leaves its
    // slot empty, with an error line.
    zCGoStateBuffer(const zCGoStateBuffer& a_rOther);
    zCGoStateBuffer& operator=(const zCGoStateBuffer& a_rOther);
    ~zCGoStateBuffer() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    // Sizes the buffer for the list; every slot gets a state of its object's
    // state class, a state of the right class already there staying.
    void Prepare(const zCTBuffer<zCGameObject*>& a_rvpGos);
    // Fills every slot from its object; the buffer was prepared for these objects.
    void Save(const zCTBuffer<zCGameObject*>& a_rvpGos);
    // Pushes every slot into its object; missing objects and slots are skipped, and
    // a list longer or shorter than the buffer is read as far as both go.
    void Load(const zCTBuffer<zCGameObject*>& a_rvpGos) const;
    void Clear();

    zCTVector<zIGoState*> m_vpGoStates;
};
