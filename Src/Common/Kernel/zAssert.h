#pragma once

// Assertions: a failed check builds a record (expression as expanded and as
// written, operand values, code reference, kind) and hands it to the failure
// entry. When the entry does not let the program continue, the process ends
// with exit code 1000.

#include "Kernel/zCCodeRef.h"
#include "Kernel/zCTNodeListNode.h"
#include "Kernel/zTypeFormat.h"
#include "Kernel/zTypes.h"

struct zSAssertionKind
{
    enum EType : zInt32
    {
        Assertion,
        Warning,
        _Count
    };
    static const char* GetName(EType a_eKind);
};

// One operand of a failed check: its expression text and its value as text.
class zCAssertValue
{
public:
    const char* m_szName = nullptr; // static text
    char* m_szValue = nullptr;      // heap copy, owned
    zCAssertValue* m_pNext = nullptr;
};

class zCAssertParam
{
public:
    zCAssertParam(const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
                  zSAssertionKind::EType a_eKind = zSAssertionKind::Assertion);
    ~zCAssertParam();
    zCAssertParam(const zCAssertParam&) = delete;
    zCAssertParam& operator=(const zCAssertParam&) = delete;

    // Appends an operand behind the record (first call) or behind the node returned
    // by the previous call, so that chained calls keep the operands in order.
    static zCAssertValue* AddValue(zCAssertParam& a_rParam, const char* a_szName, const char* a_szValue,
                                   zUInt a_uLength);
    static zCAssertValue* AddValue(zCAssertValue& a_rPrevious, const char* a_szName, const char* a_szValue,
                                   zUInt a_uLength);
    // Formats the value with "{0}" before adding it.
    template <class T>
    static zCAssertValue* AddValueT(zCAssertParam& a_rParam, const char* a_szName, const T& a_rtValue);
    template <class T>
    static zCAssertValue* AddValueT(zCAssertValue& a_rPrevious, const char* a_szName, const T& a_rtValue);

    static zCAssertValue* _AddFormatted(zCAssertValue*& a_rpSlot, const char* a_szName, const void* a_pValue,
                                        zTStringFormatFunc<char> a_pfFormat);

    const char* m_szExpanded;
    const char* m_szWritten; // or the assertion's message
    zCAssertValue* m_pFirstValue = nullptr;
    zCCodeRef m_oCodeRef;
    zSAssertionKind::EType m_eKind;
};

// Passed beside the record to the assertion handlers.
class zCAssertInfo
{
};

template <class t_Char>
class zCTStr;

// An object that can be told about failures, kept in a list by descending priority.
class zIAssertionHandler : public zCTNodeListNode<zIAssertionHandler, 0>
{
public:
    explicit zIAssertionHandler(zInt a_iPriority = 0) : m_iPriority(a_iPriority) {}
    virtual ~zIAssertionHandler() = default;
    virtual bool OnAssertionFailed(const zCAssertParam& a_rParam, const zCAssertInfo& a_rInfo,
                                   const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsMessage,
                                   const zCTStr<char>& a_rsLogText) = 0;

    zInt GetPriority() const { return m_iPriority; }

private:
    zInt m_iPriority;
};

// The handler registered at start-up, last in the list: logs the failure; a
// warning also asks whether to skip its place from then on.
class zCDefaultAssertionHandler : public zIAssertionHandler
{
public:
    static constexpr zInt c_iPriority = -100000;

    zCDefaultAssertionHandler() : zIAssertionHandler(c_iPriority) {}
    bool OnAssertionFailed(const zCAssertParam& a_rParam, const zCAssertInfo& a_rInfo, const zCTStr<char>& a_rsTitle,
                           const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsLogText) override;

    static zCDefaultAssertionHandler& GetInstance();
    // The assertion options: "-assertsilent" and every "-skipassert=<text>" at init,
    // with the default handler's registration; both undone at terminate.
    static void _RegisterGlobal(bool a_bInit);
};

