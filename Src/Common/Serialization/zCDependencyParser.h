#pragma once

// Walks an object graph before a save: pretends to save, writes nothing, and
// fills the saver's object table (every object reached through a pointer, main
// object excluded, in discovery order) and class table (each class met with its
// super classes, once).

#include "Serialization/zISerializer.h"

#include <unordered_set>

class zIMetaClass;

class zCDependencyParser : public zISerializer
{
public:
    zCDependencyParser(zCTVector<zISerializable*>& a_rvpObjects, zCTVector<zCMetaClassSaveInfo>& a_rvClasses,
                       zISerializable* a_pMainObject);
    ~zCDependencyParser() override;

    bool IsSaving() const override { return true; }
    void AddDebug(const char*) override {}
    zCStatus Serialize(void*, zUInt, const char*) override { return zSuccess; }
    zCStatus Serialize(wchar_t*, zUInt, const char*) override { return zSuccess; }
    zCStatus Serialize(char*, zUInt, const char*) override { return zSuccess; }
    zCStatus Serialize(zCTString<wchar_t>&, const char*) override { return zSuccess; }
    zCStatus Serialize(zCTString<char>&, const char*) override { return zSuccess; }
    zCStatus Serialize(zUInt8&, const char*) override { return zSuccess; }
    zCStatus Serialize(bool&, const char*) override { return zSuccess; }
    zCStatus Serialize(float&, const char*) override { return zSuccess; }
    zCStatus Serialize(zUInt64&, const char*) override { return zSuccess; }
    zCStatus Serialize(zInt64&, const char*) override { return zSuccess; }
    zCStatus Serialize(zUInt32&, const char*) override { return zSuccess; }
    zCStatus Serialize(zInt32&, const char*) override { return zSuccess; }
    zCStatus Serialize(zISerializable& a_rObject, const char* a_szName) override;
    zCStatus Serialize(zISerializable*& a_rpObject, const char* a_szName) override;
    using zISerializer::Serialize;
    // Meaningless for the parser.
    zCVersion GetFileVersion() const override;

    void AddClassChain(const zIMetaClass& a_rMetaClass);
    zCStatus ContinueParsing();
    bool IsDone() const { return m_vpPendingObjects.IsEmpty(); }
    bool HasClass(zUInt32 a_uId) const;

private:
    zCTVector<zISerializable*>* m_pvpObjects;
    zCTVector<zCMetaClassSaveInfo>* m_pvClasses;
    zCTVector<zISerializable*> m_vpPendingObjects;
    zISerializable* m_pParsedMainObject;
    // Membership indexes of the two tables, so that a graph of many objects is
    // parsed in linear time.
    std::unordered_set<const zISerializable*> m_oKnownObjects;
    std::unordered_set<zUInt32> m_oKnownClasses;
};
