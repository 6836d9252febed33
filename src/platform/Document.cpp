#include "platform/Document.h"

#include "platform/Text.h"

#include <algorithm>

namespace mca {
namespace {

CFileRequest RequestFor(CFileRequest::Purpose purpose, const CFileFilter& type, const Path& suggestion)
{
    return {purpose, {type, {"All Files (*.*)", ""}}, type.extension, suggestion};
}

} // namespace

void CDocument::UpdateAllViews(CView* sender, int hint, const CHintObject& object)
{
    // A view may come or go while another one is being told.
    for (CView* view : ViewList(m_views)) {
        if (view != sender && std::ranges::count(m_views, view) != 0)
            view->OnUpdate(sender, hint, object);
    }
}

bool CDocument::OnFileOpen()
{
    const auto path = m_prompts.ChooseFile(RequestFor(CFileRequest::Purpose::Open, m_fileType, {}));
    return path && OpenDocumentFile(*path);
}

bool CDocument::OnFileSave()
{
    return IsWritableFile(m_pathName) ? UseFile(m_pathName, &CDocument::OnSaveDocument) : OnFileSaveAs();
}

bool CDocument::OnFileSaveAs()
{
    Path suggestion = m_pathName.empty() ? Path(m_strTitle) : m_pathName;
    suggestion.replace_extension(m_fileType.extension);
    const auto path = m_prompts.ChooseFile(RequestFor(CFileRequest::Purpose::Save, m_fileType, suggestion));
    return path && UseFile(*path, &CDocument::OnSaveDocument);
}

bool CDocument::UseFile(const Path& path, void (CDocument::*operation)(const Path&))
{
    try {
        (this->*operation)(std::filesystem::absolute(path));
        return true;
    } catch (const std::exception& error) {
        m_prompts.ShowMessage(error.what());
        return false;
    }
}

Answer CDocument::AskToSave()
{
    return m_prompts.Ask(Format("Save changes to %s?", m_strTitle.c_str()), kApplicationName, Buttons::YesNoCancel);
}

void CDocument::SetTitle(std::string title)
{
    m_strTitle = std::move(title);
    OnTitleChanged();
}

void CDocument::SetPathName(const Path& path)
{
    m_pathName = path;
    SetTitle(path.filename().string());
}

void CDocument::AttachTo(const Path& path)
{
    SetPathName(path);
    m_bModified = false;
    OnFileUsed(path);
}

void CDocument::Detach(std::string title)
{
    m_pathName.clear();
    m_bModified = false;
    SetTitle(std::move(title));
}

} // namespace mca