namespace zAssertion
{
using zTFailureFunc = bool (*)(const zCAssertParam& a_rParam);

// The failure entry: true when the program may continue.
bool Failure(const zCAssertParam& a_rParam);
// Failure, and the end of the process with exit code 1000 when it returns false.
void FailureOrExit(const zCAssertParam& a_rParam);
// Ends the process the way an assertion that may not continue does.
[[noreturn]] void ExitOnFailure();

void SetFailureFunction(zTFailureFunc a_pfVal);
zTFailureFunc GetFailureFunction();
bool IsInFailure();
bool DefaultFailure(const zCAssertParam& a_rParam);
// A failure function that hands the record to the registered handlers in order of
// priority; the first handler that answers true lets the program continue.
bool HandlersFailure(const zCAssertParam& a_rParam);

// See zCAssertSkipEntry (Kernel/zCAssertSkipEntry.h).
void AddSkipEntry(const zCTStr<char>& a_rsText, zInt a_iLine);
zUInt GetSkipEntryCount();

void RegisterHandler(zIAssertionHandler& a_rHandler);
void UnregisterHandler(zIAssertionHandler& a_rHandler);
zIAssertionHandler* GetFirstHandler();

void TestIntEq(zInt a_iValA, zInt a_iValB, bool a_bExpectedEqual, const char* a_szValAName, const char* a_szValBName,
               const zCCodeRef& a_rCodeRef);
void TestUIntEq(zUInt a_uValA, zUInt a_uValB, bool a_bExpectedEqual, const char* a_szValAName, const char* a_szValBName,
                const zCCodeRef& a_rCodeRef);
void TestPtrEq(const void* a_pValA, const void* a_pValB, bool a_bExpectedEqual, const char* a_szValAName,
               const char* a_szValBName, const zCCodeRef& a_rCodeRef);
void TestIntGt(zInt a_iGreaterValue, zInt a_iLesserValue, const char* a_szGreaterValueName,
               const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef);
void TestUIntGt(zUInt a_uGreaterValue, zUInt a_uLesserValue, const char* a_szGreaterValueName,
                const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef);
void TestFloatGt(float a_fGreaterValue, float a_fLesserValue, const char* a_szGreaterValueName,
                 const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef);
void TestFloatGte(float a_fGreaterValue, float a_fLesserValue, const char* a_szGreaterValueName,
                  const char* a_szLesserValueName, const zCCodeRef& a_rCodeRef);

// The failure path of the comparison macros, out of line so that a passing check
// costs one comparison.
struct zSOperand
{
    const char* m_szName;
    const void* m_pValue;
    zTStringFormatFunc<char> m_pfFormat;
};
void _FailWithOperands(const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
                       const zSOperand* a_aOperands, zUInt a_uCount,
                       zSAssertionKind::EType a_eKind = zSAssertionKind::Assertion);
void _Fail(const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
           zSAssertionKind::EType a_eKind = zSAssertionKind::Assertion);
} // namespace zAssertion

template <class T>
zCAssertValue* zCAssertParam::AddValueT(zCAssertParam& a_rParam, const char* a_szName, const T& a_rtValue)
{
    zCAssertValue** ppSlot = &a_rParam.m_pFirstValue;
    while (*ppSlot)
        ppSlot = &(*ppSlot)->m_pNext;
    return _AddFormatted(*ppSlot, a_szName, &a_rtValue, zGetStringFormatFunc<char, T>());
}

template <class T>
zCAssertValue* zCAssertParam::AddValueT(zCAssertValue& a_rPrevious, const char* a_szName, const T& a_rtValue)
{
    return _AddFormatted(a_rPrevious.m_pNext, a_szName, &a_rtValue, zGetStringFormatFunc<char, T>());
}

#define _zASSERT_STR(...) #__VA_ARGS__
#define _zASSERT_XSTR(...) _zASSERT_STR(__VA_ARGS__)
#define _zASSERT_OPERAND(name, value)                                                                                  \
    {                                                                                                                  \
        name, &(value), zGetStringFormatFunc<char, decltype(value)>()                                                  \
    }

// A plain check: the record carries the expression after macro expansion and as written.
#define zASSERT(...) _zASSERT_IMPL(#__VA_ARGS__, __VA_ARGS__)
#define _zASSERT_IMPL(written, ...)                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(__VA_ARGS__)) [[unlikely]]                                                                               \
            zAssertion::_Fail(#__VA_ARGS__, written, zCODE_REF);                                                       \
    } while (0)

// A check whose record carries a message in place of the written expression.
#define zASSERT_MSG(expr, message)                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(expr)) [[unlikely]]                                                                                      \
            zAssertion::_Fail(_zASSERT_XSTR(expr), message, zCODE_REF);                                                \
    } while (0)

// A warning: reported, after which the program may continue.
#define zASSERT_WARNING(expr)                                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(expr)) [[unlikely]]                                                                                      \
            zAssertion::_Fail(_zASSERT_XSTR(expr), #expr, zCODE_REF, zSAssertionKind::Warning);                        \
    } while (0)

