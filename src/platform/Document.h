#pragma once

#include "platform/Files.h"
#include "platform/Prompts.h"
#include "platform/View.h"

#include <string>

namespace mca {

inline constexpr const char* kUntitled = "Untitled";

// What every document has: a path, a title, a modified mark, views, and the ways to open and save it.
class CDocument
{
public:
    CDocument(CPrompts& prompts, CFileFilter fileType) : m_prompts(prompts), m_fileType(std::move(fileType)) {}
    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const Path& GetPathName() const { return m_pathName; }
    const std::string& GetTitle() const { return m_strTitle; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    ViewList& Views() { return m_views; }
    // Tells every view but the sender.
    void UpdateAllViews(CView* sender, int hint, const CHintObject& object = {});

    // Each of these reports its own failure, and gives false when it failed or the user cancelled it.

    // Asks for a file and opens it.
    bool OnFileOpen();
    // Offers to save the present contents, then opens the file.
    virtual bool OpenDocumentFile(const Path& path) = 0;
    // Asks for a name unless the path names an existing, writable file.
    bool OnFileSave();
    bool OnFileSaveAs();

protected:
    // These two attach the document to the file. Or they throw, with a text for the user, and have changed nothing.
    virtual void OnOpenDocument(const Path& path) = 0;
    virtual void OnSaveDocument(const Path& path) = 0;

    virtual void OnTitleChanged() = 0;
    // The file has been opened or saved.
    virtual void OnFileUsed(const Path& path) = 0;

    bool Load(const Path& path) { return UseFile(path, &CDocument::OnOpenDocument); }
    Answer AskToSave();
    void SetTitle(std::string title);
    // Also titles the document by the file's name.
    void SetPathName(const Path& path);
    // The document is what that file holds: it has its path and is not modified.
    void AttachTo(const Path& path);
    // Leaves the document without a path, and not modified.
    void Detach(std::string title = kUntitled);

private:
    bool UseFile(const Path& path, void (CDocument::*operation)(const Path&));

    CPrompts& m_prompts;
    CFileFilter m_fileType;
    Path m_pathName;
    std::string m_strTitle = kUntitled;
    bool m_bModified = false;
    ViewList m_views;
};

} // namespace mca
