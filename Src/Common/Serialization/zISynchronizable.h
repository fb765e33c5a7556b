#pragma once

// An object whose reflected fields can follow the values of another object of
// the same class, its sync parent. Each synchronisable field has a mode: Sync
// takes the parent's value, Desync keeps the object's own; fields declared
// Disabled (on the member, or on its value class with zSetSyncMode) never
// follow. A parent lists its sync children, and values flow down that tree.
//
// Synchronisation is off after construction. Switching it on builds the field
// list once from the declarations; attaching to a parent pulls the Sync values
// down the subtree; detaching keeps the values and the list; switching off
// forgets the list. Children are detached before their parent is destroyed.

#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zSSyncFieldInfo.h"

class zIMetaField;

class zISynchronizable : public zISerializable, public zCTNodeListNode<zISynchronizable, 0>
{
    zMETA_CLASS(zISynchronizable, zISerializable, 836570) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zISynchronizable() = default;
    zISynchronizable(const zISynchronizable&) = delete;
    zISynchronizable& operator=(const zISynchronizable&) = delete;
    ~zISynchronizable() override;

    // Data saved before version 1.1 holds no sync state.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // The object whose fields are read and written, from the address of the
    // most derived object: that address in the base.
    virtual void* _GetSyncFieldObject(void* a_pObject) { return a_pObject; }

    bool GetSyncAllowed() const { return m_bSyncAllowed; }
    // Switching off also detaches the object from its parent.
    void SetSyncAllowed(bool a_bVal);
    bool HasSyncParent() const { return m_pSyncParent != nullptr; }
    zISynchronizable& GetSyncParent() const;
    // The parent must not be this object nor one of its sync descendants.
    void SetSyncParent(zISynchronizable& a_rParent);
    void ClearSyncParent();
    void ClearSyncChildren();
    const zCTNodeList<zISynchronizable, 0>& GetSyncChildren() const { return m_lSyncChildren; }
    // Met walking up from the parent; the object itself does not count.
    bool IsSyncAncestor(const zISynchronizable& a_rObject) const;

    static bool IsSyncFieldAllowed(const zIMetaField& a_rField);
    // The mode declared on the field, else on its value type (for a class, the
    // nearest class up its super classes that declares one), else _Count.
    static zUInt32 GetDeclaredSyncMode(const zIMetaField& a_rField);
    // _Count with synchronisation off, Disabled for a field without entry.
    zUInt32 GetSyncFieldMode(const zIMetaField& a_rField) const;
    zUInt32 GetSyncFieldMode(zUInt32 a_uFieldId) const;
    // Desync or Sync, for a field that has an entry; no value is copied.
    void SetSyncFieldMode(const zIMetaField& a_rField, zUInt32 a_uMode);
    const zCTVector<zSSyncFieldInfo>& GetSyncFields() const { return m_vSyncFields; }

    void SyncFieldApplyFromParent(const zIMetaField& a_rField);
    void SyncFieldApplyAllFromParent();
    // Down the subtree, as long as the children follow the field.
    void SyncFieldApplyToChildren(const zIMetaField& a_rField);
    // The nearest object from this one up that owns the field's value.
    zISynchronizable& GetSyncFieldSource(zUInt32 a_uFieldId);
    // Once per switching on.
    void RefreshSyncFieldModes();

    zUInt32 m_uDefaultSyncMode = zSSyncMode::Sync;

private:
    const zSSyncFieldInfo* _FindSyncField(zUInt32 a_uFieldId) const;
    void* _GetFieldObject() { return _GetSyncFieldObject(dynamic_cast<void*>(this)); }
    void _ApplyAllToSubtree();

    zISynchronizable* m_pSyncParent = nullptr;
    zCTVector<zSSyncFieldInfo> m_vSyncFields;
    bool m_bSyncAllowed = false;
    bool m_bSyncFieldModesRefreshed = false;
    zCTNodeList<zISynchronizable, 0> m_lSyncChildren;
};
