#pragma once

// The one two-way serializer: a class's Serialize hands each member, by reference
// and with a name, to it; savers write the value, loaders overwrite it. Built on
// the stack around one stream, used for one ProcessObjectAndPointers and
// destroyed (see zISerializable's whole-object operations).

#include "Kernel/zCTIndexVector.h"
#include "Kernel/zCTMap.h"
#include "Kernel/zCTStack.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"
#include "Serialization/zCMetaClassSaveInfo.h"
#include "Serialization/zISerializerPostLoad.h"

#include <unordered_map>

class zIMetaClass;
class zISerializable;
class zIReadBinaryStream;

// Per-type serializers, chosen by the member's type (zSTSerialize.h).
template <class T>
struct zSTSerialize;

// A class-version map of the load stack; a popped entry is emptied by assigning
// an empty map.
class zCLoadIdInfoMap : public zCTMap<zUInt32, zSClassInfo>
{
public:
    zCLoadIdInfoMap() = default;
    zCLoadIdInfoMap& operator=(const zCLoadIdInfoMap& a_rOther)
    {
        if (this == &a_rOther)
            return *this;
        Clear();
        for (const zCPair& rPair : a_rOther.GetPairs())
            Add(rPair.m_tKey, rPair.m_tValue);
        return *this;
    }
};

class zISerializer : public zISerializerPostLoad
{
public:
    static constexpr zUInt32 ms_uBeginBlock = 0xAABB1111u;
    static constexpr zUInt32 ms_uEndBlock = 0xAABB2222u;
    static constexpr zUInt c_uLoadIdInfoMapsMax = 30;

    zISerializer() = default;
    ~zISerializer() override;
    zISerializer(const zISerializer&) = delete;
    zISerializer& operator=(const zISerializer&) = delete;

    void AddObjectToDeleteAfterPostLoad(zISerializable& a_rObject) override;
    bool UnregisterPostLoad(zISerializable& a_rObject) override;
    zCTStr<char> GetStreamName() const override;

