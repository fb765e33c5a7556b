#pragma once

// A node of a 2D node graph (shader graphs, post-effect graphs, the graphs of a
// level's game objects): input and output plugs it owns, a position and size in
// graph space and a display name. A graph is itself a node (zC2dGraph).

#include "Kernel/zCTVector.h"
#include "Math/zCVec2.h"
#include "Render/zI2dGraphPlug.h"

#include <unordered_set>

class zC2dGraph;
class zC2dGraphOutput;

class zI2dGraphNode : public zISerializable
{
    zMETA_CLASS(zI2dGraphNode, zISerializable, 6046) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zI2dGraphNode() = default;
    zI2dGraphNode(const zI2dGraphNode&) = delete;
    zI2dGraphNode& operator=(const zI2dGraphNode&) = delete;
    ~zI2dGraphNode() override;

    // The plugs, position, size and name; a file of version 1.0 holds one more
    // string, one of 1.2 the documentation link.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    virtual void SetPosition(const zCVec2& a_rv2Val) { m_v2Position = a_rv2Val; }
    virtual void SetSize(const zCVec2& a_rv2Val) { m_v2Size = a_rv2Val; }
    // Writes the node's code.
    virtual void GenerateInner(zC2dGraphOutput& a_rOutput) const = 0;

    // Takes the plug, names it and makes the node its owner.
    zI2dGraphPlug& AddPlugIn(zI2dGraphPlug& a_rPlug, const zCTStr<char>& a_sName);
    zI2dGraphPlug& AddPlugOut(zI2dGraphPlug& a_rPlug, const zCTStr<char>& a_sName);
    void DeletePlugs();
    // Whether the plug is one of the node's own.
    bool HasPlug(const zI2dGraphPlug& a_rPlug) const;

    // Drops the null and repeated entries of a loaded vector of owned objects,
    // so that each is deleted once; false when there were any.
    template <class T>
    static bool _DropRepeated(zCTVector<T*>& a_rvpObjects)
    {
        // One pass with a set of the objects seen: a level's vector holds up to
        // hundreds of thousands of objects.
        const zUInt uLength = a_rvpObjects.GetLength();
        std::unordered_set<const T*> oSeen;
        oSeen.reserve(uLength);
        zUInt uKept = 0;
        for (zUInt uIndex = 0; uIndex < uLength; ++uIndex)
        {
            T* ptObject = a_rvpObjects[uIndex];
            if (ptObject == nullptr || !oSeen.insert(ptObject).second)
                continue;
            a_rvpObjects[uKept++] = ptObject;
        }
        while (a_rvpObjects.GetLength() > uKept)
            a_rvpObjects.RemoveAt(a_rvpObjects.GetLength() - 1);
        return uKept == uLength;
    }

    const zCVec2& GetPosition() const { return m_v2Position; }
    const zCVec2& GetSize() const { return m_v2Size; }
    zC2dGraph* GetOwnerGraph() const { return m_pOwnerGraph; }
    void _SetOwnerGraph(zC2dGraph* a_pGraph) { m_pOwnerGraph = a_pGraph; }

    zCTVector<zI2dGraphPlug*> m_vpPlugsIn;
    zCTVector<zI2dGraphPlug*> m_vpPlugsOut;
    zCTString<char> m_sHeader;
    zCTString<char> m_sName;
    zCTString<char> m_sDocLink;

private:
    // _DropRepeated on both plug vectors, and a plug in both keeps its input place.
    bool _DropOwnedRepeats();
    zI2dGraphPlug& _AddPlug(zCTVector<zI2dGraphPlug*>& a_rvpPlugs, zUInt32 a_eSide, zI2dGraphPlug& a_rPlug,
                            const zCTStr<char>& a_sName);

    zCVec2 m_v2Position = zCVec2(0.0f, 0.0f);
    zCVec2 m_v2Size = zCVec2(160.0f, 100.0f);
    zC2dGraph* m_pOwnerGraph = nullptr;
};
