#pragma once

// A reflected class with every kind of member, used through the registry only:
// attributes (with constraints, a C array, a vector of object pointers, a
// read-only one), accessor properties, a read-only property and methods of 0 to
// 3 arguments.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"
#include "Reflection/zMetaMemberDeclaration.h"

#include <string>
#include <vector>

// A value class held by value (an attribute) and handed out by copy (a property).
class zSTestPoint
{
    zMETA_VALUE_CLASS(zSTestPoint, zCNullClass, 4400120) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    float m_fX = 0.0f;
    float m_fY = 0.0f;
};

class zCTestMover
{
    zMETA_CLASS(zCTestMover, zCNullClass, 4400100) public : virtual ~zCTestMover() = default;
    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    float _GetSize() const { return m_fSize; }
    void _SetSize(float a_fSize)
    {
        m_fSize = a_fSize;
        ++m_iSizeWrites;
    }
    const zCTString<char>& _GetTitle() const { return m_sTitle; }
    void _SetTitle(const zCTString<char>& a_sTitle) { m_sTitle = a_sTitle; }
    zSTestPoint _GetPosition() const { return m_oPosition; }
    void _SetPosition(const zSTestPoint& a_rPosition)
    {
        m_oPosition = a_rPosition;
        ++m_iPositionWrites;
    }
    bool _GetFlag(zUInt32 a_uIndex) const { return m_abFlags[a_uIndex]; }
    void _SetFlag(bool a_bValue, zUInt32 a_uIndex) { m_abFlags[a_uIndex] = a_bValue; }
    int _GetFollowerCount() const { return int(m_vpFollowers.GetLength()); }

    void Stop() { m_fSpeed = 0.0f; }
    float GetSpeed() const { return m_fSpeed; }
    void Accelerate(float a_fBy) { m_fSpeed += a_fBy; }
    int Sum(int a_iA, int a_iB) const { return a_iA + a_iB; }
    zCTString<char> Describe(const zCTString<char>& a_sPrefix, int a_iCount, float a_fScale) const
    {
        return zStringFormat("{0}:{1}:{2}", a_sPrefix, a_iCount, a_fScale);
    }
    zCTestMover* Leader() { return m_vpFollowers.GetLength() > 0 ? m_vpFollowers[0] : nullptr; }
    void ScToggle() { m_bOn = !m_bOn; }

    float m_fSpeed = 1.0f;
    unsigned int m_uLevel = 5;
    float m_afWeights[4] = {0.0f, 1.0f, 2.0f, 3.0f};
    zCTVector<zCTestMover*> m_vpFollowers;
    zCTString<char> m_sTitle;
    float m_fSize = 2.0f;
    int m_iSerial = 7;
    bool m_bOn = false;
    int m_iSizeWrites = 0;
    zSTestPoint m_oAnchor;
    zSTestPoint m_oPosition;
    int m_iPositionWrites = 0;
    bool m_abFlags[3] = {false, false, false};
};

// Deletes nothing: counts the requests.
class zCTestDeleteAccess : public zIDeleteAccess
{
public:
    void Delete(const zCSubject&) const override { ++ms_iDeleted; }
    static inline int ms_iDeleted = 0;
};

// What the position's member-notification adapter heard: level and changed subject names.
inline std::vector<std::string> g_vTestNotifications;

// Member ids of zCTestMover.
enum : zUInt32
{
    c_uMoverSpeedId = 4400101,
    c_uMoverLevelId,
    c_uMoverWeightsId,
    c_uMoverFollowersId,
    c_uMoverSerialId,
    c_uMoverSizeId,
    c_uMoverTitleId,
    c_uMoverFollowerCountId,
    c_uMoverStopId,
    c_uMoverGetSpeedId,
    c_uMoverAccelerateId,
    c_uMoverSumId,
    c_uMoverDescribeId,
    c_uMoverLeaderId,
    c_uMoverToggleId,
    c_uMoverAnchorId,
    c_uMoverPositionId,
    c_uMoverFlagId,
    c_uMoverMassId,
    c_uPointXId,
    c_uPointYId,
};
