#pragma once

// One object of a mono-state store: a pointer named after the object's level
// short name and its name. Its pointer resolves in the contexts of its store.

#include "Basis/zCGoPtrOwnerRelay.h"
#include "Engine/zCTGoPtr.h"
#include "Serialization/zISerializable.h"

class zCGameObject;
class zCMonoStateStoreGo;

class zCMonoStateStoreGoEntry : public zISerializable, public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCMonoStateStoreGoEntry, zISerializable, 112474346) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMonoStateStoreGoEntry();
    zCMonoStateStoreGoEntry(const zCMonoStateStoreGoEntry&) = delete;
    zCMonoStateStoreGoEntry& operator=(const zCMonoStateStoreGoEntry&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    void SetOwner(zCMonoStateStoreGo* a_pOwner);
    // "<level short name>:<name>"; false, the target unchanged, for an object of
    // no level or of a level without a short name.
    bool SetTargetGo(const zCGameObject& a_rGo);
    // A "scene:" target becomes a level target when its object is found.
    void ConvertSceneTarget();
    void SetTargetContext(const zCTStr<char>& a_sContext);
    zCGameObject* GetTargetGo() const;
    // The part of the target name after ':'.
    zCTStr<char> GetTargetGoName() const;

    zCTGoPtr<zCGameObject> m_pTarget;
    zCMonoStateStoreGo* m_pOwnerStore = nullptr;
};

// The short name of the object's level among its scene's streamed levels; false
// when it has none.
bool zGetGoLevelShortName(const zCGameObject& a_rGo, zCTString<char>& a_rsOut);
