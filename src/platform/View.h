#pragma once

#include <any>
#include <vector>

namespace mca {

// The object that travels with an update hint. It belongs to the sender and is lent for the call.
class CHintObject
{
public:
    CHintObject() = default;

    template <typename T>
    CHintObject(T* object) : m_object(object)
    {
    }

    // Throws when the sender lent something else.
    template <typename T>
    T& As() const
    {
        return *std::any_cast<T*>(m_object);
    }

private:
    std::any m_object;
};

class CView;

// The views of one document, in the order in which they were made.
using ViewList = std::vector<CView*>;

// Something that shows a document and hears of its changes. It is in the document's list for as long as it lives,
// and must not outlive the document.
class CView
{
public:
    explicit CView(ViewList& views);
    virtual ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    virtual void OnUpdate(CView* sender, int hint, const CHintObject& object) = 0;
    virtual bool IsPrintPreview() const { return false; }

private:
    ViewList& m_views;
};

} // namespace mca
