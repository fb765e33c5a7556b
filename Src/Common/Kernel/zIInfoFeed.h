#pragma once

// Information feeds: objects that describe themselves as named values. Every feed
// registers in one process-wide registry, kept by descending priority, and the
// crash report asks all of them for their values.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

// Receives the values of a feed.
class zIInfoFeedParam
{
public:
    virtual void AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) = 0;
    // A value already rendered as text (numbers, flags).
    virtual void AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) = 0;
    virtual ~zIInfoFeedParam() = default;

    void AddValue(const zCTStr<char>& a_rsName, float a_fValue);
    void AddValue(const zCTStr<char>& a_rsName, bool a_bValue);
};

class zIInfoFeed
{
public:
    zIInfoFeed() = default;
    zIInfoFeed(const zIInfoFeed&) = delete;
    zIInfoFeed& operator=(const zIInfoFeed&) = delete;

    virtual zCTStr<char> GetName() const = 0;
    virtual void Feed(zIInfoFeedParam& a_rParam) const = 0;
    virtual ~zIInfoFeed();

    void Register();
    void Unregister();
    bool IsRegistered() const;

    zInt GetPriority() const { return m_iPriority; }
    void SetPriority(zInt a_iPriority) { m_iPriority = a_iPriority; }

    struct zSRegistry
    {
        ~zSRegistry();

        zCTVector<zIInfoFeed*> m_vpFeeds;
        bool m_bDestroyed = false;
    };
    static const zSRegistry& GetFeeds();
    // For every feed in registry order: an empty line, "====  (<priority>) <name>
    // ====", then one " * " line per value.
    static void AppendAllFeeds(zCTString<char>& a_rsOut);

private:
    zInt m_iPriority = 0;
};

// A feed of one value.
class zCBasicInfoFeed : public zIInfoFeed
{
public:
    zCBasicInfoFeed() = default;
    explicit zCBasicInfoFeed(const zCTStr<char>& a_rsName) : m_sName(a_rsName) {}
    zCBasicInfoFeed(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue)
        : m_sName(a_rsName), m_sValue(a_rsValue)
    {
    }

    zCTStr<char> GetName() const override { return m_sName; }
    void Feed(zIInfoFeedParam& a_rParam) const override;

    zCTString<char> m_sName;
    zCTString<char> m_sValue;
};

// Collects the values in call order.
class zCBasicInfoFeedParam : public zIInfoFeedParam
{
public:
    struct zSNamedValue
    {
        zCTString<char> m_sName;
        zCTString<char> m_sValue;
    };

    using zIInfoFeedParam::AddValue;
    void AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) override;
    void AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) override;

    zCTVector<zSNamedValue> m_vStrings;
    zCTVector<zSNamedValue> m_vValues;
};

// Appends " * <name> : '<text>'" or " * <name> : <value>" lines to a string it
// does not own.
class zCStringInfoFeedParam : public zIInfoFeedParam
{
public:
    explicit zCStringInfoFeedParam(zCTString<char>& a_rsTarget) : m_psTarget(&a_rsTarget) {}

    using zIInfoFeedParam::AddValue;
    void AddString(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) override;
    void AddValue(const zCTStr<char>& a_rsName, const zCTStr<char>& a_rsValue) override;

private:
    zCTString<char>* m_psTarget;
};
