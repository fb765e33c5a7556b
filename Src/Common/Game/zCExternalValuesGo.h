#pragma once

// A level object holding field values meant for another game object, its
// target: the set takes the target's class, and value sets of other
// external-values objects made for base classes of it lend their values as
// parents. The editor edits target, values and parents through reflection.

#include "Engine/zCTGoPtr.h"
#include "Engine/zIImmaterialGo.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zCExternalValueSet.h"

class zCExternalValuesGo : public zIImmaterialGo
{
    zMETA_CLASS(zCExternalValuesGo, zIImmaterialGo, 140872333) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    using zTParents = zCTVector<zCTGoPtr<zCExternalValuesGo>>;

    zCExternalValuesGo();
    // The values belong to the set's owner.
    ~zCExternalValuesGo() override;

    const zCTGoPtr<zCGameObject>& GetTargetPtr() const { return m_pTarget; }
    // A resolved target gives an empty set its class.
    void _Ui_SetTargetPtr(const zCTGoPtr<zCGameObject>& a_rTarget);
    // The resolved target's class, or the null class without one.
    zCTString<char> GetTargetClassName() const;
    zCTString<char> GetTargetClassLabel() const;

    const zTParents& _Ui_GetParents() const { return m_vpParents; }
    // Only while registered: the first of equal paths stays, and the set's
    // parents are rebuilt from the resolved ones made for a base of the target.
    void _Ui_SetParents(zTParents a_vpParents);

    zCExternalValueSet& GrabValueSet() { return m_oValueSet; }

private:
    const zIMetaClass& _GetTargetClass() const;
    void _RebuildParents();

    zCExternalValueSet m_oValueSet;
    zCTGoPtr<zCGameObject> m_pTarget;
    zTParents m_vpParents;
};