// "p != 0" as expanded, "p != NULL" as written.
#define zASSERT_NOT_NULL(p)                                                                                            \
    do                                                                                                                 \
    {                                                                                                                  \
        if ((p) == nullptr) [[unlikely]]                                                                               \
            zAssertion::_Fail(#p " != 0", #p " != NULL", zCODE_REF);                                                   \
    } while (0)

// "p == 0" as expanded, "p == NULL" as written.
#define zASSERT_IS_NULL(p)                                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if ((p) != nullptr) [[unlikely]]                                                                               \
            zAssertion::_Fail(#p " == 0", #p " == NULL", zCODE_REF);                                                   \
    } while (0)

// "p != nullptr" with the operand "zSizeT(p)".
#define zASSERT_NOT_NULLPTR(...)                                                                                       \
    do                                                                                                                 \
    {                                                                                                                  \
        if ((__VA_ARGS__) == nullptr) [[unlikely]]                                                                     \
        {                                                                                                              \
            const zSizeT _zstVal = zSizeT(__VA_ARGS__);                                                                \
            const zAssertion::zSOperand _zaOperands[] = {_zASSERT_OPERAND("zSizeT(" #__VA_ARGS__ ")", _zstVal)};       \
            zAssertion::_FailWithOperands(#__VA_ARGS__ " != nullptr", #__VA_ARGS__ " != nullptr", zCODE_REF,           \
                                          _zaOperands, 1);                                                             \
        }                                                                                                              \
    } while (0)

// "(p) == nullptr" with the operand "zSizeT((p))".
#define zASSERT_IS_NULLPTR(...)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        if ((__VA_ARGS__) != nullptr) [[unlikely]]                                                                     \
        {                                                                                                              \
            const zSizeT _zstVal = zSizeT(__VA_ARGS__);                                                                \
            const zAssertion::zSOperand _zaOperands[] = {_zASSERT_OPERAND("zSizeT((" #__VA_ARGS__ "))", _zstVal)};     \
            zAssertion::_FailWithOperands("(" #__VA_ARGS__ ") == nullptr", "(" #__VA_ARGS__ ") == nullptr", zCODE_REF, \
                                          _zaOperands, 1);                                                             \
        }                                                                                                              \
    } while (0)

// A comparison: "(a) op (b)" as expanded, "a op b" as written, both operands with
// their values.
#define zASSERT_OP(a, op, b) _zASSERT_OP_IMPL(a, op, b, #a " " #op " " #b, #a, #b)
#define _zASSERT_OP_IMPL(a, op, b, written, nameA, nameB)                                                              \
    _zASSERT_OP_NAMED(a, op, b, written, "(" #a ") " #op " (" #b ")", nameA, nameB)

// The same with the operands' texts given (string literals).
#define zASSERT_OP_AS(a, op, b, nameA, nameB)                                                                          \
    _zASSERT_OP_NAMED(a, op, b, nameA " " #op " " nameB, "(" nameA ") " #op " (" nameB ")", nameA, nameB)
#define _zASSERT_OP_NAMED(a, op, b, written, expanded, nameA, nameB)                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        const auto& _zrA = (a);                                                                                        \
        const auto& _zrB = (b);                                                                                        \
        if (!(_zrA op _zrB)) [[unlikely]]                                                                              \
        {                                                                                                              \
            const zAssertion::zSOperand _zaOperands[] = {_zASSERT_OPERAND(nameA, _zrA),                                \
                                                         _zASSERT_OPERAND(nameB, _zrB)};                               \
            zAssertion::_FailWithOperands(expanded, written, zCODE_REF, _zaOperands, 2);                               \
        }                                                                                                              \
    } while (0)

#define zASSERT_EQ(a, b) zASSERT_OP(a, ==, b)
#define zASSERT_NE(a, b) zASSERT_OP(a, !=, b)
#define zASSERT_LT(a, b) zASSERT_OP(a, <, b)
#define zASSERT_LE(a, b) zASSERT_OP(a, <=, b)
#define zASSERT_GT(a, b) zASSERT_OP(a, >, b)
#define zASSERT_GE(a, b) zASSERT_OP(a, >=, b)

// Stands for a reference that could not be found, after the failed check
// "Null reference required" was reported; it designates zeroed scratch memory.
void* _zGetNullRefStorage(zSizeT a_stSize);
// The same zeroed scratch memory, for a caller that has reported the failure itself.
void* _zGetZeroedScratch(zSizeT a_stSize);
template <class T>
T& _zGetNullRefT()
{
    return *static_cast<T*>(_zGetNullRefStorage(sizeof(T)));
}

// A check that the caller must not reach.
#define zASSERT_FALSE_MSG(message) zAssertion::_Fail("false", message, zCODE_REF)
