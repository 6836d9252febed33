/*
 * Enters each view in its document's list on construction and takes it out on destruction.
 */
#include "platform/View.h"

namespace mca {

CView::CView(ViewList& views) : m_views(views)
{
    m_views.push_back(this);
}

CView::~CView()
{
    std::erase(m_views, this);
}

} // namespace mca