    virtual bool IsSaving() const = 0;
    // The base runs the dependency parser: the first step of every save.
    virtual zCStatus ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName);
    virtual void SetIsCooked(bool a_bVal) { m_bIsCooked = a_bVal; }
    virtual void AddDebug(const char* a_szText);

    virtual zCStatus Serialize(void* a_pData, zUInt a_uSize, const char* a_szName) = 0;
    virtual zCStatus Serialize(wchar_t* a_szText, zUInt a_uCount, const char* a_szName) = 0;
    virtual zCStatus Serialize(char* a_szText, zUInt a_uCount, const char* a_szName) = 0;
    virtual zCStatus Serialize(zCTString<wchar_t>& a_rsVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zCTString<char>& a_rsVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zUInt8& a_ruVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(bool& a_rbVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(float& a_rfVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zUInt64& a_ruVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zInt64& a_riVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zUInt32& a_ruVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zInt32& a_riVal, const char* a_szName) = 0;
    virtual zCStatus Serialize(zISerializable& a_rObject, const char* a_szName) = 0;
    virtual zCStatus Serialize(zISerializable*& a_rpObject, const char* a_szName);
    virtual zCVersion GetFileVersion() const = 0;

    // The byte stream a loader reads plain numbers from, as they lie in memory;
    // null for the serializers that cannot read them in blocks.
    virtual zIReadBinaryStream* _GetPlainValueStream() { return nullptr; }
    // Whether the names handed over with the values reach the output (the text
    // saver writes them): containers build their elements' names only then.
    virtual bool _WritesNames() const { return false; }

    bool IsLoading() const { return !IsSaving(); }
    bool GetIsCooked() const { return m_bIsCooked; }
    // Options that classes with optional groups of members test: with object data
    // off, game objects, components and settings references store their base part
    // only; with editor data skipped, game objects leave out their editor folder.
    bool IsObjectDataEnabled() const { return m_bOptionA; }
    bool IsEditorDataSkipped() const { return m_bOptionC; }

    // The one call a Serialize makes for a member of any type.
    template <class T>
    zCStatus SerializeValue(T& a_rtVal, const char* a_szName)
    {
        return zSTSerialize<T>::Serialize(*this, a_rtVal, a_szName);
    }

    // Widened through the 32-bit slots; the low 16 bits are stored back.
    zCStatus Serialize(zInt16& a_riVal, const char* a_szName);
    zCStatus Serialize(zUInt16& a_ruVal, const char* a_szName);
    // Catches a pointer to a type that is not serializable.
    zCStatus Serialize(const void* a_pVal, const char* a_szName);

    // A loader's new table object: appended to m_vpExistingObjects and, with its
    // class, to m_vLoadedObjects.
    void AddLoadedObject(zISerializable& a_rObject);
    // Drops the table objects from a_uLength on, without deleting them.
    void TruncateLoadedObjects(zUInt a_uLength);
    // The table object a_uIndex (below the length of m_vLoadedObjects) for a loaded
    // pointer: marked handed out, its class kept in m_pHandedOutClass.
    zISerializable* HandOutLoadedObject(zUInt a_uIndex)
    {
        const zSLoadedObject& rEntry = m_vLoadedObjects[a_uIndex];
        m_pHandedOutClass = rEntry.m_pClass;
        MarkObjectHandedOut(a_uIndex);
        return rEntry.m_pObject;
    }

    void RegisterPostLoad(zISerializable& a_rObj);
    void CallPostLoads();
    void DeleteObjectsAfterPostLoad();
    void ClearLoadedObjects();
    // After a successful load: deletes the table's objects that no pointer took
    // and empties the table.
    void DeleteObjectsNotTaken();
    // A loaded pointer took object a_uIndex of the table.
    void MarkObjectHandedOut(zUInt a_uIndex);
    // The pointer that took the table object refused it: a failed load deletes it.
    void UnmarkObjectHandedOut(const zISerializable* a_pObject);
    // After a failed load: deletes the table's objects that no pointer took (nothing
    // else can reach them) and empties the table; the others belong to the graph.
    void DeleteObjectsNotHandedOut();
    // An owning pointer of a_pOwner takes a loaded object: false when that object
    // is the main one, another owner took it already or it owns a_pOwner, directly
    // or through others (a cycle), which would free it twice or never.
    bool ClaimOwnedObject(const zISerializable* a_pObject, const zISerializable* a_pOwner);
    bool IsOwnedObject(const zISerializable* a_pObject) const;

    void RebuildExistingClassesKeys();
    const zCMetaClassSaveInfo& FastFindMetaClassSaveInfoFromId(zUInt32 a_uId) const;
    zSClassInfo GetLoadedClassInfo(zUInt32 a_uId) const;
    const zCMetaClassSaveInfo* FindMetaClassSaveInfoFromId(zUInt32 a_uId, zUInt* a_puIndex = nullptr) const;
    void ApplyHeaderFlag(const zCTStr<char>& a_sName, const zCTStr<char>& a_sValue);

    void PushLoadIdInfoMap();
    void PopLoadIdInfoMap();
    // Adds or overwrites the entry of the top class-version map.
    void SetLoadedClassInfo(zUInt32 a_uId, const zSClassInfo& a_rInfo);

    const char* GetDirectionText() const { return IsSaving() ? "saving" : "loading"; }

    zCTStack<zCLoadIdInfoMap, c_uLoadIdInfoMapsMax> m_oLoadIdInfoMaps;
    bool m_bNeedIdInfoMaps = true;
    zCTVector<zCMetaClassSaveInfo> m_vExistingClasses;
    zCTIndexVector<zUInt32, zCMetaClassSaveInfo*> m_mExistingClassesKeys;
    zCTVector<zISerializable*> m_vpExistingObjects;
    // One entry per table object up to the last one a pointer took: 1 once taken.
    zCTVector<zUInt8> m_vuHandedOut;
    // Each object an owning pointer took, to its owner: a level of many objects
    // claims them all, so the lookup must not grow with their count.
    std::unordered_map<const zISerializable*, const zISerializable*> m_mOwnedObjects;
    // The loaders' object table again, each object beside its class: a loaded
    // pointer is resolved, and its target's class checked, in one look at the
    // table instead of one at the table and one at the target.
    struct zSLoadedObject
    {
        zISerializable* m_pObject;
        const zIMetaClass* m_pClass;
    };
    zCTVector<zSLoadedObject> m_vLoadedObjects;
    // The class of the table object the last loaded pointer took; null when it took
    // none (a null pointer, the main object).
    const zIMetaClass* m_pHandedOutClass = nullptr;
    zISerializable* m_pMainObject = nullptr;
    zCTVector<zISerializable*> m_vPostLoads;
    zCTVector<zISerializable*> m_vObjectToDeleteAfterPostLoad;
    bool m_bOptionA = true;
    bool m_bOptionB = true;
    bool m_bOptionC = false;
    bool m_bIsCooked = false;
    // For a caller that frees the whole table itself.
    bool m_bKeepObjectsNotTaken = false;
};

// The member-error line: "Error ", the member text ("\"name\" attribute " or
// "0 attribute "), then the direction.
zCStatus _zAddMemberErrorLine(const zISerializer& a_rSerializer, const char* a_szName, const zCCodeRef& a_rCodeRef);
// The same with a member text given as it stands.
zCStatus _zAddMemberTextErrorLine(const zISerializer& a_rSerializer, const char* a_szMemberText,
                                  const zCCodeRef& a_rCodeRef);
// The parent-class line: "Error ", the direction, " parent class " and the
// parent's name.
zCStatus _zAddParentClassErrorLine(const zISerializer& a_rSerializer, const char* a_szParentName,
                                   const zCCodeRef& a_rCodeRef);

// After a failed load: a failed load leaves its post-loads to the caller; the
// objects of the table belong to the graph whose pointers were set to them, and
// those that no pointer took are nobody's, so they are deleted.
void _zAbandonLoad(zISerializer& a_rLoader);
